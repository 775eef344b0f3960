#pragma once

#include "characters/behaviours/npc_behaviour.h"
#include "characters/combat/attack_type.h"

/// Stands in reach of its target and lets the character's actions swing; follows when the target steps back.
class AttackBehaviour : public NPCBehaviour {
public:
    explicit AttackBehaviour(Ref<Pawn> target);

    std::string_view Name() const override { return "AttackBehaviour"; }
    void Teardown() override;
    void Initialize(Ref<NPC> npc) override;
    void OnLateStep(float deltaTime) override;

    void SetIdleBehaviour();
    void OnTargetDeath(AttackType attackType);

private:
    Ref<Pawn> _targetPawn;
    Ref<Transform> _targetTransform;
    Ref<Pawn> _deathFollowed;  ///< The first target, whose death event this state listens to.
};
