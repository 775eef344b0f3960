#pragma once

#include "characters/behaviours/npc_behaviour.h"
#include "characters/combat/attack_type.h"

class Boss;

/// A boss's melee: it stands in reach and swings, and gives way as soon as its special attack is ready.
class BossAttackBehaviour : public NPCBehaviour {
public:
    explicit BossAttackBehaviour(Ref<Pawn> target);

    std::string_view Name() const override { return "BossAttackBehaviour"; }
    void Teardown() override;
    void Initialize(Ref<NPC> npc) override;
    void OnLateStep(float deltaTime) override;
    void ResetBehaviour(AttackType attackType);

private:
    void SetIdleBehaviour();

    Ref<Pawn> _targetPawn;
    Ref<Transform> _targetTransform;
    Ref<Boss> _boss;
    Ref<Pawn> _deathFollowed;  ///< The character whose death this state listens to.
};
