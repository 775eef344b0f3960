/*
 * Keeps which skins are unlocked, worn and marked as favourite, all by character key. Loading
 * reads the record, migrates old keys, and then adds the VIP skin if the subscription was ever
 * bought. The methods that take `save` leave marking to the caller, while `RemoveCharacter` marks
 * by itself. Unlocking, equipping and removing are kept apart from the favourites, which have
 * their own list.
 */
#include "persistence/records/skin_save.h"
#include "characters/config/character_data.h"
#include "purchases/store/shop_data.h"
#include "shell/assets/asset_manager.h"

#include "characters/player/player.h"
#include "engine/data/fields.h"
#include "persistence/legacy/old_records.h"
#include "persistence/legacy/save_manager_old.h"
#include "persistence/records/time_save.h"
#include "persistence/save_manager.h"
#include "persistence/stored_values.h"
#include "shell/levels/level_manager.h"
#include "world/level/level.h"

namespace {

/// The skin that comes with the VIP subscription; none without a shop catalogue.
std::optional<std::string> VipCharacterKey() {
    if (!AssetManager::HasIAPShop() || !AssetManager::IAPShop().vipCharacterData) {
        return std::nullopt;
    }
    return AssetManager::IAPShop().vipCharacterData->key;
}

}  // namespace

void SkinSave::Describe(Fields& fields) {
    SaveBase::Describe(fields);
    fields("c", _characterCurrent);
    fields("u", _charactersUnlocked);
    fields("f", _favoriteCharacters);
}

void SkinSave::Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data) {
    SaveBase::Initialize(manager, fileInfo, data);
    if (!manager.Time()->VipWasBought()) return;
    // Doesn't equip, so the worn skin stays. On later loads the key is already present and nothing
    // is marked.
    if (const auto vipCharacter = VipCharacterKey()) UnlockCharacter(*vipCharacter, false, true);
}

void SkinSave::Migrate(std::string_view data) {
    if (HasLegacyFormat()) ImportLegacyFormat(data);
    // 4.0.2: two characters lose the space in their keys, in "c", "u" and the favourites.
    if (SavedBefore("4.0.2")) {
        RenameCharacter("Snow Queen", "SnowQueen");
        RenameCharacter("Racoon Sensei", "RacoonSensei");
    }
}

void SkinSave::ImportLegacyFormat(std::string_view data) {
    const auto old = SaveManagerOld::LoadSave<SkinSaveDataOld>(data, FileInfo().index);
    if (!old) return;
    // `Setup` works on the old record and so must run before its fields are copied. Without a VIP
    // key it is skipped and the copy goes ahead.
    if (const auto vipCharacter = VipCharacterKey()) old->Setup(*vipCharacter);
    _characterCurrent = old->characterCurrent;
    _charactersUnlocked = old->charactersUnlocked;
}

void SkinSave::RenameCharacter(const std::string& oldKey, const std::string& newKey) {
    // The unlocked list decides: if the old key isn't there, the worn skin and the favourites are
    // left alone too.
    if (!RemoveFirst(_charactersUnlocked, oldKey)) return;
    // Adding once avoids a duplicate when the new key is already unlocked.
    AppendOnce(_charactersUnlocked, newKey);
    if (_characterCurrent == oldKey) _characterCurrent = newKey;
    if (RemoveFirst(_favoriteCharacters, oldKey)) AppendOnce(_favoriteCharacters, newKey);
}

void SkinSave::UnlockCharacter(const std::string& key, bool equip, bool save) {
    const bool added = AppendOnce(_charactersUnlocked, key);
    if (equip) _characterCurrent = key;
    // Equipping marks even when the skin was owned already; an owned skin with `equip` false
    // changes nothing and marks nothing.
    if (added || equip) SaveIf(save);
}

void SkinSave::EquipCharacter(const std::string& characterKey, bool save) {
    _characterCurrent = characterKey;
    SaveIf(save);
}

bool SkinSave::CharacterUnlocked(const std::string& key) const {
    return Holds(_charactersUnlocked, key);
}

// The key is a copy because a caller may pass an element of `CharactersUnlocked()`, which the
// removal would change before the comparison below. Favourites aren't touched.
void SkinSave::RemoveCharacter(std::string key) {
    if (!RemoveFirst(_charactersUnlocked, key)) return;
    if (_characterCurrent == key) {
        // Keeps `front()` valid: removing the only skin while it is worn puts the default back,
        // and that one is then worn.
        if (_charactersUnlocked.empty()) _charactersUnlocked.push_back(DEFAULT_CHARACTER);
        _characterCurrent = _charactersUnlocked.front();
        // The record changes in any case; the visible player changes only if a level with a player
        // is running.
        if (const Ref<Level> level = LevelManager::CurrentLevel; level && level->GetPlayer()) {
            // Null when the level ignores custom player skins.
            const auto customKind = level->IgnoreCustomPlayerSkin() ? nullptr : level->CustomPlayerData();
            level->GetPlayer()->SetCharacter(_characterCurrent, true, false, customKind);
        }
    }
    Save(true);
}

bool SkinSave::CharacterIsFavorite(const std::string& key) const {
    return Holds(_favoriteCharacters, key);
}

void SkinSave::AddFavoriteCharacter(const std::string& key, bool save) {
    if (AppendOnce(_favoriteCharacters, key)) SaveIf(save);
}

void SkinSave::RemoveFavoriteCharacter(const std::string& key, bool save) {
    if (RemoveFirst(_favoriteCharacters, key)) SaveIf(save);
}
