/*
 * Eases a mount's visible body after its physical one and drives the animator and sail sounds from
 * the speed. `Initialize` ties the pooled skin to one mount, `SetMovementType` loads the offset
 * that `OnLateStep` then applies, and `OnReturn` undoes the collision settings. The pose and speed
 * come from the mount's movement component, so that must exist before `Initialize` runs.
 */
#include "characters/mounts/mountable_skin.h"

#include <algorithm>

#include "audio_input/sound/sound_manager.h"
#include "characters/config/movement_data.h"
#include "characters/mounts/mountable.h"
#include "characters/mounts/mountable_data.h"
#include "characters/mounts/mountable_movement.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/animation/animator_event_handler.h"

REGISTER_COMPONENT(MountableSkin);

namespace {

// Compared with the smoothed speed, so the sail sound trails the body's real start and stop a
// little.
constexpr float MOVING_SPEED = 0.1f;

}  // namespace

void MountableSkin::Describe(Fields& fields) {
    fields("rigidbody", rigidbody);
    fields("collider", collider);
    fields.Optional("floorColliders", floorColliders);
    fields("hasSail", hasSail);
    fields("animator", animator);
    fields.Optional("animatorEventHandler", animatorEventHandler);
    fields("visualVelocitySmoothing", visualVelocitySmoothing);
    fields("centerPoint", centerPoint);
    fields("billboardPoint", billboardPoint);
    fields("pawnPoint", pawnPoint);
    fields.Inspect("velocity", _velocity);
    fields.Inspect("moving", _moving);
}

void MountableSkin::Initialize(Ref<Mountable> mountable, Template<MountableSkin> skinTemplate) {
    _mountable = mountable;
    _skinTemplate = skinTemplate;
    _planet = mountable->GetPlanet();
    _mountableMovement = mountable->Movement();
    GetObject()->SetName(mountable->Data()->mountableName + "Skin");
    _defaultColliderCenter = collider->Center();
    const Ref<Transform> body = mountable->GetTransform();
    GetTransform()->SetParent(body->Parent());
    GetTransform()->SetPose(body->Position(), body->Rotation());
    rigidbody->SetPosition(body->Position());
    rigidbody->SetRotation(body->Rotation());
    // Must come after `_mountable` is set, because the mount's own collider is exempted from the
    // deck as well as the skin's.
    IgnoreFloorCollisions(true);
    _velocity = 0;
    _moving = false;
    _initialized = true;
}

void MountableSkin::IgnoreFloorCollisions(bool ignore) const {
    for (const auto& floor : floorColliders) {
        Physics::IgnoreCollision(floor, collider, ignore);
        if (_mountable && _mountable->GetCollider()) Physics::IgnoreCollision(floor, _mountable->GetCollider(), ignore);
    }
}

void MountableSkin::OnReturn() {
    // Collisions were switched off only by `Initialize`, so a skin returned without it, or
    // returned twice, has nothing to restore.
    if (!_initialized) return;
    _initialized = false;
    IgnoreFloorCollisions(false);
}

void MountableSkin::OnLateStep(float deltaTime) {
    const MountableMovement& movement = *_mountableMovement;
    const MovementData& data = *movement.GetMovementData();
    const Ref<Transform> body = _mountable->GetTransform();
    const Ref<Transform> skin = GetTransform();

    const Vector3 position = body->Position() + body->TransformDirection(_orientation.Offset());
    // Read from right to left: the settings' own rotation first, then the turn towards the travel
    // direction, then the body's tilt on the ground.
    const Quaternion rotation =
        body->Rotation() * Quat::LookRotation(movement.LocalDirection(), Vec3::UP) * _orientation.Rotation();
    // Each step covers a share of the remaining gap: with a `followSpeed` of 10 and a step of 0.02
    // s, a fifth of it.
    skin->SetPose(Slerp(skin->Position(), position, data.followSpeed * deltaTime),
                  Quat::Slerp(skin->Rotation(), rotation, data.turnSpeed * deltaTime));

    // The clamp stops a long frame from overshooting. With a smoothing of 10, a 0.02 s step moves
    // the speed from 0 to 1 when the target is 5, and any step of 0.1 s or more lands exactly on
    // 5.
    _velocity +=
        (Magnitude(movement.LocalVelocity()) - _velocity) * std::clamp(visualVelocitySmoothing * deltaTime, 0.0f, 1.0f);
    animator->SetFloat(AnimHash::SPEED_Z, _velocity);
    if (hasSail) PlaySail();
}

void MountableSkin::PlaySail() {
    // A sail sounds once as it starts and once as it stops, not on every frame in between.
    const bool sailing = _mountable->Active() && _velocity > MOVING_SPEED;
    if (sailing && !_moving) {
        _moving = true;
        SoundManager::I->RaftGo();
    } else if (!sailing && _moving) {
        _moving = false;
        SoundManager::I->RaftStop();
    }
}

// The offset, rotation and scale come from the movement's current data and are not looked up by
// `type`, so the movement must have switched its data before this call.
void MountableSkin::SetMovementType(MovementType type) {
    animator->SetInteger(AnimHash::MOVEMENT_TYPE, static_cast<int>(type));
    _orientation = _mountableMovement->GetMovementData()->skinOffsetOrientation;
    collider->SetCenter(_defaultColliderCenter + _orientation.Offset());
    GetTransform()->SetLocalScale(_orientation.Scale());
}
