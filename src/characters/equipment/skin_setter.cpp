/*
 * Applies and saves the configured character while it is locked, and otherwise switches the
 * current player to it.
 */
#include "characters/equipment/skin_setter.h"

#include "characters/config/character_data.h"
#include "characters/player/player.h"
#include "engine/data/fields.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"

REGISTER_COMPONENT(SkinSetter);

void SkinSetter::Describe(Fields& fields) {
    fields("characterData", characterData);
    fields.Method("SetSkin", &SkinSetter::SetSkin);
}

void SkinSetter::SetSkin() {
    if (!SaveManager::I->Skins()->CharacterUnlocked(characterData->key)) {
        characterData->Apply();
        SaveManager::I->Skins()->Save(true);
    } else if (const Ref<Player> player = Player::Current()) {
        player->SetCharacter(characterData->key);
    }
}
