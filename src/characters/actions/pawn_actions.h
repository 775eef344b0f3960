#pragma once

#include "characters/pawn/pawn_component.h"
#include "engine/core/enum.h"

class IInteractable;

/// What a character does with its hands: its interactions, and the timed actions that its animator plays.
class PawnActions : public PawnComponent {
public:
    NESTED_ENUM(State, Idle, UsingTool, Stunned);

    void Initialize(Ref<Pawn> pawn) override;
    void OnActivated() override;
    void OnDeath(AttackType attackType, Ref<Pawn> killer) override { Reset(); }
    void Reset();

    /// Refused while another action runs. `animationId` goes to the animator's "ActionType".
    virtual void ExecuteAction(State newState, float actionCooldown = 0, int animationId = 0,
                               float autoFinishAfter = 0);
    /// Frees the actions at once, and goes idle in the next physics step unless a new action has begun.
    virtual void FinishCurrentAction();
    State CurrentState() const { return _state; }
    void SetCurrentState(State state) { _state = state; }
    bool ActionAvailable() const { return _actionAvailable; }
    void EnableActions(bool enable) { _actionAvailable = enable; }

    /// Only ever extends the wait.
    void SetActionCooldown(float cooldown);
    void ClearActionCooldown() { _actionAvailableTime = 0; }

    /// One tick of an interaction: enter the first time, then stay.
    virtual void Interact(Ref<IInteractable> interactable);
    virtual void ClearInteractions();
    const std::vector<Ref<IInteractable>>& Interactions() const { return _interactions; }

    void Describe(Fields& fields) override;

protected:
    State _state = State::Idle;
    bool _actionAvailable = true;
    float _actionAvailableTime = 0;  ///< No action is to start before this game time.
    std::vector<Ref<IInteractable>> _interactions;

private:
    Routine FinishAfter(float seconds, State state);
    Routine Finish();
    Routine Holster();
};
