#pragma once

#include "characters/behaviours/approach_behaviour.h"

class Boss;
class BossSpecialAttackBehaviour;

/// A boss's chase: it keeps near home and opens with its special attack whenever that is ready.
class BossApproachBehaviour : public ApproachBehaviour {
public:
    explicit BossApproachBehaviour(Ref<Pawn> targetPawn) : ApproachBehaviour(targetPawn) {}
    BossApproachBehaviour(Ref<Transform> targetTransform, Action<> callback)
        : ApproachBehaviour(targetTransform, std::move(callback)) {}
    /// Walks the points of a path, and takes up whoever hits it on the way.
    BossApproachBehaviour(std::vector<Ref<Transform>> path, Action<> callback)
        : ApproachBehaviour(std::move(path), true, std::move(callback)) {}

    std::string_view Name() const override { return "BossApproachBehaviour"; }
    void Initialize(Ref<NPC> npc) override;

    /// A new special attack of the kind's type, or none for an unknown type.
    Shared<BossSpecialAttackBehaviour> GetSpecialAttackBehaviour() const;
    bool CanAttackWithLaser(float targetDistanceSqr) const;
    bool IsSpecialAttackLaser() const;
    bool IsTargetInSpecialAttackRange(float targetDistanceSqr) const;

protected:
    void TargetRangeCheck(float targetDistanceSqr, float deltaTime) override;
    void TargetReached() override;
    void SetIdleBehaviour() override;

private:
    Ref<Boss> _boss;
    Shared<BossSpecialAttackBehaviour> _specialAttackBehaviour;
};
