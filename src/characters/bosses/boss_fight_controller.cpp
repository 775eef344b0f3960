/*
 * Runs one arena's fight on two flags, running and killed, and turns their changes into music,
 * scene events and the shared boss-fight events. A start moves the player's respawn point into the
 * arena; an end arrives at BossFightEnded, either through the shared event or straight from
 * ExitBossFight. A fight that was reset can start again, a won one can't.
 */
#include "characters/bosses/boss_fight_controller.h"

#include "audio_input/sound/sound_manager.h"
#include "characters/attributes/pawn_attributes.h"
#include "characters/movement/pawn_movement.h"
#include "characters/player/player.h"
#include "characters/player/player_health.h"
#include "engine/data/fields.h"
#include "engine/scene/transform.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_manager.h"
#include "world/level/level.h"

REGISTER_COMPONENT(BossFightController);

void BossFightController::Describe(Fields& fields) {
    fields("isCurseEnabled", isCurseEnabled);
    fields("respawnPoint", respawnPoint);
    fields("onFightStarted", onFightStarted);
    fields("onFightReset", onFightReset);
    fields("onBossKilled", onBossKilled);
    fields("onFightEnded", onFightEnded);
    fields.Inspect("bossFightStarted", _bossFightStarted);
    fields.Inspect("bossKilled", _bossKilled);
    fields.Method("BossFightStarted", &BossFightController::BossFightStarted);
    fields.Method("BossKilled", &BossFightController::BossKilled);
    fields.Method("ExitBossFight", &BossFightController::ExitBossFight);
}

void BossFightController::OnCreated() {
    EventManager::Events.OnBossFightEnded.Add(this, &BossFightController::BossFightEnded);
    if (SoundManager::I) SoundManager::I->LoadBossFightMusic();
}

void BossFightController::Teardown() {
    EventManager::Events.OnBossFightEnded.Remove(this, &BossFightController::BossFightEnded);
}

void BossFightController::BossFightStarted() {
    if (_bossKilled || _bossFightStarted) return;
    _bossFightStarted = true;
    SoundManager::I->BossFight(true);
    onFightStarted.Raise();
    EventManager::Events.OnBossFightStarted.Raise();

    const Ref<Level> level = LevelManager::CurrentLevel;
    const Ref<Player> player = level ? level->GetPlayer() : nullptr;
    // Without a level or player the fight still counts as started; just the respawn and curse
    // steps drop out.
    if (!player) return;
    player->Movement()->SetSpawnPoint(respawnPoint);
    player->Movement()->SetupOriginalRespawnPoint(player->GetTransform()->Parent(), respawnPoint->Position(),
                                                  respawnPoint->Rotation());
    if (!isCurseEnabled) player->Health().As<PlayerHealth>()->DisableCurseBehaviour();
}

void BossFightController::BossKilled() {
    // The shared event leads back to BossFightEnded, which does the closing work if this fight is
    // running. The flag below also covers a kill with no fight running, so that none can start
    // later.
    EventManager::Events.OnBossFightEnded.Raise(true);
    _bossKilled = true;
}

void BossFightController::ExitBossFight() {
    BossFightEnded(false);
}

void BossFightController::BossFightEnded(bool bossKilled) {
    // The event is shared between arenas, so one with no fight of its own must ignore it.
    if (!_bossFightStarted) return;
    SoundManager::I->BossFight(false);
    // Cleared before the scene events go out, so a listener sees FightRunning() as false and may
    // start the fight again after a reset.
    _bossFightStarted = false;
    if (bossKilled) {
        _bossKilled = true;
        SoundManager::I->BossDown();
        onBossKilled.Raise();
    } else {
        onFightReset.Raise();
    }
    onFightEnded.Raise();
}
