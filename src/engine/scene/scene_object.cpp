/*
 * Builds, places, searches, clones and destroys the nodes of a scene tree and their component
 * lists. A new object or clone starts detached, is linked and posed, and only then has its hooks
 * run by `SceneGraph`. Components join through one path, which drops the remembered lookups and
 * notes the tree change before activation. The transform stays at the front of the component list
 * throughout, even when another takes its place.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/tree_changes.h"

namespace {

/// Breadth first; a match whose subtree lacks the rest of the path is passed over.
SceneObject* FindBelow(const Transform& start, std::string_view path) {
    // For "panel/title", `name` is "panel" and the recursion looks for "title" below each match.
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    std::vector<Transform*> open = start.ChildList();
    // By index, since the insert below may reallocate `open` as it grows.
    for (std::size_t i = 0; i < open.size(); ++i) {
        const Transform& node = *open[i];
        if (node.Name() == name) {
            if (slash == std::string_view::npos) return &SceneGraph::ObjectOf(node);
            if (SceneObject* found = FindBelow(node, path.substr(slash + 1))) return found;
        }
        // Also reached by a match whose recursion failed, so a "panel" inside another "panel" is
        // still tried.
        open.insert(open.end(), node.ChildList().begin(), node.ChildList().end());
    }
    return nullptr;
}

// The world pose is set after the link, so that it is taken relative to the new parent, and before
// `AfterMove`, so that the first hooks already see it.
void Place(SceneObject& object, const Placement& placement) {
    SceneGraph::Link(object, placement.parent.Get(), &SceneGraph::ActiveScene());
    if (placement.position) object.GetTransform()->SetPosition(*placement.position);
    if (placement.rotation) object.GetTransform()->SetRotation(*placement.rotation);
    SceneGraph::AfterMove(object, nullptr);
}

}  // namespace

// The first transform goes straight into the list, because `Attach` would expect an old one to
// replace.
SceneObject::SceneObject() {
    _object = this;
    auto transform = std::make_unique<Transform>();
    _transform = transform.get();
    _transform->_object = this;
    _components.push_back(std::move(transform));
}

SceneObject::~SceneObject() {
    _unwinding = true;
    ForgetFoundComponents();
    TreeChanges::Note();
    // The transform goes last: other components may still be its observers.
    while (!_components.empty()) _components.pop_back();
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
    SceneObject& object = SceneGraph::CreateDetached(std::move(name));
    // Set before `Place`, whose hooks may read the layer.
    if (parent) object._layer = parent->_object->_layer;
    Place(object, {parent});
    return &object;
}

// `original` may be a component: its whole object is cloned and placed, and the matching component
// is returned.
SceneEntity* CloneEntity(SceneEntity& original, const Placement& placement) {
    SceneEntity& copy = SceneGraph::CloneDetached(original);
    Place(SceneGraph::ObjectOf(copy), placement);
    return &copy;
}

void SceneObject::Describe(Fields& fields) {
    fields.Method("SetActive", &SceneEntity::SetActive);
    fields.Method("Destroy", &SceneObject::DestroySelf);
}

void SceneObject::DestroySelf() {
    Destroy(this);
}

std::string SceneObject::Path() const {
    const Transform* parent = _transform->_parent;
    return parent ? parent->_object->Path() + "/" + _name : _name;
}

void SceneObject::SetLayer(int layer) {
    layer = std::clamp(layer, 0, Layers::COUNT - 1);
    if (std::exchange(_layer, layer) == layer) return;
    // By index, as a hook may add components and move the list. Components not yet created are not
    // told.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (_components[i]->_created) SceneGraph::Call(*_components[i], &Component::OnLayerChanged);
    }
}

Ref<Scene> SceneObject::GetScene() const {
    return SceneGraph::SceneOf(*this);
}

void SceneObject::KeepAcrossScenes() {
    _transform->SetParent(nullptr);
    // Read after the unparenting, since an object below a root holds no scene; a template still
    // has none here and stays out of the kept scene.
    if (_scene) SceneGraph::Link(*this, nullptr, &SceneGraph::KeptScene());
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> owned) {
    if (Destroyed()) ThrowAbsent(typeid(SceneObject));
    const bool transform = dynamic_cast<Transform*>(owned.get()) != nullptr;
    return Attach(std::move(owned), transform);
}

Component* SceneObject::Attach(std::unique_ptr<Component> owned, bool transform) {
    Component* component = owned.get();
    component->_object = this;
    ForgetFoundComponents();
    TreeChanges::Note();
    if (transform) {
        ReplaceTransform(std::move(owned));
    } else {
        _components.push_back(std::move(owned));
    }
    SceneGraph::RefreshActivation(*component);
    return component;
}

// Pose, parent, children and observers pass to the replacement, which takes the old one's place
// among its siblings.
void SceneObject::ReplaceTransform(std::unique_ptr<Component> replacement) {
    Transform& old = *_transform;
    _transform = static_cast<Transform*>(replacement.get());
    _transform->_localPosition = old._localPosition;
    _transform->_localRotation = old._localRotation;
    _transform->_localScale = old._localScale;
    _transform->_parent = std::exchange(old._parent, nullptr);
    _transform->_children = std::exchange(old._children, {});
    _transform->_observers = std::exchange(old._observers, {});
    if (_transform->_parent) std::ranges::replace(_transform->_parent->_children, &old, _transform);
    for (Transform* child : _transform->_children) child->_parent = _transform;
    // Buried rather than freed, so plain pointers to the old transform last until `FreeDestroyed`.
    SceneGraph::Bury(std::exchange(_components.front(), std::move(replacement)));

    _transform->_pose &= ~Transform::STALE;
    _transform->MarkChanged();
    _transform->OnLinked();
    for (Transform* child : _transform->_children) child->OnLinked();
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    return FindBelow(*_transform, path);
}
