#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/data/data_node.h"

class NodeFinder;
class SceneEntity;
class SceneObject;

/// The rules by which data is read into fields.
enum class Dialect {
    Content,      ///< Strict: unknown keys, wrong types and unbound references are reported.
    FieldJson,    ///< Save records: exact keys, enumerations as numbers, wrong-typed values skipped.
    GeneralJson,  ///< Remote texts: keys in any case, enumerations by name too, a wrong-typed value is an error.
};

/// The state of one read.
class Reader {
public:
    explicit Reader(Dialect dialect = Dialect::Content) : dialect(dialect) {}

    /// Reports bad data; content errors are logged with file and line. Always false, for `return reader.Fail(...)`.
    bool Fail(const DataNode& at, std::string_view message);
    /// `Fail` for a value of the wrong kind.
    bool Expected(const DataNode& at, std::string_view what);

    Dialect dialect;
    std::string firstError;
    Ref<SceneObject> scope;        ///< The node being read, from which names are looked up.
    NodeFinder* finder = nullptr;  ///< Speeds up those look-ups while a whole tree is read.
};

/// Maps the objects of a cloned tree to their copies.
class Cloner {
public:
    void Add(Lifetime original, SceneEntity* copy) { _copies.emplace(original.Id(), copy); }
    /// The copy, or null for an object outside the tree.
    SceneEntity* Find(Lifetime original) const;

private:
    std::unordered_map<std::uint64_t, SceneEntity*> _copies;
};
