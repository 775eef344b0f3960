/*
 * Writes a template's tree to bytes and reads it back, value by value in the same order. Entities
 * of the tree become places in a list, and assets become an address, a module's key, their source
 * data or the index of an asset met earlier. Each entity or asset starts with a count that tells
 * its form, so writer and reader must change together. Writing goes on after a fault and lists it;
 * reading stops at the first.
 */
#include "engine/data/template_bytes.h"

#include <cstring>

#include "engine/assets/assets.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/data/data_bytes.h"
#include "engine/data/fields.h"
#include "engine/math/curve.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace {

/// How an entity is written.
enum EntityForm : std::uint64_t { NO_ENTITY, IN_TREE, TEMPLATE_OF_ADDRESS };
/// How an asset is written.
enum AssetForm : std::uint64_t { NO_ASSET, WRITTEN_BEFORE, BY_ADDRESS, BY_KEY, IN_PLACE };

// The two directions of one module's keys: the writer asks `keyOf`, the reader asks `find`.
struct KeyedForms {
    TemplateWriter::KeyedAssets::KeyOf keyOf;
    TemplateWriter::KeyedAssets::Find find;
};

// Reached through a function because the static constants that add to it may be initialised in
// other source files before the statics of this one.
std::vector<KeyedForms>& Forms() {
    return ProcessWide<std::vector<KeyedForms>>();
}

SceneObject& RootOf(const SceneEntity& entity) {
    Ref<Transform> node = entity.GetTransform();
    while (node->Parent()) node = node->Parent();
    return *node->GetObject();
}

}  // namespace

TemplateWriter::KeyedAssets::KeyedAssets(KeyOf keyOf, Find find) {
    Forms().push_back({keyOf, find});
}

// The place is the number of entities added before: 0 for the first, 1 for the second. Adding one
// again keeps its first place. The reader's `entities` must be filled in the same order.
void TemplateWriter::AddEntity(const SceneEntity& entity) {
    _places.emplace(entity.GetLifetime().Id(), _places.size());
}

void TemplateWriter::Count(std::uint64_t count) {
    DataNodeBytes::WriteCount(bytes, count);
}

void TemplateWriter::Raw(const void* data, std::size_t size) {
    bytes.append(static_cast<const char*>(data), size);
}

void TemplateWriter::Text(std::string_view text) {
    DataNodeBytes::WriteText(bytes, text);
}

void TemplateWriter::Node(const DataNode& node) {
    // The file name goes ahead of the value, with an empty text for none, which the reader turns
    // back into a null pointer.
    Text(node.location.file ? node.location.file : "");
    DataNodeBytes::Write(bytes, node);
}

void TemplateWriter::Entity(Lifetime lifetime, const SceneEntity* entity, EntityTest test) {
    // The lifetime is asked first, so a pointer to a destroyed entity is never followed.
    if (!lifetime.Alive() || !entity) return Count(NO_ENTITY);
    if (const auto place = _places.find(lifetime.Id()); place != _places.end()) {
        Count(IN_TREE);
        return Count(place->second);
    }
    SceneObject& root = RootOf(*entity);
    const std::string address = Assets::AddressOfTemplate(root);
    // An address leads only to the root, and the reader picks from there with the same test. If
    // that pick gives another entity, such as the first of two components of one class, the
    // reference cannot be written.
    if (address.empty() || FieldDetail::PickEntity(test, &root) != entity) {
        // A form is written even for a fault, so that the bytes keep their shape; the entry in
        // `faults` is what marks them unusable.
        Count(NO_ENTITY);
        return Cannot(typeid(*entity), "a reference out of the tree to '" + entity->Name() + "'");
    }
    Count(TEMPLATE_OF_ADDRESS);
    Text(address);
}

void TemplateWriter::TreeEntity(Lifetime lifetime) {
    if (!lifetime.Alive()) return Count(NO_ENTITY);
    const auto place = _places.find(lifetime.Id());
    // Unlike `Entity`, this has no test to pick with, so nothing outside the tree can be written,
    // not even a template with an address.
    if (place == _places.end()) {
        Count(NO_ENTITY);
        return Cannot(typeid(SceneEntity), "a wired listener out of the tree");
    }
    Count(IN_TREE);
    Count(place->second);
}

void TemplateWriter::Asset(const AssetObject* asset) {
    if (!asset) return Count(NO_ASSET);
    if (const auto before = _assets.find(asset); before != _assets.end()) {
        Count(WRITTEN_BEFORE);
        return Count(before->second);
    }
    // Numbers count up from 0 in the order of first writing, and the reader gets the same ones by
    // appending each asset it reads. For the assets A, B, A the third is written as index 0.
    _assets.emplace(asset, _assets.size());
    if (!asset->Address().empty()) {
        // The address must lead back to this very object, or a read would give a different asset.
        if (Assets::Find(asset->Address()).Get() != asset) {
            Count(NO_ASSET);
            return Cannot(typeid(*asset), "an asset that its address '" + asset->Address() + "' does not give");
        }
        Count(BY_ADDRESS);
        addresses.push_back(asset->Address());
        return Text(asset->Address());
    }
    // The first module that gives a key wins. The bytes do not say which module it was, so a key
    // should mean something to one module alone.
    for (const KeyedForms& form : Forms()) {
        if (std::string key = form.keyOf(*asset); !key.empty()) {
            Count(BY_KEY);
            Text(key);
            // Moved only after the text has been written to the bytes.
            keys.push_back(std::move(key));
            return;
        }
    }
    const RegisteredType* type = TypeRegistry::Find(typeid(*asset));
    const DataNode* source = Assets::SourceOf(*asset);
    // The reader needs a registered asset class to create the asset and its source data to fill
    // it; without either the asset is a fault.
    if (!type || type->kind != RegisteredType::Kind::Asset || !source) {
        Count(NO_ASSET);
        return Cannot(typeid(*asset), "an asset written in place whose data is not kept");
    }
    // By its data, as reading its fields may have turned them into other state.
    Count(IN_PLACE);
    Text(type->qualifiedName);
    Node(*source);
}

void TemplateWriter::Cannot(const std::type_info& type, std::string_view why) {
    faults.push_back(QualifiedTypeName(type) + ": " + std::string(why));
}

bool TemplateReader::Count(std::uint64_t& count) {
    // Zeroed first, so a failed read leaves 0 and not a stale count.
    count = 0;
    if (Failed()) return false;
    return DataNodeBytes::ReadCount(_bytes, _position, count) || Fail("the bytes end early");
}

bool TemplateReader::Items(std::uint64_t& count) {
    if (!Count(count)) return false;
    // Guards a caller that sizes a list by the count: with 10 bytes left, a count of 11 is refused
    // before anything is allocated.
    return count <= _bytes.size() - _position || Fail("a count past the end");
}

bool TemplateReader::Raw(void* data, std::size_t size) {
    if (Failed()) return false;
    // Compared with what is left instead of adding to the position, since a huge size could make
    // that sum wrap round.
    if (size > _bytes.size() - _position) return Fail("the bytes end early");
    // An empty run may come with no place to copy to, as an empty list's data.
    if (size != 0) std::memcpy(data, _bytes.data() + _position, size);
    _position += size;
    return true;
}

bool TemplateReader::Text(std::string_view& text) {
    text = {};
    if (Failed()) return false;
    return DataNodeBytes::ReadText(_bytes, _position, text) || Fail("the bytes end early");
}

// On failure the string keeps its old content, whereas the view of the other overload is emptied.
bool TemplateReader::Text(std::string& text) {
    std::string_view view;
    if (!Text(view)) return false;
    text.assign(view);
    return true;
}

bool TemplateReader::Node(DataNode& node) {
    std::string_view file;
    if (!Text(file)) return false;
    // A value from the reader's own file shares its pointer, which spares the lock and look-up in
    // `Keep`.
    const char* kept = file.empty() ? nullptr : _file && file == _file ? _file : SourceLocation::Keep(file);
    return DataNodeBytes::Read(_bytes, _position, kept, node) || Fail("a value that does not read");
}

// Null means either no entity or a fault; `Failed` tells them apart.
SceneEntity* TemplateReader::Entity(EntityTest test) {
    std::uint64_t form = 0;
    if (!Count(form) || form == NO_ENTITY) return nullptr;
    if (form == IN_TREE) {
        std::uint64_t place = 0;
        if (!Count(place)) return nullptr;
        if (place >= entities.size()) return Fail("a place past the tree"), nullptr;
        return entities[place];
    }
    std::string_view address;
    // If reading the address has already failed, this call changes nothing, as `Fail` keeps the
    // first message.
    if (form != TEMPLATE_OF_ADDRESS || !Text(address)) return Fail("an entity of no form"), nullptr;
    SceneEntity* entity = FieldDetail::PickEntity(test, Assets::FindTemplate(address).Get());
    if (!entity) Fail("no template '" + std::string(address) + "' of its class");
    return entity;
}

SceneEntity* TemplateReader::TreeEntity() {
    std::uint64_t form = 0;
    if (!Count(form) || form == NO_ENTITY) return nullptr;
    std::uint64_t place = 0;
    if (form != IN_TREE || !Count(place)) return Fail("an entity of no form"), nullptr;
    if (place >= entities.size()) return Fail("a place past the tree"), nullptr;
    return entities[place];
}

Shared<AssetObject> TemplateReader::Asset() {
    std::uint64_t form = 0;
    if (!Count(form) || form == NO_ASSET) return nullptr;
    if (form == WRITTEN_BEFORE) {
        std::uint64_t index = 0;
        if (!Count(index)) return nullptr;
        // Only assets already read can be referred to, so an index equal to the count is refused
        // as well.
        if (index >= _assets.size()) return Fail("an asset past those read"), nullptr;
        return _assets[index];
    }
    std::string_view text;
    if (!Text(text)) return nullptr;
    Shared<AssetObject> asset;
    if (form == BY_ADDRESS) {
        asset = Assets::Find(text);
    } else if (form == BY_KEY) {
        // Each module is asked in turn until one knows the key.
        for (const KeyedForms& keyed : Forms()) {
            if ((asset = keyed.find(text))) break;
        }
    } else if (form == IN_PLACE) {
        const RegisteredType* type = TypeRegistry::Find(text);
        DataNode source;
        if (!type || type->kind != RegisteredType::Kind::Asset)
            return Fail("no asset class " + std::string(text)), nullptr;
        if (!Node(source)) return nullptr;
        // Made from its data as the build made it, which gives the class when the data does not name one.
        asset = Assets::Create(source, *type->type);
    } else {
        return Fail("an asset of no form"), nullptr;
    }
    if (!asset) {
        // A key is the model's data in bytes, which says nothing in a log.
        return Fail(form == BY_KEY ? "no mesh of a model written in place" : "no asset '" + std::string(text) + "'"),
               nullptr;
    }
    // Reached only with an asset in hand, so the list that later indexes refer to holds no null.
    _assets.push_back(asset);
    return asset;
}

bool TemplateReader::Fail(std::string why) {
    if (_fault.empty()) _fault = std::move(why);
    return false;
}

namespace {

// The keys are copied as they lie in memory, so the layout of `Key` is part of the format and
// changing it makes earlier bytes unreadable.
template <class Key>
void PackKeys(const std::vector<Key>& keys, TemplateWriter& out) {
    static_assert(std::is_trivially_copyable_v<Key>);
    out.Count(keys.size());
    out.Raw(keys.data(), keys.size() * sizeof(Key));
}

template <class Key>
void UnpackKeys(std::vector<Key>& keys, TemplateReader& in) {
    keys.clear();
    std::uint64_t count = 0;
    if (!in.Items(count)) return;
    keys.resize(count);
    // `Items` allows a byte for each key, so a count of 20 passes with 20 bytes left; `Raw` then
    // checks the full size, and on failure the blank keys are dropped.
    if (!in.Raw(keys.data(), keys.size() * sizeof(Key))) keys.clear();
}

}  // namespace

void PackValue(const Curve& value, TemplateWriter& out) {
    PackKeys(value.keys, out);
}

void PackValue(const Gradient& value, TemplateWriter& out) {
    PackKeys(value.keys, out);
}

// Only the address is stored. It is not added to `addresses`, and the asset behind it is not
// looked up.
void PackValue(const AssetReference& value, TemplateWriter& out) {
    out.Text(value.address);
}

void UnpackValue(Curve& value, TemplateReader& in) {
    UnpackKeys(value.keys, in);
}

void UnpackValue(Gradient& value, TemplateReader& in) {
    UnpackKeys(value.keys, in);
}

void UnpackValue(AssetReference& value, TemplateReader& in) {
    in.Text(value.address);
}
