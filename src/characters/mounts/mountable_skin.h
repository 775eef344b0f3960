/*
 * Declares the part of a mount that is seen, animated and returned to a pool. `Initialize` binds
 * it to a mount, `OnLateStep` then moves it each frame, and `OnReturn` releases it for reuse. The
 * scene supplies the colliders, animator and anchor points, while the underscored fields are
 * working state for the current mount.
 */
#pragma once

#include <vector>

#include "characters/movement/movement_type.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_entity.h"
#include "foundation/animation/orientation.h"
#include "shell/pools/pool_manager.h"

class Animator;
class AnimatorEventHandler;
class CapsuleCollider;
class Collider;
class Mountable;
class MountableMovement;
class Planet;
class Rigidbody;

/// The visible, pooled body of a mount. It follows the invisible body smoothly and carries the rider's seat.
class MountableSkin : public Component, public IPoolable {
public:
    void Initialize(Ref<Mountable> mountable, Template<MountableSkin> skinTemplate);
    // Needs `Initialize` and `SetMovementType` first: it reads the mount and movement stored by
    // the one and the offset stored by the other.
    void OnLateStep(float deltaTime);
    void SetMovementType(MovementType type);
    void OnSpawn() override {}
    void OnReturn() override;

    Ref<Transform> CenterPoint() const { return centerPoint; }
    Ref<Transform> BillboardPoint() const { return billboardPoint; }
    Ref<Transform> PawnPoint() const { return pawnPoint; }
    Ref<Rigidbody> GetRigidbody() const { return rigidbody; }
    Ref<CapsuleCollider> GetCollider() const { return collider; }
    Ref<Animator> GetAnimator() const { return animator; }
    Ref<AnimatorEventHandler> GetAnimatorEventHandler() const { return animatorEventHandler; }
    const Template<MountableSkin>& SkinTemplate() const { return _skinTemplate; }
    Ref<Mountable> GetMountable() const { return _mountable; }
    bool Initialized() const { return _initialized; }

    void Describe(Fields& fields) override;

private:
    // Applies to each deck collider against both the skin's and the mount's capsule. Passing false
    // restores the contacts.
    void IgnoreFloorCollisions(bool ignore) const;
    void PlaySail();

    Ref<Rigidbody> rigidbody;
    Ref<CapsuleCollider> collider;
    std::vector<Ref<Collider>> floorColliders;  ///< The deck, which the bodies pass through.
    bool hasSail = false;
    Ref<Animator> animator;
    Ref<AnimatorEventHandler> animatorEventHandler;
    // Share of the speed gap closed per second; higher values follow the real speed more tightly.
    float visualVelocitySmoothing = 10;
    Ref<Transform> centerPoint;
    Ref<Transform> billboardPoint;
    Ref<Transform> pawnPoint;  ///< The rider's seat.

    Ref<Planet> _planet;
    Ref<MountableMovement> _mountableMovement;
    Vector3 _defaultColliderCenter;
    Orientation _orientation;
    float _velocity = 0;
    // Whether the sail's start sound has been played without its stop sound yet.
    bool _moving = false;
    // True between `Initialize` and `OnReturn`, which makes a repeated return harmless.
    bool _initialized = false;
    Ref<Mountable> _mountable;
    Template<MountableSkin> _skinTemplate;
};
