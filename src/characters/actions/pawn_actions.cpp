/*
 * Runs the state machine of a pawn's hands and keeps the list of its current interactions.
 * ExecuteAction enters a state, FinishCurrentAction frees the actions, and the Finish routine goes
 * idle a physics step later and then puts the tool away. The routines test the state again after
 * their waits, because a new action or a death may have come in between.
 */
#include "characters/actions/pawn_actions.h"

#include "characters/attributes/pawn_attributes.h"
#include "characters/config/pawn_data.h"
#include "characters/equipment/tool.h"
#include "characters/inventory/pawn_inventory.h"
#include "characters/pawn/pawn.h"
#include "characters/pawn/pawn_state.h"
#include "characters/skin/pawn_skin.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/utilities/collection_ext.h"
#include "shell/repositories/tool_repository.h"

REGISTER_COMPONENT(PawnActions);

void PawnActions::Describe(Fields& fields) {
    fields.Inspect("state", _state);
    fields.Inspect("actionAvailable", _actionAvailable);
}

void PawnActions::Initialize(Ref<Pawn> pawn) {
    PawnComponent::Initialize(pawn);
    Reset();
}

void PawnActions::OnActivated() {
    // Activation can come before Initialize has supplied the pawn that the calls below work on.
    if (!_pawn) return;
    ClearInteractions();
    ExecuteAction(State::Idle);
}

void PawnActions::Reset() {
    ClearInteractions();
    ExecuteAction(State::Idle);
    _actionAvailable = true;
}

void PawnActions::SetActionCooldown(float cooldown) {
    // The later end wins. If actions are free at 12 and a cooldown of 1 is set at 10, the time
    // stays 12. Zero or a negative cooldown changes nothing.
    if (cooldown > 0) _actionAvailableTime = std::max(_actionAvailableTime, Time::Now() + cooldown);
}

void PawnActions::ExecuteAction(State newState, float actionCooldown, int animationId, float autoFinishAfter) {
    // FinishCurrentAction sets the flag before Finish asks for Idle, and that is what lets the
    // request pass this test.
    if (!_actionAvailable && _state != State::Idle) return;
    _state = newState;
    _actionAvailable = newState == State::Idle;
    SetActionCooldown(actionCooldown);

    if (_pawn->SkinSet()) {
        const Ref<Animator> animator = _pawn->Skin()->GetAnimator();
        animator->SetInteger(AnimHash::ACTION_TYPE, animationId);
        if (newState == State::UsingTool) {
            animator->SetSpeed(_pawn->Attributes()->GetAnimationSpeed());
        } else if (_pawn->ToolInHand()) {
            animator->SetSpeed(1);
        }
    }
    if (autoFinishAfter > 0 && ActiveInHierarchy()) StartRoutine(FinishAfter(autoFinishAfter, newState));
}

Routine PawnActions::FinishAfter(float seconds, State state) {
    co_yield Wait::Seconds(seconds);
    // The action may have been replaced during the wait. The timer of a stun must not end a tool
    // use that followed it.
    if (_state == state && _pawn->Alive()) FinishCurrentAction();
}

void PawnActions::FinishCurrentAction() {
    _actionAvailable = true;
    if (ActiveInHierarchy()) StartRoutine(Finish());
}

Routine PawnActions::Finish() {
    co_yield Wait::PhysicsStep();
    // A cleared flag means that a new action has begun since, and going idle would cut it off.
    if (!_actionAvailable || !_pawn) co_return;
    ExecuteAction(State::Idle);
    co_yield Holster();
}

Routine PawnActions::Holster() {
    const Ref<Tool> tool = _pawn->ToolInHand();
    if (!tool) co_return;
    tool->ToggleTrails(false, false);
    if (const float delay = tool->Entity()->holsterDelay.GetRandom(); delay > 0) co_yield Wait::Seconds(delay);

    // Checked after the delay, in which the pawn may have died or started to use the tool again.
    if (!_pawn->Alive() || !PawnData()->toolHolsterEnabled || _state != State::Idle) co_return;
    _pawn->Inventory()->EquipTool(ToolType::None);
}

void PawnActions::Interact(Ref<IInteractable> interactable) {
    if (_pawn->State()->Frozen() || !_actionAvailable || !_pawn->Alive()) return;
    if (CollectionExt::Contains(_interactions, interactable)) return interactable->OnInteractionStay(_pawn);
    // Recorded before the enter call, so that a nested Interact with the same object counts as a
    // stay.
    _interactions.push_back(interactable);
    interactable->OnInteractionEnter(_pawn);
}

void PawnActions::ClearInteractions() {
    // Taken off first, since an exit may come back here.
    const std::vector<Ref<IInteractable>> ended = std::exchange(_interactions, {});
    // Exits run in the reverse order of the entries, and references that have become empty are
    // skipped.
    for (auto interactable = ended.rbegin(); interactable != ended.rend(); ++interactable) {
        if (*interactable) (*interactable)->OnInteractionExit(_pawn);
    }
}
