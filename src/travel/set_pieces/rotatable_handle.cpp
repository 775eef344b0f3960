/*
 * Lets a pawn turn an object by pushing a handle and can swing it back once he leaves. Each stay
 * call picks a direction, and Push turns the object by one physics step and adds to the angle of
 * this visit. On exit that angle is booked with every handle in the list, and after a delay one of
 * them undoes the sum. Setup must come first: it records the rest angle and puts this handle into
 * its own list.
 */
#include "travel/set_pieces/rotatable_handle.h"

#include "audio_input/object_sounds/motor_sound.h"
#include "characters/movement/pawn_movement.h"
#include "characters/pawn/pawn.h"
#include "characters/skin/pawn_skin.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/utilities/collection_ext.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"

namespace {

constexpr float COLLIDER_GROWTH = 0.5f;
/// Degrees from the rest angle within which nothing swings back.
constexpr float REST_TOLERANCE = 1;
/// Degrees from the rest angle at which a swing back ends.
constexpr float REST_WINDOW = 0.3f;

// Callers end the push with a factor of 1. A pawn without a skin changes speed but shows no pose.
void SetPushing(Pawn& pawn, bool pushing, float speedFactor) {
    pawn.Movement()->SetMovementDebuff(speedFactor);
    if (pawn.SkinSet()) pawn.Skin()->GetAnimator()->SetBool(AnimHash::PUSHING, pushing);
}

}  // namespace

REGISTER_COMPONENT(RotatableHandle);

void RotatableHandle::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("rotateObject", rotateObject);
    fields("handleCenterPoint", handleCenterPoint);
    fields("scaleInteractColliderOnEnter", scaleInteractColliderOnEnter);
    fields.Optional("interactableCollider", interactableCollider);
    fields("rotatePower", rotatePower);
    fields("clamp", clamp);
    fields("movementReduction", movementReduction);
    fields("distanceError", distanceError);
    fields("unlockedRotation", unlockedRotation);
    fields("additionalRotateObjects", additionalRotateObjects);
    fields("rotatableHandles", rotatableHandles);
    fields("returnToDefault", returnToDefault);
    fields("delayBeforeReturnToDefault", delayBeforeReturnToDefault);
    fields.Optional("sound", sound);
    fields.Method("Unlock", &RotatableHandle::Unlock);
}

void RotatableHandle::Setup() {
    // Comes before the rest angle is read, so an unlocked handle rests at its unlocked rotation.
    if (_unlocked && unlockedRotation.Enabled()) rotateObject->SetLocalEulerAngles(unlockedRotation.Value());
    _startY = Yaw();
    // The loops over the list then reach this handle too, and GetTotalAngle can take the front
    // without a check.
    CollectionExt::AddIfNotContains(rotatableHandles, Ref<RotatableHandle>(this));
    SetupCollider();
}

void RotatableHandle::SetupCollider() {
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>(true)) {
        // A collider that is set in the fields wins; otherwise the search ends at the first one on
        // an interactable layer.
        if (interactableCollider) break;
        if (AssetManager::Assets().layers.interactable.Contains(collider->GetObject()->Layer())) {
            interactableCollider = collider;
        }
    }
    // Has to follow the search, because it reads the radius of the collider found there.
    if (scaleInteractColliderOnEnter) CacheInteractColliderSizes();
}

void RotatableHandle::CacheInteractColliderSizes() {
    const Ref<RoundCollider> round = interactableCollider.As<RoundCollider>();
    if (!round) return;
    _inactiveColliderSize = round->Radius();
    // A radius of 1.5 becomes 2 while a pawn is inside, so he has to go further to leave than he
    // came to enter.
    _activeColliderSize = round->Radius() + COLLIDER_GROWTH;
}

void RotatableHandle::SetColliderSize(float radius) {
    const Ref<RoundCollider> round = interactableCollider.As<RoundCollider>();
    if (round && scaleInteractColliderOnEnter) round->SetRadius(radius);
}

float RotatableHandle::Yaw() const {
    return rotateObject->LocalEulerAngles().y;
}

// The delay before a swing does not count, just the swing itself, on whichever listed handle it
// runs.
bool RotatableHandle::Returning() const {
    return std::ranges::any_of(rotatableHandles, [](const auto& handle) { return handle->_rotateRoutine.Running(); });
}

void RotatableHandle::OnInteractionEnter(Ref<Pawn> pawn) {
    SetPushing(*pawn, true, movementReduction);
    SetColliderSize(_activeColliderSize);
    // Cancels a return that is still waiting, on all listed handles. A swing that has begun is not
    // stopped by this.
    StopWaiting();
}

void RotatableHandle::OnInteractionStay(Ref<Pawn> pawn) {
    if (!pawn) return;
    if (_unlocked) {
        // The handle can be unlocked while the pawn still stands at it, so the pose and the
        // slowdown end here and not just on exit.
        SetPushing(*pawn, false, 1);
    } else {
        Push(GetRotateDirection(*pawn));
    }
}

void RotatableHandle::OnInteractionExit(Ref<Pawn> pawn) {
    SetPushing(*pawn, false, 1);
    SetColliderSize(_inactiveColliderSize);
    LetGo();
}

int RotatableHandle::GetRotateDirection(const Pawn& pawn) const {
    const Vector3 axle = rotateObject->Position();
    const Vector3 toHandle = Normalized(handleCenterPoint->Position() - axle);
    const Vector3 toPawn = Normalized(pawn.Skin()->CenterPoint()->Position() - axle);
    // The pawn's side of the handle, seen from the axle, gives the sign. An angle of exactly zero
    // counts as -1, so the result is never 0.
    return SignedAngle(toHandle, toPawn, rotateObject->Up()) > 0 ? 1 : -1;
}

void RotatableHandle::Push(int direction) {
    // In degrees: a `rotatePower` of 60 with a physics step of 0.02 seconds gives 1.2.
    const float step = rotatePower * direction * Time::FixedDelta();
    if (clamp.Enabled()) {
        // Tests just the limit that lies ahead, so a handle at one end can still be pushed back.
        // With a maximum of 90, a yaw of 89.5 and a step of 1.2 the push is refused, and the
        // object stays at 89.5.
        const bool room = direction < 0 ? Yaw() + step > clamp.Value().min : Yaw() + step < clamp.Value().max;
        if (!room) return;
        if (sound) sound->Play();
    }
    _angle += step;
    Turn(direction, Time::FixedDelta());
}

void RotatableHandle::Turn(int direction, float seconds) {
    // The pivot is the object's own position, so it turns without moving away.
    rotateObject->RotateAround(rotateObject->Position(), rotateObject->Up(), rotatePower * direction * seconds);
    for (const RotateData& part : additionalRotateObjects) part.Rotate(direction, seconds);
}

void RotatableHandle::LetGo() {
    if (!returnToDefault) return;
    const float angle = std::exchange(_angle, 0);
    if (std::abs(Yaw() - _startY) <= REST_TOLERANCE) return;
    AddAngle(angle);
    // Leaves a single wait for the whole list; a second one would start a swing of its own.
    StopWaiting();
    _waitRoutine = StartRoutine(RotateBackAfterDelay());
}

void RotatableHandle::AddAngle(float angle) {
    // Handles may have different fronts in their lists, so each one gets the angle and any of them
    // can read the full sum.
    for (const auto& handle : rotatableHandles) handle->_angles.push_back(angle);
}

float RotatableHandle::GetTotalAngle() const {
    const std::vector<float>& angles = rotatableHandles.front()->_angles;
    return std::accumulate(angles.begin(), angles.end(), 0.0f);
}

void RotatableHandle::ResetAngles() {
    for (const auto& handle : rotatableHandles) handle->_angles.clear();
}

void RotatableHandle::StopWaiting() {
    for (const auto& handle : rotatableHandles) handle->_waitRoutine.Stop();
}

Routine RotatableHandle::RotateBackAfterDelay() {
    co_yield Wait::Seconds(delayBeforeReturnToDefault);
    // The swing has its own token, apart from the wait, which is why StopWaiting does not touch
    // it.
    _rotateRoutine = StartRoutine(RotateBack());
}

Routine RotatableHandle::RotateBack() {
    float total = GetTotalAngle();
    // Turns against the sum: pushes of 40 and -15 leave 25, so the swing goes in direction -1.
    // This expects `rotatePower` to be above zero.
    const int direction = total >= 0 ? -1 : 1;
    // The sum is held in `total` by now, so angles booked during the swing belong to the next
    // return.
    ResetAngles();
    do {
        co_yield Wait::PhysicsStep();
        float seconds = Time::FixedDelta();
        // A step wider than the rest window would jump over it: the last one then stops at rest.
        const float left = total + rotatePower * direction * seconds;
        // With a step of 1.2 degrees and 0.8 to go, a full step would end 0.4 past rest, outside
        // the window, so the time shrinks to 0.8 / rotatePower and the total becomes 0. With 1 to
        // go it would end just 0.2 past, and the full step is kept.
        if (direction * left > 0 && std::abs(left) >= REST_WINDOW) seconds = std::abs(total) / rotatePower;
        total += rotatePower * direction * seconds;
        Turn(direction, seconds);
    } while (std::abs(total) >= REST_WINDOW);
}
