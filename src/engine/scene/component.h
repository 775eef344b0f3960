#pragma once

#include "engine/core/routine.h"
#include "engine/core/scene_event.h"
#include "engine/core/shared.h"
#include "engine/scene/scene_entity.h"

class Collider;
struct Collision;

/// Behaviour on a scene object. The engine calls its hooks, and logs what they throw.
class Component : public SceneEntity {
public:
    /// The hooks that cost nothing unless they are overridden.
    enum class Hook : std::uint8_t {
        Frame,
        LateFrame,
        PhysicsStep,
        TriggerEnter,
        TriggerStay,
        TriggerExit,
        CollisionEnter,
        CollisionStay,
        CollisionExit,
    };

    ~Component() override;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True between `OnActivated` and `OnDeactivated`.
    bool ActiveAndEnabled() const { return _activated; }

    /// Runs the routine to its first wait inside the call. It ends when the object is deactivated or this component
    /// destroyed; on an inactive object nothing starts.
    RoutineToken StartRoutine(Routine routine);
    void StopAllRoutines();

    /// False once a hook has shown itself not to be overridden.
    bool Handles(Hook hook) const { return (_unusedHooks >> static_cast<int>(hook) & 1) == 0; }
    /// For the physics module: calls one of the three trigger or the three collision hooks.
    void NotifyTrigger(Hook hook, Ref<Collider> other);
    void NotifyCollision(Hook hook, const Collision& collision);

    /// For the content check, on a template: adds what is wrong with this component's data.
    virtual void Validate(std::vector<std::string>& problems) {}

protected:
    /// Components with a lower order get each hook first.
    virtual int HookOrder() const { return 0; }

    /// Once, when the object first becomes active, even if the component is disabled.
    virtual void OnCreated() {}
    virtual void OnActivated() {}
    /// Once, before the first frame or physics step in which the component is active.
    virtual void OnStarted() {}
    virtual void OnDeactivated() {}
    /// At destruction, after `OnDeactivated`, if the component was created.
    virtual void Teardown() {}

    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

    /// The object, or one above it, got another parent.
    virtual void OnParentChanged() {}
    /// A direct child came, went, moved among its siblings, was switched or was marked for destruction.
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}

    /// Makes this the single instance; if another lives, destroys this object instead and answers false.
    template <class T>
    bool ClaimInstance(Ref<T>& instance) {
        if (instance && instance != this) {
            DestroyObject();
            return false;
        }
        instance = static_cast<T*>(this);
        return true;
    }
    /// Destroys the whole object at the end of the frame.
    void DestroyObject(float delay = 0);

private:
    friend class SceneGraph;
    friend class SceneObject;
    friend class RoutineRun;
    friend class Transform;

    // Private, so that an override cannot call them: these bodies report that there is no override.
    virtual void OnFrame() { Unused(Hook::Frame); }
    virtual void OnLateFrame() { Unused(Hook::LateFrame); }
    virtual void OnPhysicsStep() { Unused(Hook::PhysicsStep); }
    virtual void OnTriggerEnter(Ref<Collider> other) { Unused(Hook::TriggerEnter); }
    virtual void OnTriggerStay(Ref<Collider> other) { Unused(Hook::TriggerStay); }
    virtual void OnTriggerExit(Ref<Collider> other) { Unused(Hook::TriggerExit); }
    virtual void OnCollisionEnter(const Collision& collision) { Unused(Hook::CollisionEnter); }
    virtual void OnCollisionStay(const Collision& collision) { Unused(Hook::CollisionStay); }
    virtual void OnCollisionExit(const Collision& collision) { Unused(Hook::CollisionExit); }

    void Unused(Hook hook) { _unusedHooks |= 1 << static_cast<int>(hook); }

    bool _enabled = true;
    bool _created = false;
    bool _activated = false;
    bool _started = false;
    bool _tornDown = false;
    std::uint8_t _listedHooks = 0;
    std::uint16_t _unusedHooks = 0;
    /// Where the component stands in the list of each repeating pass that it is listed in (`Frame`, `LateFrame`,
    /// `PhysicsStep`), less multiples of 65,536: a hint, checked where it is read, that fits beside the flags.
    std::uint16_t _passPlaces[3] = {};
    std::vector<RoutineToken> _routines;
};
