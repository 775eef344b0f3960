#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "foundation/processes/process_handle.h"
#include "foundation/utilities/optional.h"
#include "shell/pools/effect_manager.h"
#include "world/level/level_element.h"
#include "world/level/level_surface_type.h"

class MovableObjectUI;
class PhysicsObject;
class Rigidbody;

/// A loose object that the player lifts, carries on springs above the head and puts down again.
class MovableObject : public LevelElement,
                      public ILateStep,
                      public IFixedStep,
                      public IInteractable,
                      public ISavableElement {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    int ExecutionOrder() const override { return 1; }
    int ElementIndex() const override { return elementIndex; }
    void SetElementIndex(int index) override { elementIndex = index; }
    void OnLateStep(float deltaTime, bool force) override;
    void OnFixedStep(float fixedDeltaTime, bool force) override;

    void OnInteractionEnter(Ref<Pawn> pawn) override;
    void OnInteractionStay(Ref<Pawn> pawn) override;
    void OnInteractionExit(Ref<Pawn> pawn) override;
    void ToggleInteractionState(bool enable, bool force);

    void Pickup(Ref<Pawn> pawn);
    /// `sync` tells the carrier; a carrier that drops the object itself passes false.
    void Drop(bool sync, bool disableInteraction, bool throwObject);
    void Appear();
    void Disappear();
    /// Holds the drop button back for another half second.
    void ResetIdleTime();
    void SetSurfaceType(LevelSurfaceType surfaceType) { _surfaceType = surfaceType; }

    /// Carried, or being lifted.
    bool Active() const { return _active; }
    /// Carried, and following the carrier.
    bool Moving() const { return _moving; }
    Ref<PhysicsObject> GetPhysicsObject() const { return physicsObject; }
    Ref<SceneObject> Graphics() const { return graphics; }
    /// As last written to the save.
    Vector3 PreviousPosition() const { return _previousPosition; }
    void SetPreviousPosition(Vector3 position) { _previousPosition = position; }

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    void Teardown() override;
    void OnCollisionEnter(const Collision& collision) override;

    void RestorePose();
    Routine Lift(Ref<Pawn> pawn);
    Vector3 CarryPoint() const;
    void PlaceBillboard();
    void RaiseCarryEvent(const SceneEvent<>& event, std::string_view name) const;

    int elementIndex = 0;
    Ref<MovableObjectUI> ui;
    Ref<Transform> billboard;
    Ref<PhysicsObject> physicsObject;
    Ref<SceneObject> graphics;
    Ref<Collider> interactionInactiveCollider;
    Ref<Collider> interactionActiveCollider;
    float offset = 1;  ///< Above the carrier's head.
    float billboardOffset = 3.5f;
    float rotationSpeed = 80;
    float rotationDamping = 6;
    float movementSpeed = 100;
    float movementDamping = 10;
    float dropForceUp = 1;
    float dropForceForward = 1;
    Curve pickupAnimationCurve;  ///< Extra height, by the progress of the lift.
    Optional<std::vector<Effect>> disappearEffects;
    SceneEvent<> pickUpEvent;
    SceneEvent<> dropEvent;

    Ref<Pawn> _pawn;
    Ref<Transform> _targetPoint;
    Ref<Rigidbody> _rigidbody;
    LevelSurfaceType _surfaceType = LevelSurfaceType::Sphere;
    bool _visible = true;
    bool _interactionStateEnabled = false;
    bool _active = false;
    bool _moving = false;
    float _idleTime = 0;  ///< The game time from which the carrier counts as standing still.
    Vector3 _previousPosition;
    ProcessHandle _pickupProcess{"MovableObject/Pickup"};
};
