/*
 * Carries the player from death back into play. `Death` shuts down controls, pet and inventory
 * button, then `HandleRespawning` picks the spawn point and either starts the respawn routine or
 * queues a popup. The routine waits, moves the body and puts the character back on;
 * `FinishRespawn` runs as the callback of that last step and restores what was switched off.
 * `_respawning` spans the whole sequence so that two cannot overlap.
 */
#include "audio_input/controls/controls_manager.h"
#include "audio_input/sound/sound_manager.h"
#include "characters/combat/pawn_health.h"
#include "characters/effects/effect_records.h"
#include "characters/effects/pawn_effects.h"
#include "characters/pets/pet.h"
#include "characters/player/player.h"
#include "characters/player/player_actions.h"
#include "characters/player/player_movement.h"
#include "characters/player/player_pet_follow_point.h"
#include "foundation/utilities/developer_hook.h"
#include "persistence/records/skin_save.h"
#include "persistence/records/statistic_save.h"
#include "persistence/save_manager.h"
#include "progression/challenges/challenge_level.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_data.h"
#include "shell/levels/level_manager.h"
#include "shell/publisher/ad_config.h"
#include "shell/publisher/remotes.h"
#include "travel/shark/shark.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/screens/hud/gameplay_screen.h"
#include "world/level/level.h"

namespace {

constexpr float RESPAWN_DELAY = 2;
constexpr float SECOND_LIFE_LIFT = 2;

bool IsChallenge(const Level& level) {
    return dynamic_cast<const ChallengeLevel*>(&level) != nullptr;
}

void ShowInventoryButton(bool show) {
    if (const Ref<GameplayScreen> hud = GameUI::I->GetGameplayScreen()) hud->SetInventoryPanelActive(show);
}

}  // namespace

Ref<Player> Player::Current() {
    return LevelManager::CurrentLevel ? LevelManager::CurrentLevel->GetPlayer() : nullptr;
}

void Player::Death(AttackType attackType, Ref<Pawn> killer) {
    SoundManager::I->SoundManagerOnDeath();
    // Also lifts the curse in `PlayerHealth` while it is subscribed to this event.
    EventManager::Events.OnBossFightEnded.Raise(false);
    ShowInventoryButton(false);
    TogglePet(false);
    playerPetFollowPoint->SetParent(GetTransform());
    ControlsManager::I->Toggle(false);
    if (Remotes::InterstitialAvailable(AdConfig::AD_INTERSTITIAL_DEATH)) {
        Remotes::ShowInterstitial(AdConfig::AD_INTERSTITIAL_DEATH, GameManager::NoAdsOffer());
    }
    Analytics::AnalyticsTracker::TrackDeath(killer, attackType);
    SaveManager::I->StatSave()->IncreaseStatistic(StatisticType::Deaths, 1);
    // Runs before `Pawn::Death`, so the spawn point and the swimming check use the state the
    // player died in.
    HandleRespawning();
    Pawn::Death(attackType, killer);
}

void Player::TogglePet(bool present) {
    const Ref<Pets::Pet> pet = GetLevel() ? GetLevel()->GetPet() : nullptr;
    if (!pet) return;
    if (present) {
        pet->Spawn(true);
    } else {
        pet->Despawn(true);
    }
}

// A second life outside a challenge revives the player 2 units above the body. In a challenge it
// still respawns without the popup, but at the regular spawn point. A challenge without a second
// life queues the popup and returns, so no respawn starts here and the controls stay off.
void Player::HandleRespawning() {
    const bool challenge = IsChallenge(*GetLevel());
    const bool secondLife = !_secondLifeUsed && effects->Has<EffectRecords::SecondLifeEffectRecord>();
    if (secondLife && !challenge) {
        const Ref<Transform> body = GetTransform();
        movement->SetSpawnPoint(body->Position() + body->Up() * SECOND_LIFE_LIFT, body->Rotation());
    } else {
        BaseRespawn();
    }

    if (secondLife) {
        _secondLifeUsed = true;
        if (movement->GetMovementType() == MovementType::Swimming) _playerMovement->ResetShark();
    } else if (challenge) {
        GameUI::I->popPopUpManager->AddPopUpToSequence(PopUpType::RespawnPopUp);
        return;
    }
    Respawn(RESPAWN_DELAY, {this, [] { ControlsManager::I->Toggle(true); }});
}

// An inactive death spawn counts as none, and the original respawn point is used.
void Player::BaseRespawn() {
    const Ref<Transform> deathSpawn = GetLevel()->PlayerDeathSpawnTransform();
    if (deathSpawn && deathSpawn->ActiveInHierarchy()) {
        movement->SetSpawnPoint(deathSpawn);
    } else {
        movement->SetOriginalRespawnPoint();
    }
}

void Player::Respawn(float delay, Action<> callback) {
    // Tests and sets the flag in one step. A second call during a respawn is ignored together with
    // its callback, until `FinishRespawn` clears the flag.
    if (std::exchange(_respawning, true)) return;
    TogglePet(false);
    StartRoutine(RespawnSequence(delay, callback));
}

Routine Player::RespawnSequence(float delay, Action<> callback) {
    if (delay > 0) co_yield Wait::Seconds(delay);
    PlaceBody(movement->SpawnPosition(), movement->SpawnRotaton());
    if (!DeveloperSwitches::godModeEnabled && GetLevel()->SharkEnabled() && GetLevel()->GetShark()) {
        GetLevel()->GetShark()->Respawn();
    }
    PutCharacterBackOn({this, [this, callback] { FinishRespawn(callback); }});
    TogglePhysics(true);
}

// Nothing is saved, since the key comes from the save itself. `force` is needed because the
// character is normally still the current one, and `SetCharacter` would otherwise return without
// calling back.
void Player::PutCharacterBackOn(Action<> callback) {
    const std::string key = SaveManager::I->Skins()->CharacterCurrent();
    const Ref<::Level> level = GetLevel();
    if (level->CustomPlayerData()) {
        SetCharacter(key, false, true, level->IgnoreCustomPlayerSkin() ? nullptr : level->CustomPlayerData(), callback);
    } else if (key.empty()) {
        WearOwnSkin(callback);
    } else {
        SetCharacter(key, false, true, nullptr, callback);
    }
}

// Components are initialized before the tool is requested, and the callback runs before
// `OnPlayerRespawn` is raised, so listeners find the controls on again after a death.
void Player::FinishRespawn(const Action<>& callback) {
    InitializeComponents();
    _playerActions->TakeToolAfterRespawn();
    callback();
    EventManager::Events.OnPlayerRespawn.Raise();
    ShowInventoryButton(true);
    TogglePet(true);
    _respawning = false;
    if (IsChallenge(*GetLevel())) StartRoutine(TemporaryInvincibility());
}

// Holds health at 1 for the configured time with `_godMode` set, then fills it. The missing
// attacker keeps `PlayerHealth::SetHealth` from closing popups.
Routine Player::TemporaryInvincibility() {
    _godMode = true;
    health->SetHealth(1, AttackType::None, nullptr, false);
    co_yield Wait::Seconds(Remotes::Config().challengeGodTime);
    _godMode = false;
    health->SetFullHealth();
}
