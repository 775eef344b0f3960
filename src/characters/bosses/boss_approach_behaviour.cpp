/*
 * Chases a target and decides at each range check whether to give up, walk home, strike or keep
 * following. The limits come before the reach, so a boss too far from home turns back even with
 * its target beside it. TargetReached prefers the special attack that Initialize prepared and
 * otherwise starts the melee, which returns to a new chase when the target slips out of reach.
 */
#include "characters/bosses/boss_approach_behaviour.h"

#include "characters/attributes/pawn_attributes.h"
#include "characters/behaviours/approach_point_behaviour.h"
#include "characters/bosses/boss.h"
#include "characters/bosses/boss_attack_behaviour.h"
#include "characters/bosses/boss_idle_behaviour.h"
#include "characters/bosses/boss_special_attack_behaviour.h"
#include "characters/npc/npc_data.h"
#include "engine/core/log.h"
#include "shell/events/event_manager.h"

void BossApproachBehaviour::Initialize(Ref<NPC> npc) {
    ApproachBehaviour::Initialize(npc);
    _boss = npc.As<Boss>();
    if (!_boss) {
        Log::Error("Couldn't cast NPC to boss in BossApproachBehaviour. Exception: " + npc->Name() + " is no Boss");
        return;
    }
    // Comes after the base Initialize, because the choice reads the kind's data through `_npc`.
    _specialAttackBehaviour = GetSpecialAttackBehaviour();
}

Shared<BossSpecialAttackBehaviour> BossApproachBehaviour::GetSpecialAttackBehaviour() const {
    switch (BehaviourData().specialAttackType) {
        case SpecialAttackType::Spin:
            return Shared<BossSpecialAttackBehaviour>(std::make_shared<BossSpinAttackBehaviour>(targetPawn));
        case SpecialAttackType::Smash:
            return Shared<BossSpecialAttackBehaviour>(std::make_shared<BossSmashAttackBehaviour>(targetPawn));
        case SpecialAttackType::Charge:
            return Shared<BossSpecialAttackBehaviour>(std::make_shared<BossChargeAttackBehaviour>(targetPawn));
        case SpecialAttackType::Laser:
            return Shared<BossSpecialAttackBehaviour>(std::make_shared<BossLaserBehaviour>(targetPawn));
    }
    // Reached only by a value outside the cases above; with no special attack, TargetReached falls
    // back on the melee.
    Log::Warning("Couldn't find special attack behaviour for boss in BossApproachBehaviour.");
    return nullptr;
}

bool BossApproachBehaviour::IsSpecialAttackLaser() const {
    return BehaviourData().specialAttackType == SpecialAttackType::Laser;
}

bool BossApproachBehaviour::IsTargetInSpecialAttackRange(float targetDistanceSqr) const {
    const float range = BehaviourData().specialAttackInteractionRange;
    return targetDistanceSqr <= range * range;
}

// Lets a laser boss strike from its interaction range instead of its attack range. With ranges of
// 8 and 2 and a target 6 away, 36 is within 64 and the laser may start; a boss of another type
// compares 36 with 4 and keeps following.
bool BossApproachBehaviour::CanAttackWithLaser(float targetDistanceSqr) const {
    return IsSpecialAttackLaser() && _boss && _boss->IsSpecialAttackAvailable() &&
           IsTargetInSpecialAttackRange(targetDistanceSqr);
}

void BossApproachBehaviour::TargetRangeCheck(float targetDistanceSqr, float deltaTime) {
    // Without a target character this check does nothing: no limit applies and no attack starts.
    if (!targetPawn) return;
    if (targetDistanceSqr > Data().ChaseDistanceSqr()) {
        SetIdleBehaviour();
        return;
    }
    // A home maximum of 0 means no limit.
    const float homeMaxSqr = Data().HomeDistanceMaxSqr();
    if (homeMaxSqr > 0 && _npc->HomeDistanceSqr() > homeMaxSqr) {
        const Ref<NPC> npc = _npc;
        // The callback runs after this state has been replaced, so it captures a copy of the
        // character reference and not `this`.
        const Action<> arrived{npc, [npc] { npc->SetBehaviour<BossIdleBehaviour>(0.5f, true); }};
        npc->SetBehaviour<ApproachPointBehaviour>(npc->Movement()->SpawnPosition(), false, arrived, Action<>{},
                                                  Data().HomeRangeSqr(), 0.0f);
        return;
    }
    const float attackRange = _npc->Attributes()->AttackRange().Value();
    if (CanAttackWithLaser(targetDistanceSqr) || targetDistanceSqr <= attackRange * attackRange) {
        TargetReached();
        return;
    }
    FollowTarget(deltaTime);
}

void BossApproachBehaviour::TargetReached() {
    if (!_boss) return;
    if (_specialAttackBehaviour && _boss->IsSpecialAttackAvailable()) {
        // The attack was built in Initialize, so it is handed the current target just before it
        // takes over.
        _specialAttackBehaviour->SetTarget(targetPawn);
        _npc->SetBehaviour(_specialAttackBehaviour);
        EventManager::Events.OnBossSpecialAttack.Raise();
        return;
    }
    _npc->SetBehaviour<BossAttackBehaviour>(targetPawn);
}

void BossApproachBehaviour::SetIdleBehaviour() {
    _npc->SetBehaviour<BossIdleBehaviour>(0.0f, true);
}
