/*
 * Keeps a character at striking distance: in late steps it stands still, closes in, or hands over
 * to another state, while the swing itself is not started here. A target out of range leads back
 * to the approach state, which returns here once it is in reach. An invalid target or too great a
 * distance from home leads to idle, as does the death event subscribed to in the constructor.
 */
#include "characters/behaviours/attack_behaviour.h"

#include "characters/actions/pawn_actions.h"
#include "characters/attributes/pawn_attributes.h"
#include "characters/behaviours/approach_behaviour.h"
#include "characters/behaviours/idle_behaviour.h"
#include "characters/npc/npc.h"
#include "characters/npc/npc_data.h"
#include "characters/pawn/pawn_state.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

AttackBehaviour::AttackBehaviour(Ref<Pawn> target)
    : _targetPawn(target), _targetTransform(target->GetTransform()), _deathFollowed(target) {
    target->OnDeathEvent.Add(this, &AttackBehaviour::OnTargetDeath);
}

void AttackBehaviour::Initialize(Ref<NPC> npc) {
    NPCBehaviour::Initialize(npc);
    ListenToDamage();
    ClearToolInterruption(false);
}

void AttackBehaviour::Teardown() {
    if (_deathFollowed) _deathFollowed->OnDeathEvent.Remove(this, &AttackBehaviour::OnTargetDeath);
    StopListeningToDamage();
}

void AttackBehaviour::OnLateStep(float deltaTime) {
    // The null checks stand before the calls on the target, and the transform is checked before
    // its position is read below.
    if (!_npc->Alive() || !_targetPawn || !_targetPawn->Alive() || _targetPawn->State()->Teleporting() ||
        !_targetTransform || BeyondHomeMaximum()) {
        SetIdleBehaviour();
        return;
    }

    const float distanceSqr = PlanarDistanceSqr(_targetTransform->Position());
    const float attackRange = _npc->Attributes()->AttackRange().Value();
    // The approach state hands over at the plain squared range, so the extra 0.01 keeps the two
    // from alternating at the edge: with a range of 1 the attack starts at 1 and is given up above
    // 1.01.
    if (distanceSqr > attackRange * attackRange + 0.01f) {
        _npc->SetBehaviour<ApproachBehaviour>(_targetPawn);
        return;
    }
    if (TargetInLineOfAttack(_targetPawn)) {
        _npc->SetMoveSpeed(0);
        return;
    }
    // Out of the line of attack the character closes in, but not when nearly on top of the target
    // (about 0.32 units), nor during a swing unless its kind may move while attacking.
    if (distanceSqr < 0.1f ||
        (!BehaviourData().moveWhileAttacking && _npc->Actions()->CurrentState() == PawnActions::State::UsingTool)) {
        _npc->SetMoveSpeed(0);
        return;
    }
    WalkTowards(_targetTransform->Position(), deltaTime);
}

void AttackBehaviour::SetIdleBehaviour() {
    _npc->SetBehaviour<IdleBehaviour>(0.0f, true);
}

void AttackBehaviour::OnTargetDeath(AttackType attackType) {
    SetIdleBehaviour();
}
