#pragma once

#include "engine/math/vector.h"
#include "foundation/utilities/optional.h"
#include "foundation/utilities/range.h"
#include "world/level/level_element.h"
#include "world/planet/rotate_data.h"

class Collider;
class MotorSound;

/// A lever arm that a character turns by walking against it. Linked handles drive one mechanism, which may swing back.
class RotatableHandle : public LevelElement, public ISetup, public IInteractable {
public:
    int ExecutionOrder() const override { return 10; }
    void Setup() override;
    void OnInteractionEnter(Ref<Pawn> pawn) override;
    void OnInteractionStay(Ref<Pawn> pawn) override;
    void OnInteractionExit(Ref<Pawn> pawn) override;

    /// From now on it no longer turns.
    void Unlock() { _unlocked = true; }
    /// One physics step of pushing; `direction` is 1 or -1.
    void Push(int direction);
    /// Ends a push, after which the mechanism may swing back.
    void LetGo();

    /// While any handle of the group swings back, when nobody can push.
    bool Returning() const;
    Ref<Transform> HandleCenterPoint() const { return handleCenterPoint; }
    Ref<Collider> InteractableCollider() const { return interactableCollider; }
    /// How near to the handle's centre a character must be.
    float DistanceError() const { return distanceError; }

    void Describe(Fields& fields) override;

private:
    void SetupCollider();
    void CacheInteractColliderSizes();
    void SetColliderSize(float radius);
    int GetRotateDirection(const Pawn& pawn) const;
    float Yaw() const;
    /// Turns the mechanism as far as so many seconds of pushing do.
    void Turn(int direction, float seconds);
    void AddAngle(float angle);
    float GetTotalAngle() const;
    void ResetAngles();
    void StopWaiting();
    Routine RotateBackAfterDelay();
    Routine RotateBack();

    Ref<Transform> rotateObject;
    Ref<Transform> handleCenterPoint;
    bool scaleInteractColliderOnEnter = true;
    Ref<Collider> interactableCollider;
    float rotatePower = 25;          ///< Degrees a second.
    Optional<RangeF> clamp;          ///< Of the local yaw, within 0 to 360.
    float movementReduction = 0.1f;  ///< The speed factor of the character that pushes.
    float distanceError = 0.6f;
    Optional<Vector3> unlockedRotation;
    std::vector<RotateData> additionalRotateObjects;
    std::vector<Ref<RotatableHandle>> rotatableHandles;  ///< The group; the handle adds itself.
    bool returnToDefault = false;
    float delayBeforeReturnToDefault = 0;  ///< Seconds of game time.
    Ref<MotorSound> sound;

    bool _unlocked = false;
    float _startY = 0;
    float _angle = 0;            ///< Of the running push.
    std::vector<float> _angles;  ///< Of the group's past pushes.
    float _activeColliderSize = 0;
    float _inactiveColliderSize = 0;
    RoutineToken _waitRoutine;
    RoutineToken _rotateRoutine;
};
