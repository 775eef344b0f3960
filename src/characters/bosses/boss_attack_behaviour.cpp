/*
 * Holds a boss at its target in melee and leaves as soon as a condition fails. Each late step
 * first checks that both are alive, that the special attack is not ready and that home is near
 * enough, and goes idle otherwise. Only then does it compare the reach, returning to the chase
 * when the target is too far, and at last stand still or close in.
 */
#include "characters/bosses/boss_attack_behaviour.h"

#include <algorithm>

#include "characters/actions/pawn_actions.h"
#include "characters/attributes/pawn_attributes.h"
#include "characters/bosses/boss.h"
#include "characters/bosses/boss_approach_behaviour.h"
#include "characters/bosses/boss_idle_behaviour.h"
#include "characters/npc/npc_data.h"
#include "engine/core/log.h"
#include "engine/scene/transform.h"

// `target` must not be null: its transform is read and its death event joined here, before
// Initialize runs.
BossAttackBehaviour::BossAttackBehaviour(Ref<Pawn> target)
    : _targetPawn(target), _targetTransform(target->GetTransform()), _deathFollowed(target) {
    target->OnDeathEvent.Add(this, &BossAttackBehaviour::ResetBehaviour);
}

void BossAttackBehaviour::Initialize(Ref<NPC> npc) {
    NPCBehaviour::Initialize(npc);
    _boss = npc.As<Boss>();
    if (!_boss)
        Log::Error("Couldn't cast NPC to boss in BossAttackBehaviour. Exception: " + npc->Name() + " is no Boss");
    ClearToolInterruption(false);
}

void BossAttackBehaviour::Teardown() {
    // The first target, even when a distraction has changed the one in sight since.
    if (_deathFollowed) _deathFollowed->OnDeathEvent.Remove(this, &BossAttackBehaviour::ResetBehaviour);
}

void BossAttackBehaviour::OnLateStep(float deltaTime) {
    if (!_boss) return;
    if (!_boss->Alive() || !_targetPawn || !_targetPawn->Alive() || !_targetTransform ||
        _boss->IsSpecialAttackAvailable()) {
        SetIdleBehaviour();
        return;
    }
    if (BeyondHomeMaximum()) {
        SetIdleBehaviour();
        return;
    }
    const Vector3 targetPosition = _targetTransform->Position();
    const float distanceSqr = PlanarDistanceSqr(targetPosition);
    const float attackRange = _npc->Attributes()->AttackRange().Value();
    // The chase hands over at the exact range and this state lets go slightly beyond it. With a
    // range of 2 that is 4 against 4.01, which keeps the two from alternating at the edge.
    if (distanceSqr > attackRange * attackRange + 0.01f) {
        _npc->SetBehaviour<BossApproachBehaviour>(_targetPawn);
        return;
    }
    if (TargetInLineOfAttack(_targetPawn)) {
        _npc->SetMoveSpeed(0);
        return;
    }
    // Closer than about 0.32 units the boss stops instead of pushing into its target.
    if (distanceSqr < 0.1f) {
        _npc->SetMoveSpeed(0);
    } else if (!BehaviourData().moveWhileAttacking &&
               _npc->Actions()->CurrentState() == PawnActions::State::UsingTool) {
        _npc->SetMoveSpeed(0);
    } else {
        // The stored speed may climb past 1, so the value passed on is clamped. The branches that
        // set it to 0 make the ramp start over.
        _npc->SetMoveSpeed(_npc->MoveSpeed() + Data().moveAcceleration * deltaTime);
        _npc->Movement()->MoveToPoint(targetPosition, std::clamp(_npc->MoveSpeed(), 0.0f, 1.0f), false);
    }
}

void BossAttackBehaviour::ResetBehaviour(AttackType attackType) {
    SetIdleBehaviour();
}

void BossAttackBehaviour::SetIdleBehaviour() {
    _npc->SetBehaviour<BossIdleBehaviour>(0.0f, true);
}
