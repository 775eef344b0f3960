/*
 * Finds objects and components of the live scenes by the names that a script gives. FindNodes
 * filters AllNodes by path, and FindEntity searches the nodes of either for a class. The lists are
 * built anew on each call, and the Get functions throw Failure where the Find ones come back
 * empty.
 */
#include "playtest/nodes.h"

#include "engine/core/text.h"
#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"
#include "playtest/script.h"

namespace Playtest {

namespace {

// The last name must be the node's own; the others are used up from the end while climbing the
// parents. For "Menu/Ok" and a node at Menu/Panel/Ok, Panel is passed over and Menu empties the
// list.
bool Matches(const SceneObject& node, std::span<const std::string> names) {
    if (node.Name() != names.back()) return false;
    names = names.first(names.size() - 1);
    for (Ref<Transform> above = node.GetTransform()->Parent(); above && !names.empty(); above = above->Parent()) {
        if (above->Name() == names.back()) names = names.first(names.size() - 1);
    }
    return names.empty();
}

bool IsOfClass(const SceneEntity& entity, std::string_view type) {
    return TypeName(typeid(entity)) == type || QualifiedTypeName(typeid(entity)) == type;
}

}  // namespace

std::vector<Ref<SceneObject>> AllNodes() {
    std::vector<Ref<SceneObject>> nodes;
    for (const Ref<Transform>& transform : Scenes::FindComponents<Transform>(true))
        nodes.push_back(transform->GetObject());
    return nodes;
}

std::vector<Ref<SceneObject>> FindNodes(std::string_view path) {
    const std::vector<std::string> names = Split(path, '/');
    std::vector<Ref<SceneObject>> nodes = AllNodes();
    std::erase_if(nodes, [&](const Ref<SceneObject>& node) { return !Matches(*node, names); });
    // Stable, so that AllNodes' order holds within both groups; GetNode falls back on an inactive
    // node only when no active one matches.
    std::ranges::stable_partition(nodes, [](const Ref<SceneObject>& node) { return node->ActiveInHierarchy(); });
    return nodes;
}

Ref<SceneObject> GetNode(std::string_view path) {
    const std::vector<Ref<SceneObject>> nodes = FindNodes(path);
    if (nodes.empty()) throw Failure(Format("there is no node '{0}'", path));
    return nodes.front();
}

MemberPath::MemberPath(std::string_view text) {
    const std::vector<std::string> pieces = Split(text, '.');
    if (pieces.size() < 2) throw Failure(Format("'{0}' does not end in Type.member", text));
    // "Menu.Player.health" gives the node "Menu"; further dots before the type stay in the node's
    // name.
    node = Join(".", std::span(pieces).first(pieces.size() - 2));
    type = pieces[pieces.size() - 2];
    member = pieces.back();
}

Ref<SceneEntity> FindEntity(std::string_view path, std::string_view type) {
    // For "*" the nodes come in AllNodes' order, without putting active ones first.
    for (const Ref<SceneObject>& node : path == "*" ? AllNodes() : FindNodes(path)) {
        if (IsOfClass(*node, type)) return node;
        for (const auto& component : node->Components()) {
            if (IsOfClass(*component, type)) return component.get();
        }
    }
    return nullptr;
}

Ref<SceneEntity> GetEntity(std::string_view path, std::string_view type) {
    const Ref<SceneEntity> entity = FindEntity(path, type);
    if (!entity) throw Failure(Format("there is no node '{0}' with a {1}", path, type));
    return entity;
}

}  // namespace Playtest
