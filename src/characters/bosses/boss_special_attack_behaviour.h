#pragma once

#include "characters/behaviours/npc_behaviour.h"
#include "characters/combat/attack_type.h"

class Boss;
namespace Pawns {
struct ToolSwitchEventArgs;
}

/// The frame of a boss's special attack, whose timing follows its clip through `Boss::SpecialAttackRunning`.
class BossSpecialAttackBehaviour : public NPCBehaviour {
public:
    explicit BossSpecialAttackBehaviour(Ref<Pawn> target) : targetPawn(target) {}

    void Teardown() override;
    void Initialize(Ref<NPC> npc) override;
    void OnLateStep(float deltaTime) override;

    /// An attack prepared without a target, on a path walk, takes the one that the approach found since.
    void SetTarget(Ref<Pawn> target) { targetPawn = target; }
    Ref<Pawn> Target() const { return targetPawn; }
    void Setup();
    void ResetBehaviour(AttackType attackType = AttackType::None);
    void SetStunned();
    void HandleKnockback();

protected:
    virtual void AttackLogic(float deltaTime) {}
    /// Hits every living character of another gang in the sphere.
    void Hits(const Vector3& centre, float radius);
    /// Towards the target over the ground, in the boss's own frame.
    Vector3 TurnTowardsTarget();
    bool Running() const;
    void SetSpecial(bool value) const;

    Ref<Boss> bossEnemy;
    Ref<Pawn> targetPawn;
    float damage = 0;
    float timeToEnd = 0;    ///< Seconds of game time.
    float nextDmgTime = 0;  ///< Seconds of game time.

private:
    void ToolSwitched(Pawns::ToolSwitchEventArgs args);
};

/// Spins towards the target and hurts all around, until its duration is over.
class BossSpinAttackBehaviour : public BossSpecialAttackBehaviour {
public:
    using BossSpecialAttackBehaviour::BossSpecialAttackBehaviour;
    std::string_view Name() const override { return "BossSpinAttackBehaviour"; }

protected:
    void AttackLogic(float deltaTime) override;
};

/// Turns to the target and lands one blow in front of it.
class BossSmashAttackBehaviour : public BossSpecialAttackBehaviour {
public:
    static constexpr int HITS_MAX = 20;

    using BossSpecialAttackBehaviour::BossSpecialAttackBehaviour;
    std::string_view Name() const override { return "BossSmashAttackBehaviour"; }
    void Initialize(Ref<NPC> npc) override;
    void OnLateStep(float deltaTime) override;

protected:
    void AttackLogic(float deltaTime) override;

private:
    float _nextDamageTime = 0;  ///< A countdown, in seconds.
};

/// Aims, then runs straight ahead until it meets a boss wall.
class BossChargeAttackBehaviour : public BossSpecialAttackBehaviour {
public:
    using BossSpecialAttackBehaviour::BossSpecialAttackBehaviour;
    std::string_view Name() const override { return "BossChargeAttackBehaviour"; }
    void OnLateStep(float deltaTime) override;

protected:
    void AttackLogic(float deltaTime) override;

private:
    void ChargeForward();

    Vector3 _chargeDirection;  ///< In the boss's own frame.
};

/// Aims while its clip, which carries the beam, plays once.
class BossLaserBehaviour : public BossSpecialAttackBehaviour {
public:
    using BossSpecialAttackBehaviour::BossSpecialAttackBehaviour;
    std::string_view Name() const override { return "BossLaserBehaviour"; }
    void OnLateStep(float deltaTime) override;

protected:
    void AttackLogic(float deltaTime) override;

private:
    bool _specialAttackStarted = false;
};
