/*
 * Describes the wearable characters to the data system and answers questions about one of them:
 * its asset address, its own equipment and the level it belongs to. Apply is the step that changes
 * state: it records the unlock in the skin save and then dresses the player of the current level,
 * using the same key for both. The lookups return null when the character has nothing to offer, so
 * callers must test the result.
 */
#include "characters/config/character_data.h"

#include "characters/effects/effect_records.h"
#include "characters/equipment/armor_data.h"
#include "characters/equipment/tool_data.h"
#include "characters/player/player.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "purchases/offers/combo_offer_data.h"
#include "purchases/offers/special_offer_data.h"
#include "shell/levels/level_manager.h"
#include "shell/repositories/level_repository.h"
#include "shell/repositories/repository_collection.h"
#include "world/level/level.h"

REGISTER_ASSET(CharacterData);
REGISTER_ASSET(CharacterCollectionData);

namespace {

// Null entries in the list are skipped. With two items of the same type the earlier one wins, so
// the order of the authored list matters.
template <class Item, class Type>
Asset<Item> FirstOfType(const std::vector<Asset<Item>>& items, Type type) {
    const auto found =
        std::ranges::find_if(items, [type](const Asset<Item>& item) { return item && item->type == type; });
    return found == items.end() ? nullptr : *found;
}

}  // namespace

// Each string is the name of a field in the data, so renaming a member must leave its string alone
// unless the data changes too. What goes through Optional may be absent, and code that reads it
// has to cope with null, as GetLevelEntity does with levelRecord.
void CharacterData::Describe(Fields& fields) {
    fields("key", key);
    fields("pawnSkinTemplateReference", pawnSkinTemplateReference);
    fields("title", title);
    fields("purchaseType", purchaseType);
    fields("price", price);
    fields("priceResource", priceResource);
    fields.Optional("comboOfferData", comboOfferData);
    fields.Optional("offerData", offerData);
    fields("available", available);
    fields("tools", tools);
    fields("armors", armors);
    fields.Optional("levelRecord", levelRecord);
    fields.Optional("characterSprite", characterSprite);
    fields.Optional("offerSprite", offerSprite);
    fields.Optional("lockedSprite", lockedSprite);
    fields("iconOrientation", iconOrientation);
    fields("previewOrientation", previewOrientation);
    fields("avatarIconRectTransformData", avatarIconRectTransformData);
    fields("axeTitle", axeTitle);
    fields("axeDescription", axeDescription);
    fields("swordTitle", swordTitle);
    fields("swordDescription", swordDescription);
    fields("pickaxeTitle", pickaxeTitle);
    fields("pickaxeDescription", pickaxeDescription);
    fields("effects", effects);
    fields("attributeModifiers", attributeModifiers);
}

// The order of this list is the index that GetCharacterByIndex takes. With three characters the
// valid indices are 0 to 2, and anything else throws, since it reads with at().
void CharacterCollectionData::Describe(Fields& fields) {
    fields("characterData", characterData);
}

// The key "Ice King" gives "Characters/CharacterIceKing.asset". "IceKing" gives the same address,
// so keys must differ in more than their blanks.
std::string CharacterData::AddressOf(std::string_view key) {
    return "Characters/Character" + ReplaceAll(key, " ", "") + ".asset";
}

Asset<ToolData> CharacterData::GetTool(ToolType type) const {
    return FirstOfType(tools, type);
}

Asset<ArmorData> CharacterData::GetArmor(ArmorType type) const {
    return FirstOfType(armors, type);
}

Shared<LevelEntity> CharacterData::GetLevelEntity() const {
    return levelRecord ? AssetManager::Repositories().levelRepository->Get(levelRecord->id) : nullptr;
}

void CharacterData::Apply() const {
    // The unlock is saved even when no level is running, for instance from a menu. The change of
    // looks needs a level with a player in it.
    SaveManager::I->Skins()->UnlockCharacter(key, true, true);
    const Ref<Level> level = LevelManager::CurrentLevel;
    if (level && level->GetPlayer()) level->GetPlayer()->SetCharacter(key);
}
