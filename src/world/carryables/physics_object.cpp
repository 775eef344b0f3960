/*
 * Applies its own gravity to a rigid body at each fixed step, in the direction that the level's
 * surface type gives. Initialize switches it on, reads the surface type and listens for later
 * changes, and Teardown ends the listening. Toggle can suspend the pull in between.
 */
#include "world/carryables/physics_object.h"

#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "shell/events/event_manager.h"
#include "world/level/level.h"

REGISTER_COMPONENT(PhysicsObject);

void PhysicsObject::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("collider", collider);
    fields("rigidbody", rigidbody);
    fields("gravityMultiplier", gravityMultiplier);
    fields.Method("Toggle", &PhysicsObject::Toggle);
    fields.Method("SetGravity", &PhysicsObject::SetGravity);
}

void PhysicsObject::Initialize(Ref<Level> level, Action<> onInitialized) {
    _active = true;
    SetSurfaceType(level->GetLevelSurfaceType());
    LevelElement::Initialize(level, onInitialized);
    // A pooled copy is initialised at every spawn.
    EventManager::Events.OnSurfaceTypeChanged.RemoveOwner(this);
    EventManager::Events.OnSurfaceTypeChanged.Add(this, &PhysicsObject::SetSurfaceType);
}

void PhysicsObject::Teardown() {
    EventManager::Events.OnSurfaceTypeChanged.RemoveOwner(this);
    LevelElement::Teardown();
}

void PhysicsObject::OnFixedStep(float fixedDeltaTime, bool force) {
    if (gravityMultiplier == 0 || !_active) return;
    // On a sphere, up runs from the world origin through the body, so the planet's centre must lie
    // at the origin.
    const Vector3 up = _surfaceType == LevelSurfaceType::Flat ? Vec3::UP : Normalized(rigidbody->Position());
    // A multiplier of 10, a step of 0.02 and a level gravity of 1 add 0.2 to the downward speed,
    // whatever the body's mass.
    const float pull = gravityMultiplier * fixedDeltaTime * GetLevel()->LevelSurfaceGravity();
    rigidbody->SetVelocity(rigidbody->Velocity() - up * pull);
}

void PhysicsObject::Toggle(bool enable) {
    if (_active == enable) return;
    _active = enable;
    if (enable) return;
    rigidbody->SetVelocity(Vec3::ZERO);
    rigidbody->SetAngularVelocity(Vec3::ZERO);
}
