#pragma once

#include "engine/core/scene_event.h"
#include "foundation/utilities/optional.h"
#include "world/level/level_element.h"

class Animator;
class Collider;
class Construction;
class LevelRecord;
class PortalUI;
struct LevelEntity;

/// Takes the player to another level, or restarts this one. He walks into it, or presses its label's button.
class BasePortal : public LevelElement, public ILateStep, public IInteractable {
public:
    /// Squared distances from the portal: entry fires within the first and is armed again beyond the second.
    struct TeleportDistances {
        float enter;
        float exit;
    };

    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void OnLateStep(float deltaTime, bool force) override;
    void OnInteractionEnter(Ref<Pawn> pawn) override;
    void OnInteractionStay(Ref<Pawn> pawn) override;
    void OnInteractionExit(Ref<Pawn> pawn) override;

    /// Starts a use, with or without a character that walks in. Ignored while one is under way.
    void Teleport(Ref<Pawn> pawn = nullptr);
    /// Ends a use that did not change the level.
    void Exit();
    /// Makes the portal usable and unlocks its destination.
    void Activate();
    void UnlockLevel();
    void ToggleInteractionState(bool enable, bool force = false);

    /// Of the destination; empty without one.
    std::string LevelId() const;
    bool Active() const { return _active; }
    bool InteractionStateEnabled() const { return _interactionStateEnabled; }

    void Describe(Fields& fields) override;

protected:
    void Teardown() override;
    virtual Routine TeleportActivationSequence();
    virtual void InitializeInteractionColliders();
    virtual TeleportDistances GetTeleportDistanceSqr() const;

    // The steps of a use
    void BeginTeleport();
    /// With `cutShort`, the points that are left are skipped once the character is near the last.
    Routine WalkIn(bool cutShort);
    void PlayOpening();
    void Travel(const std::string& levelKey);

    bool InChallengeLevel() const;
    static bool HomeTutorialRunning();
    bool ManualPortal() const { return manualPortal; }

    Asset<LevelRecord> levelRecord;
    Optional<int> targetSpawnPointIndex;
    Ref<Pawn> _pawn;

private:
    void FollowConstruction();
    void TakePawn();
    void ReleasePawn();
    void TogglePawnColliders(bool enable);
    void TeleportWithoutPawn() { Teleport(); }

    bool restartPortal = false;
    float forceTeleportDistEnterSqr = 3;
    float forceTeleportDistExitSqr = 5;
    float teleportDelay = 1;  ///< Seconds of game time before the level changes.
    bool playPawnTeleportAnimation = false;
    bool disablePawnColliders = false;  ///< And the gravity, so that the character can walk into something solid.
    bool autoEnter = true;
    bool manualPortal = false;
    bool portalSound = true;
    Optional<Ref<PortalUI>> ui;
    Optional<Ref<Construction>> connectedConstruction;
    Optional<Ref<Transform>> billboard;
    bool billboardLookAt = true;
    Optional<Ref<SceneObject>> interactable;
    Ref<Collider> interactionInactiveCollider;
    Ref<Collider> interactionActiveCollider;
    Ref<Animator> animator;
    float pathMoveSpeedMultiplier = 1;
    std::vector<Ref<Transform>> pathPoints;
    SceneEvent<> onTeleportStarted;

    Shared<LevelEntity> _levelEntity;
    bool _active = false;
    bool _interactionStateEnabled = false;
    bool _forced = false;     ///< Automatic entry is disarmed until the character has moved away.
    bool _activated = false;  ///< A use is under way, or the screen that it opened is still up.
    std::optional<float> _suspendedGravity;
};
