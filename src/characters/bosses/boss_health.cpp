/*
 * Adds one rule to a pawn's health: when the remote setting is 1, a boss fight that ends without a
 * kill refills the boss. Setup subscribes to the shared event, and OnReturn and Teardown drop the
 * subscription again.
 */
#include "characters/bosses/boss_health.h"

#include "characters/attributes/pawn_attributes.h"
#include "engine/data/fields.h"
#include "shell/events/event_manager.h"
#include "shell/publisher/remotes.h"

REGISTER_COMPONENT(BossHealth, PawnHealth);

namespace {

bool ResetsOnPlayerDeath() {
    return Remotes::Config().bossHealthResetsOnPlayerDeath == 1;
}

}  // namespace

void BossHealth::Setup() {
    if (ResetsOnPlayerDeath()) {
        // Removing first keeps a repeated Setup from leaving two subscriptions.
        DisableResetHealthEvent();
        EventManager::Events.OnBossFightEnded.Add(this, &BossHealth::BossHealthReset);
    }
    PawnHealth::Setup();
}

void BossHealth::BossHealthReset(bool bossWasKilled) {
    if (!bossWasKilled) SetFullHealth();
}

void BossHealth::DisableResetHealthEvent() {
    EventManager::Events.OnBossFightEnded.Remove(this, &BossHealth::BossHealthReset);
}

void BossHealth::OnReturn() {
    if (ResetsOnPlayerDeath()) DisableResetHealthEvent();
    PawnHealth::OnReturn();
}

void BossHealth::Teardown() {
    if (ResetsOnPlayerDeath()) DisableResetHealthEvent();
    PawnHealth::Teardown();
}
