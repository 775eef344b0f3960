// What a skin shop card's press does: the first selects it; the next wears, claims or buys the skin, or leads to where
// it is sold.

#include "audio_input/sound/sound_manager.h"
#include "characters/config/character_data.h"
#include "characters/player/player.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/repositories/level_repository.h"
#include "shop/skin_shop/skin_shop_card.h"
#include "shop/skin_shop/skin_shop_routes.h"
#include "shop/skin_shop/skin_shop_screen.h"
#include "ui/widgets/info_popup.h"

namespace UI::Screens::CharacterScreen {

namespace {

// Goes with each spending event sent from this file as the place where the resource was spent.
constexpr char PLACE[] = "SkinshopScreen";

}  // namespace

// Each check returns early, so their order decides the result. A card that is not yet selected
// does nothing but get selected, even if its skin is already owned, and a card without data
// ignores the press.
void SkinShopCard::SelectButton() {
    if (!_data) return;
    if (!_selected) return _screen->SelectCard(this, false);
    if (!_data->available) return;
    // Ownership is tested before the planet lock, so an owned skin can be worn even while its
    // planet is locked.
    if (Owned()) {
        Wear();
        _screen->RefreshCurrentSkinCheckmarks();
        return;
    }
    if (!_planetUnlocked) {
        const Shared<LevelEntity> level = _data->GetLevelEntity();
        // A skin may have no level. The title then stays empty, and the popup below shows the
        // unlock text without passing an empty key to Localize.
        const std::string planet = level ? AssetManager::Assets().GetPlanetTitle(level->id) : std::string();
        infoPopup->Show(Localize("unlock") + " " + (planet.empty() ? planet : Localize(planet)));
        return;
    }
    Press();
}

// Does not test ownership, availability or the planet lock itself. SelectButton has done so before
// it calls this, and any other caller must do the same.
void SkinShopCard::Press() {
    const CharacterData& skin = *_data;
    switch (skin.purchaseType) {
        case CharacterPurchaseType::TilePass: return SkinShopRoutes::OpenTilePass();
        case CharacterPurchaseType::AnnualEventPass:
        case CharacterPurchaseType::AnnualEventChestSpin: return SkinShopRoutes::OpenSeasonEvent();
        case CharacterPurchaseType::VIP: return SkinShopRoutes::OpenVipOffer();
        case CharacterPurchaseType::ComboPack:
            if (!skin.comboOfferData) return;
            SkinShopRoutes::OpenShopOrOffer(skin, false);
            return;
        case CharacterPurchaseType::CollectedResources:
            // Reaching the price is enough: at a price of 50, a total of 50 grants the skin.
            // Nothing is deducted on this path.
            if (CollectedTotal() < skin.price) {
                infoPopup->Show(Localize("missingResources"));
                return;
            }
            SoundManager::I->PickupSpecial(0);
            Grant();
            return;
        case CharacterPurchaseType::Default:
            // A price below 1 means that there is no resource to charge, so the press leads to the
            // shop or an offer instead of granting the skin for nothing.
            if (skin.price < 1) return SkinShopRoutes::OpenShopOrOffer(skin, true);
            BuyWithResource();
            return;
    }
}

void SkinShopCard::BuyWithResource() {
    const CharacterData& skin = *_data;
    ResourceSave& resources = *SaveManager::I->Resources();
    // An exact balance is enough: 30 of a resource buys a skin priced at 30.
    if (resources.GetResourceAmount(skin.priceResource) < skin.price) {
        infoPopup->Show(Localize("missingResources"));
        return;
    }
    SoundManager::I->PickupSpecial(0);
    // Coins and tokens are reported twice, here and as a resource movement; other resources only
    // as a movement. Amounts are negative because they are spent.
    if (skin.priceResource == ResourceType::Coin || skin.priceResource == ResourceType::Token)
        Analytics::AnalyticsTracker::TrackSoftIncome(skin.priceResource, -skin.price, PLACE);
    Analytics::AnalyticsTracker::TrackResourceMovement(skin.priceResource, -skin.price, PLACE);
    resources.AddResource(skin.priceResource, -skin.price, {.save = true, .refresh = true});
    Analytics::AnalyticsTracker::TrackSkinBought(skin.Name(), skin.priceResource, skin.price);
    Grant();
}

// Charges nothing, so callers must have checked and taken the price. The skin is unlocked before
// it is worn, so that the card's refresh already finds it owned.
void SkinShopCard::Grant() {
    SaveManager::I->Skins()->UnlockCharacter(_data->key, true, true);
    Wear();
    _screen->RefreshCurrentSkinCheckmarks();
    const Ref<Transform> transform = GetTransform();
    EffectManager::Spawn(buyEffects, {transform->Position(), transform->Rotation(), transform}, true);
}

// Refreshes this card alone. The card of the skin worn before keeps its checkmark until the
// screen's RefreshCurrentSkinCheckmarks, which both callers run next.
void SkinShopCard::Wear() {
    Player::WearInCurrentLevel(_data->key);
    Refresh();
}

}  // namespace UI::Screens::CharacterScreen
