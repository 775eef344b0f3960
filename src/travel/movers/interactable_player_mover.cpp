/*
 * Carries the player along the waypoints while his actions and controls are switched off.
 * Entering, or staying long enough, takes the pawn and runs MoveSequence, which steps one ArcLeg
 * after another and then releases him. The static _moving flag is shared by all movers and blocks
 * new trips until the current one ends; deactivation stops the processes and gives the pawn back.
 */
#include "travel/movers/interactable_player_mover.h"

#include "audio_input/controls/controls_manager.h"
#include "characters/actions/pawn_actions.h"
#include "characters/player/player.h"
#include "characters/skin/pawn_skin.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/transform.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/processes/routine_ext.h"
#include "travel/movers/arc_leg.h"
#include "world/planet/planet.h"

REGISTER_COMPONENT(InteractablePlayerMover);

void InteractablePlayerMover::Describe(Fields& fields) {
    fields("moveSpeed", moveSpeed);
    fields("delayBeforeGoBack", delayBeforeGoBack);
    fields("wayPoints", wayPoints);
    fields("onMovementStarted", onMovementStarted);
    fields("onMovementCompleted", onMovementCompleted);
}

void InteractablePlayerMover::OnInteractionEnter(Ref<Pawn> pawn) {
    _stayTime = 0;
    if (_moving || !pawn.Is<Player>()) return;
    _moving = true;
    TakePawn(pawn);
    _moveProcess.Run(MoveSequence());
}

void InteractablePlayerMover::OnInteractionStay(Ref<Pawn> pawn) {
    if (_moving) return;
    _stayTime += Time::Delta();
    // Enter resets _stayTime, so a player who remains waits the full delay again after the next
    // trip.
    if (_stayTime >= delayBeforeGoBack) OnInteractionEnter(pawn);
}

void InteractablePlayerMover::TakePawn(Ref<Pawn> pawn) {
    _pawn = pawn;
    pawn->Actions()->EnableActions(false);
    pawn->Skin()->GetAnimator()->SetBool(AnimHash::FLAILING, true);
    ControlsManager::I->Toggle(false);
    pawn->Drop(true);
}

void InteractablePlayerMover::ReleasePawn() {
    // Emptying _pawn first makes a second call do nothing, as when the mover is deactivated after
    // a finished trip.
    const Ref<Pawn> pawn = std::exchange(_pawn, nullptr);
    if (!pawn) return;
    if (pawn->Alive() && pawn->SkinSet()) pawn->Skin()->GetAnimator()->SetBool(AnimHash::FLAILING, false);
    pawn->Actions()->EnableActions(true);
    if (ControlsManager::I) ControlsManager::I->Toggle(true);
}

Routine InteractablePlayerMover::MoveSequence() {
    const Vector3 centre = _pawn->GetPlanet()->GetTransform()->Position();
    if (onMovementStarted.Enabled()) {
        const Action<> raise{this, [this] { onMovementStarted.Value().action.Raise(); }};
        // Runs as its own process so that the event's delay does not hold up the movement.
        _startMoveEventInvokeProcess.Run(RoutineExt::DelayedAction(raise, onMovementStarted.Value().eventDelay));
    }
    // Four waypoints make three legs; with fewer than two the loop is skipped and the pawn is
    // released straight away.
    const int legCount = static_cast<int>(wayPoints.size()) - 1;
    for (int i = 1; i <= legCount; ++i) {
        ArcLeg leg(centre, wayPoints[i - 1]->Position(), wayPoints[i]->Position(), i, legCount, moveSpeed);
        while (!leg.Finished()) {
            _pawn->GetTransform()->SetPosition(leg.Advance(Time::Delta()));
            co_yield Wait::NextFrame();
        }
        if (onMovementCompleted.Enabled()) onMovementCompleted.Value().Raise(this);
    }
    ReleasePawn();
    // _moving stays set for one more frame after the release, so no mover can take the player
    // again in that same frame.
    co_yield Wait::NextFrame();
    ResetValue();
}

void InteractablePlayerMover::KillProcesses() {
    ResetValue();
    // The routine must stop before ReleasePawn empties _pawn, which it dereferences every frame.
    _moveProcess.Kill();
    _startMoveEventInvokeProcess.Kill();
    ReleasePawn();
}
