#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "foundation/processes/process_handle.h"
#include "progression/prestige/hub_type.h"
#include "world/level/level_element.h"

class Canvas;
class Collider;
class Text;

/// The world label of a locked room: its name and the prestige level that opens it, scaled in while a character
/// stands near.
class LockedUI : public Component {
public:
    static constexpr float TOGGLE_DURATION = 0.3f;  ///< Seconds of game time.

    void Initialize();
    void Setup(HubType type);
    void Show() { ToggleButtons(true, false); }
    void Hide() { ToggleButtons(false, false); }
    /// `force` changes nothing: every call restarts the scale from the other end.
    void ToggleButtons(bool enable, bool force);

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnDeactivated() override;

    Ref<Canvas> canvas;
    Ref<Transform> content;
    Ref<Text> roomTitle;
    Ref<Text> unlockLevelLabel;
    Curve animationCurve;
    bool initialized = false;

    ProcessManagement::ProcessHandle _toggleButtonsProcess{"LockedUI/Toggle Buttons"};
};

/// Stands in front of a room that the prestige level opens. While the level is too low it switches the room's
/// colliders off and shows its label; once the level is reached it frees them and removes itself for the rest of the
/// level's life.
class InteractableLocked : public LevelElement, public IInteractable, public ILateStep {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    bool CheckUnlockedState() const;
    void Unlock();
    void ToggleLockedObjects(bool enable);
    void PrestigeLevelChanged();

    void OnInteractionEnter(Ref<Pawn> pawn) override;
    void OnInteractionStay(Ref<Pawn> pawn) override {}
    void OnInteractionExit(Ref<Pawn> pawn) override;
    void OnLateStep(float deltaTime, bool force) override;

    HubType Type() const { return type; }

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;

    HubType type = HubType::Tavern;
    Ref<Transform> billboard;  ///< Optional.
    Ref<LockedUI> lockedUI;
    std::vector<Ref<Collider>> disableCollidersWhenLocked;
    Ref<Collider> interactionInactiveCollider;
    Ref<Collider> interactionActiveCollider;
};
