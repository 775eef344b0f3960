#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/shared.h"

class AssetObject;
class DataNode;
class SceneEntity;
class SceneObject;

/// Tells whether an entity is of some class or interface (as in `scene_entity.h`).
using EntityTest = bool (*)(SceneEntity* entity);

/// Writes a template's tree as bytes, each object, component and field in the order in which a clone copies them, so
/// that `TemplateReader` makes the same tree as a clone of it would be. A reference to an object or component of the
/// tree is written as its place in that order; one out of the tree only when it is the template of an address that
/// reading picks again. Assets are written by address, models written in place by their key, and other assets
/// written in place whole, once each. What has no such form is noted in `faults`, and the bytes must not be used.
class TemplateWriter {
public:
    /// Gives what is written of an asset made by a module (a mesh of a model written in place) the key by which the
    /// module finds it again; empty for an asset that it did not make. Define one as a static constant.
    struct KeyedAssets {
        using KeyOf = std::string (*)(const AssetObject& asset);
        using Find = Shared<AssetObject> (*)(std::string_view key);
        KeyedAssets(KeyOf keyOf, Find find);
    };

    /// The entities of the tree in the order of the clone; the references written after are to these.
    void AddEntity(const SceneEntity& entity);

    void Count(std::uint64_t count);
    void Raw(const void* data, std::size_t size);
    void Text(std::string_view text);
    void Node(const DataNode& node);
    /// An entity of the tree, or none; or the template of an address that `test` picks as `FieldCodec<Template>`
    /// reads it.
    void Entity(Lifetime lifetime, const SceneEntity* entity, EntityTest test);
    /// An entity of the tree, or none.
    void TreeEntity(Lifetime lifetime);
    void Asset(const AssetObject* asset);
    void Cannot(const std::type_info& type, std::string_view why);

    std::string bytes;
    std::vector<std::string> faults;
    /// The assets that the bytes name by their address, and by a module's key, each once in the order written: a read
    /// asks for these, so that they can be made ahead of it.
    std::vector<std::string> addresses;
    std::vector<std::string> keys;

private:
    std::unordered_map<std::uint64_t, std::uint64_t> _places;  ///< From the id of a lifetime to its place.
    std::unordered_map<const AssetObject*, std::uint64_t> _assets;
};

/// Reads what `TemplateWriter` wrote. Every read checks the bytes that are left; the first fault is kept and every
/// later read gives nothing, so that a reader of a whole tree checks once at its end.
class TemplateReader {
public:
    TemplateReader(std::string_view bytes, const char* file) : _bytes(bytes), _file(file) {}

    bool Count(std::uint64_t& count);
    /// A count of things that take at least a byte each.
    bool Items(std::uint64_t& count);
    bool Raw(void* data, std::size_t size);
    bool Text(std::string& text);
    bool Text(std::string_view& text);
    bool Node(DataNode& node);
    SceneEntity* Entity(EntityTest test);
    SceneEntity* TreeEntity();
    Shared<AssetObject> Asset();

    /// Always false.
    bool Fail(std::string why);
    bool Failed() const { return !_fault.empty(); }
    const std::string& Fault() const { return _fault; }
    bool AtEnd() const { return _position == _bytes.size(); }

    std::vector<SceneEntity*> entities;

private:
    std::string_view _bytes;
    std::size_t _position = 0;
    const char* _file;
    std::string _fault;
    std::vector<Shared<AssetObject>> _assets;
};
