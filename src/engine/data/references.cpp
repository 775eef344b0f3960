/*
 * Turns the names and addresses found in data into scene entities and assets, and writes an entity
 * back as its name. A reading function first finds a node, by name or from the reader's scope, and
 * then picks from it an entity that passes the caller's test. Failures of the read functions go to
 * the reader and give null or an empty list.
 */
#include "engine/assets/assets.h"
#include "engine/core/text.h"
#include "engine/core/type_name.h"
#include "engine/data/field_codec.h"
#include "engine/scene/node_finder.h"
#include "engine/scene/scene_object.h"

namespace FieldDetail {

// The node itself is tried before what lies beneath it, so a test that accepts plain objects gives
// the node and searches no further.
SceneEntity* PickEntity(EntityTest test, SceneObject* node) {
    if (!node) return nullptr;
    return test(node) ? node : node->FindEntity(test, SceneEntity::Search::Children, true);
}

namespace {

SceneEntity* Pick(EntityTest test, SceneObject* node) {
    return PickEntity(test, node);
}

SceneEntity* OnSameNode(EntityTest test, SceneObject& node) {
    for (const auto& component : node.Components()) {
        // Any node would do for a plain object or transform, so finding one here proves nothing.
        if (node.GetTransform() != component.get() && test(component.get())) return component.get();
    }
    return nullptr;
}

}  // namespace

// A null in the data means no entity and is not reported. An unknown node and a node without the
// class get different messages.
SceneEntity* ReadEntity(EntityTest test, const std::type_info& type, const DataNode& node, Reader& reader) {
    if (node.IsNull()) return nullptr;
    SceneObject* named = FindNode(reader, node.Text());
    SceneEntity* entity = Pick(test, named);
    if (!named) {
        reader.Expected(node, "the name of a node");
    } else if (!entity) {
        reader.Fail(node, Format("the node '{0}' has no {1}", node.Text(), TypeName(type)));
    }
    return entity;
}

// Reports nothing, even when a required entity is missing; the caller has to handle null.
SceneEntity* DefaultEntity(EntityTest test, std::string_view name, bool required, Reader& reader) {
    if (!reader.scope) return nullptr;
    // A finder that lacks the name spares the search beneath the scope; without a finder the
    // search is made.
    const bool named = !reader.finder || reader.finder->Has(name);
    SceneEntity* entity = named ? Pick(test, reader.scope->Find(name).Get()) : nullptr;
    if (entity || !required) return entity;
    // A required field falls back to a component beside the one being read, and last to a look-up
    // by name through the reader.
    entity = OnSameNode(test, *reader.scope);
    return entity ? entity : Pick(test, FindNode(reader, name));
}

std::vector<SceneEntity*> ReadAllEntities(EntityTest test, const DataNode& node, Reader& reader) {
    constexpr std::string_view ALL_IN = "all in ";
    const std::string& text = node.Text();
    SceneObject* root = text == "all" ? reader.scope.Get() : nullptr;
    // For 'all in Door' the seven characters of the prefix are cut and 'Door' is looked up.
    if (text.starts_with(ALL_IN)) root = FindNode(reader, text.substr(ALL_IN.size()));
    if (!root) {
        reader.Expected(node, "a list, 'all' or 'all in NODE'");
        return {};
    }
    // When the root or its transform passes the test, one pick is taken for each direct child, in
    // child order, instead of a search of the whole tree.
    if (!test(root) && !test(root->GetTransform().Get())) {
        return root->FindEntities(test, SceneEntity::Search::Children, true);
    }
    std::vector<SceneEntity*> children;
    for (Transform* child : root->GetTransform()->ChildList()) children.push_back(Pick(test, child->GetObject().Get()));
    return children;
}

SceneEntity* ReadTemplate(EntityTest test, const std::type_info& type, const DataNode& node, Reader& reader) {
    if (node.IsNull()) return nullptr;
    SceneObject* root = Assets::FindTemplate(node.Text()).Get();
    // An address is tried first, so it hides a node of the same name.
    if (!root) root = FindNode(reader, node.Text());
    SceneEntity* entity = Pick(test, root);
    if (!root) {
        reader.Expected(node, "the address of a template");
    } else if (!entity) {
        reader.Fail(node, Format("the template '{0}' has no {1}", node.Text(), TypeName(type)));
    }
    return entity;
}

Asset<AssetObject> ReadAsset(const std::type_info& type, const DataNode& node, Reader& reader) {
    // Only content may write an asset in place; in the other dialects a map goes on to the address
    // look-up.
    if (node.IsMap() && reader.dialect == Dialect::Content) return Assets::Create(node, type);
    Asset<AssetObject> asset = Assets::Find(node.Text());
    if (!asset) reader.Expected(node, "the address of a " + TypeName(type));
    return asset;
}

bool WrongAsset(const std::type_info& type, const DataNode& node, Reader& reader) {
    return reader.Expected(node, "an asset of the class " + TypeName(type));
}

DataNode WriteEntity(const Tracked* entity) {
    // The cast gives null both for no entity and for a tracked object that is not of a scene, and
    // either is written as an empty node.
    const auto* inScene = dynamic_cast<const SceneEntity*>(entity);
    return inScene ? DataNode(inScene->Name()) : DataNode();
}

}  // namespace FieldDetail
