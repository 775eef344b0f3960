// What a character sees, carries and rides.

#include "characters/config/pawn_data.h"
#include "characters/mounts/mountable.h"
#include "characters/movement/pawn_movement.h"
#include "characters/pawn/pawn.h"
#include "characters/skin/pawn_skin.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/local_point.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/utilities/collection_ext.h"
#include "world/carryables/movable_object.h"

namespace {

constexpr float POTENTIAL_MOUNTABLE_SECONDS = 0.1f;

}  // namespace

// Measured in the character's own space, so height along its own up axis drops out even on sloping
// ground. A local offset of (3, 10, 4) gives 25, which is a distance of 5.
float Pawn::FlatDistanceSqr(const Vector3& position) const {
    const Vector3 local = GetTransform()->InverseTransformPoint(position);
    return local.x * local.x + local.z * local.z;
}

float Pawn::FlatDistanceSqr(const Vector3& position, LocalPoint& kept) const {
    const Vector3 local = kept.Of(*GetTransform(), position);
    return local.x * local.x + local.z * local.z;
}

// The angle is the whole field of view, half to each side: 90 allows 45 degrees left or right, a
// dot product of at least about 0.71. Zero or less falls back to the configured angle. Height is
// flattened out first, so it does not count against the target.
bool Pawn::CanSee(const Vector3& target, float angle) const {
    if (angle <= 0) angle = static_cast<float>(pawnData->interactionFieldOfView);
    const Vector3 toTarget = Normalized(target - _skinTransform->Position());
    const Vector3 heading = Normalized(ProjectOnPlane(toTarget, _skinTransform->Up()));
    return Dot(heading, _skinTransform->Forward()) >= std::cos(glm::radians(angle / 2));
}

bool Pawn::CanSee(Ref<Transform> target) const {
    return CanSee(target->Position());
}

bool Pawn::CanSee(Ref<Collider> lookupCollider, LayerMask layerMask) const {
    // Half the reach serves as radius and the centre moves forward by as much, so a reach of 2
    // covers from 0 to 2 ahead of the body offset.
    const float radius = pawnData->interactionRadius / 2;
    const Vector3 center =
        _skinTransform->TransformPoint(pawnData->interactionBodyOffset) + _skinTransform->Forward() * radius;
    return CollectionExt::Contains(Physics::OverlapSphere(center, radius, layerMask), lookupCollider);
}

void Pawn::Pickup(Ref<MovableObject> movableObject) {
    if (_movingObject) {
        if (_currentMovableObject == movableObject) return;
        Drop(false);
    }
    SetCarrying(movableObject);
}

// With sync the object is told as well; without it only the character's own side is cleared, as
// when Pickup swaps one object for another.
void Pawn::Drop(bool sync) {
    if (!_movingObject) return;
    if (sync && _currentMovableObject) _currentMovableObject->Drop(false, true, true);
    SetCarrying(nullptr);
}

void Pawn::SetCarrying(Ref<MovableObject> movableObject) {
    _currentMovableObject = movableObject;
    _movingObject = static_cast<bool>(movableObject);
    if (_skin) _skin->GetAnimator()->SetBool(AnimHash::CARRYING, _movingObject);
}

void Pawn::Mount(Ref<Mountable> mountable) {
    if (_currentMountable == mountable) return;
    if (_currentMountable) _currentMountable->Deactivate();
    _currentMountable = mountable;
    movement->SetMovementType(MovementType::Grounded);
    TogglePhysics(false);
}

void Pawn::Dismount() {
    // Compares with an empty reference, while the test below asks whether the mount is usable. A
    // rider whose mount fails only the second test still gets physics back and merely skips the
    // rotation.
    if (_currentMountable == Ref<Mountable>()) return;
    TogglePhysics(true);
    if (_currentMountable) {
        const Quaternion rotation = _currentMountable->GetTransform()->Rotation();
        // Set on both transform and body, so that the two agree once physics moves the character
        // again.
        GetTransform()->SetRotation(rotation);
        rigidbody->SetRotation(rotation);
    }
    movement->OnDismount();
    _currentMountable = nullptr;
}

// Each call renews the offer: one made at 12.0 s gets the expiration time 12.1 s.
void Pawn::UpdatePotentialMountable(Ref<Mountable> mountable) {
    _potentialMountable = mountable;
    _hasPotentialMountable = true;
    _potentialMountableExpirationTime = Time::Now() + POTENTIAL_MOUNTABLE_SECONDS;
}

void Pawn::ClearPotentialMountable() {
    if (!_hasPotentialMountable) return;
    if (_potentialMountable) _potentialMountable->ToggleInteractionState(false, false);
    _hasPotentialMountable = false;
    _potentialMountable = nullptr;
}
