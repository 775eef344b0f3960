/*
 * Draws one wheel card from its entity, or the card back when there is none. Setup must come
 * first, because the sprites and the skin's name are taken from the popup it stores. Both Setup
 * and SetData then redraw everything through SetIconAndLabels.
 */
#include "daily/booster_wheel/bonus_modifier_card.h"

#include "characters/config/character_data.h"
#include "daily/booster_wheel/bonus_modifier_card_data.h"
#include "daily/booster_wheel/bonus_modifier_chest_spin_pop_up.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/time_parser.h"
#include "platform/texts/texts.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"

REGISTER_COMPONENT(BonusModifierCard, ChestSpinCard);

std::string BonusModifierCard::PercentText(float strength) {
    return Format("{0}", strength * 100);
}

void BonusModifierCard::Setup(Ref<BonusModifierChestSpinPopUp> popup, int index) {
    _popup = popup;
    _data = nullptr;
    Place(index);
    SetIconAndLabels();
}

void BonusModifierCard::SetData(Shared<BonusModifierEntity> entity) {
    // Compares pointers, not contents; a null entity always goes on to redraw the back.
    if (entity == _data && entity) return;
    _data = std::move(entity);
    SetIconAndLabels();
}

void BonusModifierCard::SetIconAndLabels() {
    if (!_data) return ShowBack(_popup->HiddenCardSprite());
    const BonusModifierEntity& card = *_data;
    const auto rarity = static_cast<int>(card.Rarity);
    // Only rarities 0 to 3 have a tier in the popup; a remote table may carry other numbers, which
    // get the hidden card's sprite.
    backgroundImage->SetSprite(rarity >= 0 && rarity <= 3 ? _popup->GetCardRarityTier(rarity).sprite
                                                          : _popup->HiddenCardSprite());
    titleText->SetText(card.Title.empty() ? "" : Localize(card.Title));
    infoText->SetText("");
    using enum BonusRewardType;
    switch (card.BonusRewardType) {
        case GoldenTools:
        case GrandGoldenTools: {
            // For tools the strength is a number of minutes, with the fraction cut off: 12.5
            // counts as 12.
            infoText->SetText(TimeParser::MinutesText(static_cast<int>(card.BonusStrange)));
            ShowIconOrNone(_popup->GoldenToolSprite());
            return;
        }
        case Skin:
            // The skin comes from the popup, not the card, and the character's own title replaces
            // the one set above.
            if (const Asset<CharacterData> character = AssetManager::Assets().GetCharacter(_popup->SkinName())) {
                ShowIconOrNone(character->characterSprite);
                titleText->SetText(Localize(character->title));
            } else {
                ShowIconOrNone(nullptr);
            }
            return;
        case PoisonImmunity:
        case FireImmunity:
        case Pacifist: ShowIconOrNone(_popup->IconOf(card.BonusRewardType)); return;
        default:
            ShowIconOrNone(_popup->IconOf(card.BonusRewardType));
            // The percentage goes with a picture; without one the text stays empty as cleared
            // above.
            if (ShowsIcon()) infoText->SetText(PercentText(card.BonusStrange) + "%");
            return;
    }
}

void BonusModifierCard::ShowIconOrNone(const Asset<Sprite>& sprite) {
    if (!sprite) return HideIcon();
    ShowIcon(sprite);
}
