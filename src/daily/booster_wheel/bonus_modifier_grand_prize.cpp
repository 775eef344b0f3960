// The booster wheel's grand prize: the skin while the player lacks it, with a line for each of its bonuses, and the
// grand golden tools once it is owned.

#include "characters/config/character_data.h"
#include "characters/effects/effect_records.h"
#include "daily/booster_wheel/bonus_modifier_chest_spin_pop_up.h"
#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/sprite_asset.h"
#include "engine/ui/text/text.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "ui/modifiers/modifier_info_record.h"
#include "ui/modifiers/ui_modifier_entity.h"

void BonusModifierChestSpinPopUp::ShowGrandDecription() {
    grandPrizeAnimator->SetTrigger("ToDescription");
}

void BonusModifierChestSpinPopUp::ShowGrandCard() {
    grandPrizeAnimator->SetTrigger("ToCard");
}

// Relies on `_skinName`, which Setup reads first. The collected text is cleared because the lines
// are appended one by one and would otherwise pile up with each opening.
void BonusModifierChestSpinPopUp::SetupGrandPrize() {
    _grandDescription.clear();
    if (SaveManager::I->Skins()->CharacterUnlocked(_skinName)) {
        grandPrizeDescription->SetSpriteAsset(clockSpriteAsset);
        grandPrizeDescription->SetAlignment(TextAlignment::Center);
        grandPrizeDescription->SetText(Localize(GrandGoldenToolsDescriptionKey));
        grandPrizeImage->SetSprite(goldenToolSprite);
        return;
    }
    // Undoes the centring of the golden tools view, in case the skin is shown after it.
    grandPrizeDescription->SetAlignment(TextAlignment::Left);
    grandPrizeDescription->SetText("");
    const Asset<CharacterData> character = AssetManager::Assets().GetCharacter(_skinName);
    // For an unknown name the description stays empty and the image keeps its sprite.
    if (!character) return;
    grandPrizeImage->SetSprite(character->characterSprite);
    AddGrandSkinLines(character);
}

// Requests one info record per bonus and then its sprite asset. Each line is added when its own
// loads finish, so their order on screen can differ from the list.
void BonusModifierChestSpinPopUp::AddGrandSkinLines(const Asset<CharacterData>& character) {
    std::vector<UI::UIModifierEntity> bonuses;
    for (const auto& effect : character->effects) bonuses.emplace_back(effect);
    for (const auto& modifier : character->attributeModifiers) bonuses.emplace_back(modifier);
    for (const UI::UIModifierEntity& bonus : bonuses) {
        // Takes the bonus by value, as the callback may run after the local list is gone.
        const auto onInfo = [this, bonus](Asset<Data::ModifierInfoRecord> info) {
            // A bonus without an info record simply gets no line.
            if (!info) return;
            const std::string value = Format("{0}", bonus.FormattedValue()) + (bonus.IsPercentageValue() ? "%" : "");
            std::string sprite = info->spriteAsset + "Overlay";
            // Each variant closes the size tag opened before the icon; what follows `</size>`
            // returns to the normal text size.
            std::string line;
            using namespace EffectRecords;
            if (bonus.effect.Is<GatherIncreaseEffectRecord>()) {
                // The icon of the gathered resource replaces the one named by the record.
                sprite = EnumName(bonus.effect.As<GatherIncreaseEffectRecord>()->resourceType) + "Overlay";
                AssetManager::LoadSpriteAsset("SpriteAssets/LevelResources/" + sprite + ".asset");
                line = " +</size>" + value;
            } else if (bonus.effect.Is<SecondLifeEffectRecord>()) {
                // A second life is counted, so it shows a fixed +1 rather than the effect's value.
                line = " +1</size>";
            } else if (bonus.effect.Is<ImmunityEffectRecord>() || bonus.effect.Is<PacifistEffectRecord>()) {
                // These have no meaningful number; the title stands in its place.
                line = " " + Localize(info->title) + "</size>";
            } else if (bonus.effect) {
                // Must come after the specific kinds, since it matches every remaining effect and
                // leaves attributes to the last case.
                line = " </size>+" + value;
            } else {
                line = " +" + value + "</size>";
            }
            AssetManager::LoadSpriteAsset(
                "SpriteAssets/Skills/" + info->spriteAsset + "Overlay.asset",
                {this, [this, sprite, line](Asset<SpriteAsset>) {
                     // Added only once the sprite asset has arrived. The line is joined after
                     // Format, so braces in a translated title are not read as placeholders.
                     AppendDescriptionLine(Format("<size=56><sprite=\"{0}\" index=0>", sprite) + line + "\n");
                 }});
        };
        AssetManager::LoadAsset<Data::ModifierInfoRecord>(Data::ModifierInfoRecord::AddressOf(bonus.Id()),
                                                          {this, onInfo}, false);
    }
}

// Sets the whole text anew each time; every line brings its own line break.
void BonusModifierChestSpinPopUp::AppendDescriptionLine(const std::string& line) {
    _grandDescription += line;
    grandPrizeDescription->SetText(_grandDescription);
}
