/*
 * Answers the questions that components and objects share by going through `_object`, and finds
 * components by a test function in place of a type. Searches for one component go through
 * `WalkFirst` and the answers that each object keeps in `FirstComponent`; searches for all go
 * through `Walk`. Both meet nodes in the same order and rely on `Passes` to avoid repeated casts.
 * Changes of activity and destruction are handed on to `SceneGraph`.
 */
#include "engine/scene/scene_entity.h"

#include <array>
#include <cstdint>
#include <typeinfo>

#include "engine/scene/scene_graph.h"

namespace {

using Search = SceneEntity::Search;

/// A test asks only whether the entity is of a class, so its answer for each class is found once and remembered:
/// the cast behind it compares class names along the hierarchy, and the searches of components run many times a frame.
/// Each test and class has a slot; one that meets another in its slot is tested again.
bool Passes(EntityTest test, SceneEntity* entity) {
    struct Answer {
        EntityTest test = nullptr;
        const std::type_info* type = nullptr;
        bool passes = false;
    };
    constexpr int SLOT_BITS = 10;
    // One table for each thread, so no lock is needed.
    thread_local std::array<Answer, std::size_t{1} << SLOT_BITS> answers;
    // A null entity has no dynamic type to look up, and `typeid` would throw.
    if (!entity) return test(entity);
    const std::type_info* type = &typeid(*entity);
    const std::uint64_t mixed =
        (reinterpret_cast<std::uintptr_t>(test) * 31 + reinterpret_cast<std::uintptr_t>(type)) * 0x9E3779B97F4A7C15ull;
    // The upper 10 bits of the product pick one of 1024 slots. Two pairs may share a slot, so both
    // the test and the type are compared before the answer is used.
    Answer& answer = answers[mixed >> (64 - SLOT_BITS)];
    if (answer.test != test || answer.type != type) answer = {test, type, test(entity)};
    return answer.passes;
}

/// The first fitting component met, depth first, as `Walk` meets them; each object answers for its own components.
SceneEntity* WalkFirst(const Transform& node, EntityTest test, Search search, bool includeInactive) {
    const SceneObject& object = SceneGraph::ObjectOf(node);
    // An inactive object is passed over in a search of the parents, but the search goes on above
    // it. Among children, an inactive one hides its whole subtree; the start itself is searched
    // even when inactive.
    if (search != Search::Parents || includeInactive || object.IsActive()) {
        if (SceneEntity* found = object.FirstComponent(test)) return found;
    }
    if (search == Search::Parents && node.Parent()) return WalkFirst(*node.Parent(), test, search, includeInactive);
    if (search != Search::Children) return nullptr;
    for (const Transform* child : node.ChildList()) {
        if (!includeInactive && !child->IsActive()) continue;
        if (SceneEntity* found = WalkFirst(*child, test, search, includeInactive)) return found;
    }
    return nullptr;
}

/// Calls `found` for each fitting component until that answers true.
template <class Found>
bool Walk(const Transform& node, EntityTest test, Search search, bool includeInactive, Found& found) {
    const SceneObject& object = SceneGraph::ObjectOf(node);
    if (search != Search::Parents || includeInactive || object.IsActive()) {
        for (const auto& component : object.Components()) {
            if (Passes(test, component.get()) && found(component.get())) return true;
        }
    }
    if (search == Search::Parents && node.Parent()) return Walk(*node.Parent(), test, search, includeInactive, found);
    if (search != Search::Children) return false;
    for (const Transform* child : node.ChildList()) {
        if ((includeInactive || child->IsActive()) && Walk(*child, test, search, includeInactive, found)) return true;
    }
    return false;
}

}  // namespace

Ref<SceneObject> SceneEntity::GetObject() const {
    return _object;
}

Ref<Transform> SceneEntity::GetTransform() const {
    // The transform is looked up through the object, so an entity without one gets an absent
    // handle.
    return _object ? _object->_transform : nullptr;
}

const std::string& SceneEntity::Name() const {
    return _object->_name;
}

bool SceneEntity::IsActive() const {
    return _object->_active;
}

bool SceneEntity::ActiveInHierarchy() const {
    return _object->_activeInHierarchy;
}

void SceneEntity::SetActive(bool active) {
    // Setting the same value again ends here, so no hook runs. The new flag is stored before
    // `RefreshActivation` is called.
    if (std::exchange(_object->_active, active) == active) return;
    SceneGraph::RefreshActivation(*_object);
    SceneGraph::NotifyChildrenChanged(_object->_transform->_parent);
}

SceneEntity* SceneEntity::FindEntity(EntityTest test, Search search, bool includeInactive) const {
    return WalkFirst(*_object->_transform, test, search, includeInactive);
}

// A kept answer may be null, which spares repeated searches for a component that the object lacks.
// The answers hold only while the components stay the same, so `SceneGraph::DestroyComponent` has
// them forgotten.
SceneEntity* SceneObject::FirstComponent(EntityTest test) const {
    for (const FoundComponent& kept : _found) {
        if (kept.test == test) return kept.component;
    }
    SceneEntity* first = nullptr;
    for (const auto& component : _components) {
        if (Passes(test, component.get())) {
            first = component.get();
            break;
        }
    }
    if (!_unwinding) {
        _found[_nextFound] = {test, first};
        // The slots are filled in a ring, so a new answer replaces the oldest.
        _nextFound = static_cast<std::uint8_t>((_nextFound + 1) % FOUND_KEPT);
    }
    return first;
}

std::vector<SceneEntity*> SceneEntity::FindEntities(EntityTest test, Search search, bool includeInactive) const {
    std::vector<SceneEntity*> all;
    auto found = [&](SceneEntity* entity) {
        all.push_back(entity);
        // False tells `Walk` to go on, so that all are collected.
        return false;
    };
    Walk(*_object->_transform, test, search, includeInactive, found);
    return all;
}

bool SceneEntity::AwaitingDestruction() const {
    // The walk starts at the entity's own object, so a component also answers true when only its
    // object is doomed. Its own flag is looked at last.
    for (const Transform* node = _object->_transform; node; node = node->_parent) {
        if (node->_object->_doomed) return true;
    }
    return _doomed;
}

void Destroy(Ref<SceneEntity> entity, float delay) {
    if (entity) SceneGraph::ScheduleDestruction(*entity, delay);
}

void DestroyNow(Ref<SceneEntity> entity) {
    if (entity) SceneGraph::DestroyEntity(*entity);
}
