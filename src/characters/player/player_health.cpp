/*
 * Adds a boss fight curse and popup handling to the common pawn health. Boss fight events switch
 * regeneration and the look of the skin together, and `Setup` and `OnReturn` manage the
 * subscriptions to them.
 */
#include "characters/player/player_health.h"
#include "foundation/utilities/developer_hook.h"

#include "characters/pawn/pawn.h"
#include "characters/skin/pawn_skin.h"
#include "engine/data/fields.h"
#include "shell/events/event_manager.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"

REGISTER_COMPONENT(PlayerHealth, PawnHealth);

void PlayerHealth::Setup() {
    // Dropping old subscriptions first keeps a repeated `Setup` from registering the handlers
    // twice, and clears them if the setting is no longer 1.
    DisableCurseEvents();
    if (Remotes::Config().bossFightHealthRegenDisabled == 1) {
        EventManager::Events.OnBossFightStarted.Add(this, &PlayerHealth::EnableCurse);
        EventManager::Events.OnBossFightEnded.Add(this, &PlayerHealth::DisableCurse);
    }
    PawnHealth::Setup();
}

void PlayerHealth::SetHealth(int amount, AttackType attackType, Ref<Pawn> attacker, bool updateFull) {
    // Amount and attacker are ignored here, and the base class is not called.
    if (DeveloperSwitches::godModeEnabled) {
        _healthCurrent = _healthFull = std::numeric_limits<int>::max();
        return;
    }
    if (attacker && GameUI::I) GameUI::I->popPopUpManager->CloseAllPopups();
    PawnHealth::SetHealth(amount, attackType, attacker, updateFull);
}

void PlayerHealth::ToggleCurse(bool cursed) {
    SetRegenerationEnabled(!cursed);
    // Regeneration changes even without a skin; just the visible part is skipped.
    if (_pawn && _pawn->SkinSet()) _pawn->Skin()->EnableCurse(cursed);
}

void PlayerHealth::DisableCurseBehaviour() {
    DisableCurse();
    DisableCurseEvents();
}

void PlayerHealth::DisableCurseEvents() {
    EventManager::Events.OnBossFightStarted.Remove(this, &PlayerHealth::EnableCurse);
    EventManager::Events.OnBossFightEnded.Remove(this, &PlayerHealth::DisableCurse);
}
