#pragma once

#include <string>
#include <string_view>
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

/// Maps the objects of a cloned tree to their copies. A clone of a whole level adds tens of thousands and looks each
/// up again, so the copies are kept by the originals' lifetime slots, in a table of the thread's that each clone
/// reuses; a clone made while another is under way on the same thread keeps its own open table instead.
class Cloner {
public:
    Cloner() = default;
    Cloner(const Cloner&) = delete;
    Cloner& operator=(const Cloner&) = delete;
    ~Cloner();

    /// Each original is added once.
    void Add(Lifetime original, SceneEntity* copy);
    /// The copy, or null for an object outside the tree.
    SceneEntity* Find(Lifetime original) const;

private:
    struct Slot {
        std::uint64_t original = EMPTY;
        SceneEntity* copy = nullptr;
    };
    /// No lifetime has this id: its slot half would be the largest there is.
    static constexpr std::uint64_t EMPTY = ~std::uint64_t{0};

    std::size_t Home(std::uint64_t original) const;
    void Grow();
    void Insert(std::uint64_t original, SceneEntity* copy);

    /// Of the thread's table by slot while this cloner holds it; 0 when it does not.
    std::uint64_t _clone = 0;
    bool _ownTable = false;  ///< Another cloner held the thread's table when this one first added.
    std::vector<Slot> _slots;
    std::size_t _count = 0;
};
