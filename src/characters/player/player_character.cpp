// How the player puts on a character.

#include "characters/attributes/pawn_attributes.h"
#include "characters/combat/pawn_health.h"
#include "characters/config/character_data.h"
#include "characters/config/pawn_data.h"
#include "characters/effects/pawn_effects.h"
#include "characters/player/player.h"
#include "characters/skin/pawn_skin.h"
#include "daily/booster_wheel/player_booster_wheel_modifier.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "progression/prestige/player_prestige.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/publisher/remotes.h"
#include "world/level/level.h"
#include "world/resources/resource_guide.h"

// Skin data of the level comes first unless it is flagged to be ignored, then the saved character,
// and the player's own skin if none is saved. With level data the saved key is still passed on,
// because the character supplies the bonuses while the level supplies the look.
void Player::SetStartingCharacter() {
    const std::string key = SaveManager::I->Skins()->CharacterCurrent();
    const Asset<Data::Pawns::PawnData>& customKind = GetLevel()->CustomPlayerData();
    const Action<> finish{this, &Player::FinishSettingCharacter};

    if (customKind && !customKind->ignoreSkinOverride) {
        SetCharacter(key, true, false, customKind, finish);
    } else if (key.empty()) {
        WearOwnSkin(finish);
    } else {
        SetCharacter(key, true, false, nullptr, finish);
    }
}

void Player::FinishSettingCharacter() {
    if (resourceGuide) resourceGuide->Initialize(GetLevel());
    EventManager::Events.OnGoldenToolsActivated.Add(this, &Player::SetBoostedParticle);
    EventManager::Events.OnFinishedPlayerSetting.Raise();
}

// Changes the look alone: `_character` and its bonuses stay as they are, and there is no healing
// and no `OnSkinChange`, unlike the path through `FinishSetCharacter`.
void Player::WearOwnSkin(Action<> callback) {
    RefreshSleepTimer();
    pawnData->GetPawnSkinTemplate(InThisLife<Template<PawnSkin>>([this, callback](Template<PawnSkin> skinTemplate) {
        SetSkin(skinTemplate, false);
        callback();
    }));
}

// Without `force`, a locked character is refused, and one that is already worn returns early
// without running the callback. A respawn passes `force` because it has to dress the same
// character again and relies on the callback to finish.
void Player::SetCharacter(const std::string& characterKey, bool save, bool force,
                          Asset<Data::Pawns::PawnData> customPlayerData, Action<> callback) {
    if (!force) {
        if (!SaveManager::I->Skins()->CharacterUnlocked(characterKey)) return FailSetCharacter(callback);
        if (_character && _character->key == characterKey) return;
    }
    Analytics::AnalyticsTracker::TrackSkinChanged(characterKey);
    // Captures the arguments by value, so they stay valid if the asset arrives after this call has
    // returned.
    const auto wear = [=, this](Asset<CharacterData> loaded) { UpdateSkin(loaded, save, customPlayerData, callback); };
    AssetManager::LoadAsset<CharacterData>(CharacterData::AddressOf(characterKey),
                                           InThisLife<Asset<CharacterData>>(wear), false);
}

void Player::WearInCurrentLevel(const std::string& characterKey) {
    const Ref<Level> level = LevelManager::CurrentLevel;
    if (!level || !level->GetPlayer()) return;
    level->GetPlayer()->SetCharacter(characterKey, true, false,
                                     level->IgnoreCustomPlayerSkin() ? nullptr : level->CustomPlayerData());
}

// A player who already wears a skin keeps it, and the callback is not run; the own skin is put on
// just when there is none yet.
void Player::FailSetCharacter(Action<> callback) {
    if (!SkinSet()) WearOwnSkin(callback);
}

void Player::UpdateSkin(const Asset<CharacterData>& character, bool save,
                        const Asset<Data::Pawns::PawnData>& customPlayerData, Action<> callback) {
    if (resourceGuide) resourceGuide->Deactivate();
    if (!character) return FailSetCharacter(callback);
    TakeBonusesOf(character);
    RefreshSleepTimer();

    // Bonuses have been taken over by now, before the skin template is asked for. The sleep timer
    // also had to wait for them, because it reads the effects of the new `_character`.
    const auto wear = InThisLife<Template<PawnSkin>>([this, save, callback](Template<PawnSkin> skinTemplate) {
        if (!skinTemplate) return FailSetCharacter(callback);
        SetSkin(skinTemplate, SkinSet());
        FinishSetCharacter(save, callback);
    });
    if (customPlayerData) {
        customPlayerData->GetPawnSkinTemplate(wear);
    } else {
        character->GetPawnSkinTemplate(wear);
    }
}

// The old bonuses go before the new ones come, so they do not add up. This holds for a respawn
// too, where the same character is removed and added again. On the first character there is
// nothing to remove.
void Player::TakeBonusesOf(const Asset<CharacterData>& character) {
    if (_character) {
        effects->Remove(_character->effects);
        attributes->RemoveAll(SkinAttributeModifierKey);
    }
    _character = character;
    effects->Add(character->effects);
    attributes->Add(SkinAttributeModifierKey, character->attributeModifiers);
    if (_boosterWheelModifier) _boosterWheelModifier->ApplyBonus();
    RenewPrestige();
}

// The configured delay applies unless the character has a sleepy head effect, whose value then
// replaces it.
void Player::RefreshSleepTimer() {
    _sleepyHead = false;
    _sleepTimer = Remotes::Config().delayPlayerSleep;
    if (!_character) return;
    const auto found = std::ranges::find_if(_character->effects, [](const auto& effect) {
        return effect.template Is<EffectRecords::SleepyHeadEffectRecord>();
    });
    _sleepyHead = found != _character->effects.end();
    if (_sleepyHead) _sleepTimer = (*found)->Value();
}

void Player::FinishSetCharacter(bool save, const Action<>& callback) {
    if (save) SaveManager::I->Skins()->EquipCharacter(_character->key, true);
    health->SetFullHealth();
    _characterSet = true;
    OnSkinChange.Raise();
    callback();
}

// The old prestige is deactivated and torn down before it is replaced, as nothing here could reach
// it afterwards.
void Player::RenewPrestige() {
    if (_prestige) {
        _prestige->RemoveAllActive();
        _prestige->Teardown();
    }
    _prestige = MakeShared<Pawns::Player::PlayerPrestige>(this);
}
