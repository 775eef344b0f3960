/*
 * Sends the player from a skin to the place that sells it. The tile pass and season event routes
 * ask their manager first and return without touching the UI when it has nothing to show.
 * OpenShopOrOffer tries the shop's own character offers, through SoldInTheSkinCategory, before it
 * looks at the combo or special offer stored on the skin. The shop tab and the two offer popups
 * are set up in callbacks, which look up or cast their target and skip the step if it is not
 * there.
 */
#include "shop/skin_shop/skin_shop_routes.h"

#include <algorithm>

#include "characters/config/character_data.h"
#include "online/popups/login_pop_up.h"
#include "progression/tile_pass/tile_pass_manager.h"
#include "purchases/offers/combo_offer_data.h"
#include "purchases/offers/special_offer_data.h"
#include "purchases/popups/combo_offer_pop_up.h"
#include "purchases/popups/special_offer_pop_up.h"
#include "purchases/store/shop_data.h"
#include "season_events/manager/season_event_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/publisher/remotes.h"
#include "shop/core/shop_screen.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"

namespace UI::Screens::CharacterScreen::SkinShopRoutes {

namespace {

constexpr char SKIN_CATEGORY[] = "Skin";
constexpr int SPECIAL_OFFER_ORDER = 100;
constexpr int OFFER_ORDER = 30;

/// A new character offer of the shop's skin category that names the skin.
bool SoldInTheSkinCategory(const CharacterData& skin) {
    // The remote switch has to be exactly 1, and HasIAPShop is asked before IAPShop() is used
    // below. With either missing, no skin counts as sold in the shop and OpenShopOrOffer falls
    // through to the popups.
    if (Remotes::Config().newZori != 1 || !AssetManager::HasIAPShop()) return false;
    return std::ranges::any_of(AssetManager::IAPShop().newZoriCharacterOffers,
                               [&](const Asset<SpecialOfferData>& offer) {
                                   // An empty offer slot or an offer without a character is passed
                                   // over before its key is read. Skins are matched by key, not by
                                   // asset handle.
                                   return offer && offer->characterData && offer->characterData->key == skin.key;
                               });
}

}  // namespace

void OpenTilePass() {
    const auto& tilePass = Qivra::TilePass::TilePassManager::I;
    // The manager is tested first because the other two conditions call through it.
    if (!tilePass || !tilePass->Active() || tilePass->CurrentLevelRewards().Rewards.empty()) return;
    GameUI::I->OpenScreen(GameScreenType::TilePass);
    GameUI::I->CloseCurrentScreen();
}

void OpenSeasonEvent() {
    const auto& events = SeasonEventManager::I;
    if (!events || !events->CurrentEventData()) return;
    GameUI::I->OpenScreen(GameScreenType::SeasonEventScreen);
    GameUI::I->CloseCurrentScreen();
}

void OpenVipOffer() {
    // Past the popup queue, which the outfits screen holds back, as the offers below.
    CloudSaveWarningPopUp::ShowBefore(
        Action<>::Unowned(
            [] { GameUI::I->popPopUpManager->OpenPopUp(PopUpType::VIPOffer, {}, {}, false, OFFER_ORDER); }),
        CloudSaveWarningPopUp::Route::AtOnce);
}

// The shop tab wins over `viaSpecialOffer`: a skin found among the new character offers goes to
// the shop even when the flag is true. The flag only chooses between the two popups.
void OpenShopOrOffer(const CharacterData& skin, bool viaSpecialOffer) {
    if (SoldInTheSkinCategory(skin)) {
        GameUI::I->CloseCurrentScreen();
        GameUI::I->OpenScreen(
            GameScreenType::IAPShop, {}, Action<>::Unowned([] {
                // The tab can only be chosen on an existing shop screen, so this waits for the
                // OpenScreen callback and looks the screen up there.
                if (const auto shop = GameUI::I->FindScreen<ShopScreen::ShopScreen>(GameScreenType::IAPShop))
                    shop->OpenCustomTab(SKIN_CATEGORY);
            }));
        return;
    }
    if (!viaSpecialOffer) {
        // The handle is copied out so that the callback captures it by value and keeps no
        // reference to `skin`, which belongs to the caller.
        const Asset<Data::IAP::ComboOfferData> combo = skin.comboOfferData;
        // Opened past the popup queue, as the special offer below: the outfits screen holds the queue back while the
        // game is paused, and a queued popup arriving over it would stand still.
        GameUI::I->popPopUpManager->OpenPopUp(PopUpType::ComboOffer, {},
                                              Action<Ref<PopUp>>::Unowned([combo](Ref<PopUp> popUp) {
                                                  if (const auto offer = popUp.As<PopUps::ComboOfferPopup>())
                                                      offer->Setup(combo, ForcePurchaseKeyType::None);
                                              }),
                                              false, OFFER_ORDER);
        return;
    }
    const Asset<SpecialOfferData> offer = skin.offerData;
    // A skin without a special offer opens nothing, rather than a popup with no data.
    if (!offer) return;
    GameUI::I->popPopUpManager->OpenPopUp(PopUpType::SpecialOffer, {},
                                          Action<Ref<PopUp>>::Unowned([offer](Ref<PopUp> popUp) {
                                              if (const auto special = popUp.As<PopUps::SpecialOfferPopUp>())
                                                  special->SetData(offer, nullptr, ForcePurchaseKeyType::None);
                                          }),
                                          false, SPECIAL_OFFER_ORDER);
}

}  // namespace UI::Screens::CharacterScreen::SkinShopRoutes
