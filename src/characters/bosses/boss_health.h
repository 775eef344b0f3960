#pragma once

#include "characters/combat/pawn_health.h"

/// A boss's health, refilled when the player dies during the fight.
class BossHealth : public PawnHealth {
public:
    void OnReturn() override;
    void Setup() override;
    void BossHealthReset(bool bossWasKilled);
    /// For a boss whose spawner does not reset it after the player's death.
    void DisableResetHealthEvent();

protected:
    void Teardown() override;
};
