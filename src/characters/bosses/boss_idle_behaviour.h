#pragma once

#include "characters/behaviours/idle_behaviour.h"

class Boss;

/// The idle state of a boss: it waits while dizzy, and answers targets with the boss approach.
class BossIdleBehaviour : public IdleBehaviour {
public:
    explicit BossIdleBehaviour(float idleTime = 0, bool resetMovementSpeed = true)
        : IdleBehaviour(idleTime, resetMovementSpeed) {}

    std::string_view Name() const override { return "BossIdleBehaviour"; }
    void Initialize(Ref<NPC> npc) override;
    void OnLateStep(float deltaTime) override;

protected:
    void ApproachEnemy(Ref<Pawn> enemy) override;
    void OnApproachComplete() override;

private:
    Ref<Boss> _boss;
};
