#pragma once

#include "characters/pets/pet.h"
#include "engine/math/quaternion.h"

class Animator;
class PlayerPetFollowPoint;
class Rigidbody;

namespace Pets {

/// Walks the pet after the player's pet follow point, every physics step.
class PetMovement : public PetComponent {
public:
    static constexpr float SpinDelay = 15;  ///< Seconds idle before a spin.
    static constexpr float TeleportDistance = 5;

    void Initialize(Ref<Pet> pet) override;
    /// Puts the pet at the follow point, facing the way the player faces.
    void SetTransformOnSpawn();
    Ref<Animator> GetAnimator() const { return animator; }

    void Describe(Fields& fields) override;

private:
    void OnPhysicsStep() override;
    void Turn(const Quaternion& target, float maxDegrees);

    float movementSpeed = 2;  ///< Per unit of distance to the follow point.
    float acceleration = 10;
    float deceleration = 5;
    float rotationSpeed = 300;  ///< Degrees a second.
    float idleRotationSpeed = 50;
    float stopDistance = 0.5f;
    float minVelocityMagnitude = 0.05f;
    Ref<Animator> animator;
    Ref<Rigidbody> rigidbody;

    Ref<Transform> _cachedTransform;
    Ref<PlayerPetFollowPoint> _target;
    float _lastSpinTime = 0;  ///< Seconds of fixed steps since the last spin.
    float _currentMovementSpeed = 0;
};

}  // namespace Pets
