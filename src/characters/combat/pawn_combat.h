#pragma once

#include "characters/equipment/equipment_types.h"
#include "characters/pawn/pawn_component.h"

namespace Interfaces {
class IAttackable;
}

/// The blows that a character deals and takes.
class PawnCombat : public PawnComponent {
public:
    static constexpr int STUN_ANIMATION_ID = 420;

    void OnUpdate(float deltaTime) override;

    /// Knocks a character back and deals this character's damage.
    void Attack(Ref<Interfaces::IAttackable> target, AttackType attackType);
    void HandleKnockback(Ref<Pawn> targetPawn);
    /// The character may be dead and back in its pool when this returns. The dead take no damage.
    void Damage(float damage, AttackType attackType, Ref<Pawn> attacker);
    void Kill(AttackType attackType, Ref<Pawn> attacker);

    /// The combat window, in game time.
    void ActivateCombat(float duration);
    void DeactivateCombat() { _active = false; }
    bool Active() const { return _active; }
    float StartTime() const { return _startTime; }
    float EntTime() const { return _entTime; }

    /// Seconds until the next swing of a sword, and of an axe or pickaxe; both run on below 0.
    float AttackCooldown() const { return _attackCooldown; }
    void SetAttackCooldown(float seconds) { _attackCooldown = seconds; }
    float GatherCooldown() const { return _gatherCooldown; }
    void SetGatherCooldown(float seconds) { _gatherCooldown = seconds; }
    bool AttackHasCooldown(ToolType toolType) const;

    void Describe(Fields& fields) override;

    SceneEvent<Ref<Pawn>> OnDamaged;  ///< With the attacker, who may be absent.

private:
    /// For content: a melee hit by nobody.
    void TakeBlow(float damage) { Damage(damage, AttackType::Melee, nullptr); }
    float AttackDamage(Ref<Pawn> targetPawn) const;
    bool Invincible() const;
    void ApplySpikedArmorEffect(float damage, Ref<Pawn> attacker);
    void Flinch();
    void ShowDamageNumber(int amount);

    bool _active = false;
    float _startTime = 0;       ///< Seconds of game time.
    float _entTime = 0;         ///< Seconds of game time.
    float _attackCooldown = 0;  ///< Seconds of game time left.
    float _gatherCooldown = 0;  ///< Seconds of game time left.
};
