#pragma once

#include "characters/npc/npc.h"

/// A hostile character with one special attack, which it uses whenever the attack is off cooldown.
class Boss : public Enemy {
public:
    void Initialize(Ref<::Level> level, Action<> onInitialized = {}) override;
    void OnUpdate(float deltaTime, bool force) override;
    void Death(AttackType attackType, Ref<Pawn> killer) override;

    /// The kind's behaviour says it is one.
    bool IsBoss() const;
    bool IsSpecialAttackAvailable() const;
    void SetSpecialOnCooldown();

    bool SpecialAttackOnCooldown() const { return _specialAttackOnCooldown; }
    /// Set and cleared by the special attack's clip.
    bool SpecialAttackRunning() const { return _specialAttackRunning; }
    void SetSpecialAttackRunning(bool running) { _specialAttackRunning = running; }
    bool IsCharging() const { return _isCharging; }
    void SetCharging(bool charging) { _isCharging = charging; }
    bool IsDizzy() const { return _isDizzy; }
    void SetDizzy(bool dizzy) { _isDizzy = dizzy; }
    /// Clears the running, charging and dizzy flags.
    void ClearSpecialState();

    void Describe(Fields& fields) override;

private:
    float _specialAttackResetTime = 0;  ///< Game time.
    bool _specialAttackOnCooldown = true;
    bool _specialAttackRunning = false;
    bool _isCharging = false;
    bool _isDizzy = false;
};
