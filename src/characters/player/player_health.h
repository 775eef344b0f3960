#pragma once

#include "characters/combat/pawn_health.h"

/// The player's health: a boss fight curses it against regeneration, and a blow closes the open popups.
class PlayerHealth : public PawnHealth {
public:
    void Setup() override;
    void OnReturn() override { DisableCurseEvents(); }
    void SetHealth(int amount, AttackType attackType, Ref<Pawn> attacker, bool updateFull) override;

    /// Lifts the curse, and ignores boss fights until the next `Setup`.
    void DisableCurseBehaviour();

private:
    void EnableCurse() { ToggleCurse(true); }
    void DisableCurse() { ToggleCurse(false); }
    void ToggleCurse(bool cursed);
    void DisableCurseEvents();
};
