/*
 * Steers the pet's rigidbody towards the player's follow point on physics steps. The distance sets
 * a target speed, the current speed eases towards it, and the result decides between travelling,
 * turned along the path, and idling, turned the way the player faces. Initialize looks up the
 * follow point and must run first; without one the pet is neither placed nor moved.
 */
#include "characters/pets/pet_movement.h"

#include "characters/player/player.h"
#include "characters/player/player_pet_follow_point.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/physics/rigidbody.h"
#include "foundation/animation/anim_hash.h"
#include "persistence/records/pet_save.h"
#include "persistence/save_manager.h"

namespace Pets {

REGISTER_COMPONENT(PetMovement);

namespace {

constexpr int SPEED = AnimatorId::Hash("Speed");
constexpr float SAME_POINT = 1e-5f;

}  // namespace

void PetMovement::Describe(Fields& fields) {
    fields("movementSpeed", movementSpeed);
    fields("acceleration", acceleration);
    fields("deceleration", deceleration);
    fields("rotationSpeed", rotationSpeed);
    fields("idleRotationSpeed", idleRotationSpeed);
    fields("stopDistance", stopDistance);
    fields("minVelocityMagnitude", minVelocityMagnitude);
    fields("animator", animator);
    fields("rigidbody", rigidbody);
    fields.Inspect("currentMovementSpeed", _currentMovementSpeed);
}

void PetMovement::Initialize(Ref<Pet> pet) {
    PetComponent::Initialize(pet);
    _cachedTransform = GetTransform();
    const Ref<Player> player = Player::Current();
    _target = player ? player->PetFollowPoint() : nullptr;
}

void PetMovement::SetTransformOnSpawn() {
    if (!_target || _target->HasMissingReferences()) return;
    const Ref<Transform> player = _target->PlayerTransform();
    _cachedTransform->SetPose(_target->FollowTransform()->Position(),
                              Quat::LookRotation(player->Forward(), player->Up()));
    // The body gets the same pose as the transform, and both velocity and eased speed are cleared,
    // so no motion from before carries on at the new place.
    rigidbody->SetPosition(_cachedTransform->Position());
    rigidbody->SetRotation(_cachedTransform->Rotation());
    rigidbody->SetVelocity(Vec3::ZERO);
    _currentMovementSpeed = 0;
}

void PetMovement::OnPhysicsStep() {
    if (!_pet || !SaveManager::I->GetPetSave()->IsPetEquipped() || !_pet->Active()) return;
    if (!_target || _target->HasMissingReferences()) return;

    const float deltaTime = Time::FixedDelta();
    const Vector3 target = _target->FollowTransform()->Position();
    const Vector3 position = _cachedTransform->Position();
    const float distance = Distance(position, target);
    // At 5 units or more the pet is respawned instead of walked, and the step ends because its
    // distances no longer apply.
    if (distance >= TeleportDistance) return _pet->Spawn(true);

    const bool stopping = distance < stopDistance;
    // With a movementSpeed of 2, a distance of 3 gives 6, and 0.7 counts as 1 and gives 2, so the
    // pet doesn't crawl over the last stretch. Below stopDistance the target is 0.
    const float targetSpeed = stopping ? 0 : std::max(distance, 1.0f) * movementSpeed;
    _currentMovementSpeed =
        Math::MoveTowards(_currentMovementSpeed, targetSpeed, deltaTime * (stopping ? deceleration : acceleration));

    // At practically the same point the direction is zero, which avoids dividing by almost
    // nothing. The speed is then 0 and the idle branch runs, so no rotation is built from a zero
    // direction.
    const Vector3 direction = distance > SAME_POINT ? (target - position) / distance : Vec3::ZERO;
    const Vector3 velocity = direction * _currentMovementSpeed;
    const float speed = Magnitude(velocity);
    if (speed > minVelocityMagnitude) {
        rigidbody->SetVelocity(velocity);
        Turn(Quat::LookRotation(direction, _target->FollowTransform()->Up()), deltaTime * rotationSpeed);
    } else {
        const Ref<Transform> player = _target->PlayerTransform();
        Turn(Quat::LookRotation(player->Forward(), player->Up()), deltaTime * idleRotationSpeed);
        rigidbody->SetVelocity(MoveTowards(rigidbody->Velocity(), Vec3::ZERO, deltaTime * deceleration));
        // Only idle steps count and walking doesn't reset the sum: 10 s idle, a walk and a little
        // over 5 s idle lead to a spin.
        _lastSpinTime += deltaTime;
        if (_lastSpinTime > SpinDelay) {
            animator->SetTrigger(AnimHash::SPIN);
            _lastSpinTime = 0;
        }
    }
    animator->SetFloat(SPEED, speed);
}

void PetMovement::Turn(const Quaternion& target, float maxDegrees) {
    // The limit is per step: at 300 degrees a second, a step of 0.02 s turns the pet by at most 6
    // degrees.
    rigidbody->SetRotation(Quat::RotateTowards(_cachedTransform->Rotation(), target, maxDegrees));
}

}  // namespace Pets
