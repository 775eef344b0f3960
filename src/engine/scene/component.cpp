/*
 * Ties a component to the scene graph and the routine runner. Switching it and calling its physics
 * hooks go through `SceneGraph`, while a routine it starts leaves a token in `_routines`, the list
 * by which `StopAllRoutines` ends them.
 */
#include "engine/scene/component.h"

#include "engine/core/routine_run.h"
#include "engine/scene/scene_graph.h"

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled) SceneGraph::RefreshActivation(*this);
}

RoutineToken Component::StartRoutine(Routine routine) {
    if (!ActiveInHierarchy() || _tornDown) return {};
    // Finished tokens are dropped only when the vector is full, so a start with room to spare
    // skips the scan, and the vector grows only if every listed routine still runs.
    if (_routines.size() == _routines.capacity()) {
        std::erase_if(_routines, [](const RoutineToken& token) { return !token.Running(); });
    }
    // Listed before its first step, which may already stop it through this component.
    RoutineToken token = RoutineRun::Prepare(std::move(routine), typeid(*this));
    _routines.push_back(token);
    return RoutineRun::Start(token);
}

void Component::StopAllRoutines() {
    if (_routines.empty()) return;
    // The member is emptied first, so code that a stop sets off can start routines here without
    // changing the list being walked.
    for (RoutineToken& token : std::exchange(_routines, {})) token.Stop();
}

void Component::NotifyTrigger(Hook hook, Ref<Collider> other) {
    const auto method = hook == Hook::TriggerEnter  ? &Component::OnTriggerEnter
                        : hook == Hook::TriggerStay ? &Component::OnTriggerStay
                                                    : &Component::OnTriggerExit;
    SceneGraph::Call(*this, method, other);
}

void Component::NotifyCollision(Hook hook, const Collision& collision) {
    const auto method = hook == Hook::CollisionEnter  ? &Component::OnCollisionEnter
                        : hook == Hook::CollisionStay ? &Component::OnCollisionStay
                                                      : &Component::OnCollisionExit;
    SceneGraph::Call(*this, method, collision);
}

void Component::DestroyObject(float delay) {
    Destroy(GetObject(), delay);
}
