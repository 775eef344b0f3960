#pragma once

#include "audio_input/sound/sound_manager.h"
#include "engine/math/quaternion.h"
#include "foundation/utilities/optional.h"
#include "world/level/level_element.h"

class Collider;
class VehicleTravelData;
class VehicleUI;

/// A boat that sails between two shores for a fare, with whoever stands on its deck.
class Vehicle : public LevelElement, public ILateStep, public IInteractable {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void OnLateStep(float deltaTime, bool force) override;
    void OnInteractionEnter(Ref<Pawn> pawn) override { ToggleBoarding(true); }
    void OnInteractionStay(Ref<Pawn> pawn) override {}
    void OnInteractionExit(Ref<Pawn> pawn) override { ToggleBoarding(false); }

    /// Takes the fare and sails to the other shore.
    void Move();
    /// Puts the boat at the shore on which the player comes back to life.
    void ResetToShipOnDeath();

    const Asset<VehicleTravelData>& TravelData() const { return travelData; }
    SoundManager::VehicleSoundType SoundType() const { return soundType; }

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    void Teardown() override;
    void ToggleBoarding(bool enable);
    void MoorAtSpawnShore();
    void PayFare() const;
    std::vector<Ref<Transform>> Route() const;
    Routine MoveSequence(std::vector<Ref<Transform>> points);
    void SteerTo(Vector3 position, Vector3 planetCentre);

    bool resetOnOnPlayerDeath = true;
    float moveSpeed = 5;      ///< Units a second.
    float rotationSpeed = 5;  ///< Degrees a frame.
    Asset<VehicleTravelData> travelData;
    std::vector<int> secondContinentSpawnIndexes;  ///< The level's spawn points on the far shore.
    SoundManager::VehicleSoundType soundType = SoundManager::VehicleSoundType::Ship;
    std::vector<Ref<Transform>> wayPoints;                ///< The last is the far berth.
    Optional<std::vector<Ref<Transform>>> backWayPoints;  ///< Without it, the way out reversed.
    Optional<Ref<Transform>> billboard;
    bool billboardLookAt = true;
    Ref<VehicleUI> vehicleUi;
    Ref<SceneObject> interactableObject;
    Ref<Collider> interactionInactiveCollider;
    Ref<Collider> interactionActiveCollider;

    bool _reachedEndDestination = false;
    RoutineToken _moveRoutine;
    Vector3 _initialPosition;
    Quaternion _initialRotation;
};
