/*
 * Gives the rest of the game one call for each common screen or pop-up. Screens go through
 * OpenScreen, and those that need data receive it in the `onPreOpen` callback, because the screen
 * may have to be loaded first and can be found only from then on. Pop-ups go to the pop-up
 * manager, mostly into its queue. The refresh calls update the main menu or HUD if they exist.
 */
#include "foundation/utilities/developer_hook.h"
#include "ui/core/game_ui.h"

#include <algorithm>

#include "home/planet/home_resource_screen.h"
#include "home/shop/home_shop_screen.h"
#include "home/shop/home_shop_tab_data.h"
#include "online/popups/login_pop_up.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "purchases/offers/special_offer_data.h"
#include "purchases/popups/special_offer_pop_up.h"
#include "purchases/store/game_purchaser.h"
#include "purchases/store/in_app_purchases_data.h"
#include "purchases/store/shop_data.h"
#include "purchases/trading/resource_trade_screen.h"
#include "refining/upgrades/refinery_upgrade_screen.h"
#include "shell/assets/asset_manager.h"
#include "shell/publisher/remotes.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/screens/hud/gameplay_screen.h"
#include "ui/screens/leaderboard/leaderboard_screen.h"
#include "ui/screens/main_menu/main_menu_screen.h"
#include "ui/screens/pause/pause_screen.h"

namespace {

constexpr int LOGIN_ORDER = 35;
constexpr int EXTRA_OFFER_ORDER = 100;

}  // namespace

void GameUI::OpenDebug() {
    DeveloperHook::Tools().OpenPanel();
}

void GameUI::ShowPauseScreen(GameScreenType resumeScreenType) {
    const auto setUp = [this, resumeScreenType] { GetPauseScreen()->Setup(resumeScreenType); };
    // The setup is passed as `onPreOpen`, the fourth argument, so the pause screen knows where to
    // resume before it opens.
    OpenScreen(GameScreenType::Pause, {}, {}, {this, setUp});
}

void GameUI::ShowIAPShop() {
    // The shop opens from the callback given to the warning, not directly. Forced, the request is
    // accepted even while the shop is the current screen.
    CloudSaveWarningPopUp::ShowBefore({this, [this] { OpenScreen(GameScreenType::IAPShop, {.forced = true}); }});
}

void GameUI::ShowRefineryUpgradeScreen(Ref<Refinery> refinery) {
    // The refinery is captured by value, since the callback may run long after this call when the
    // screen must load. If the upgrade screen is already current, the request is dropped and the
    // new refinery is not set.
    OpenScreen(GameScreenType::RefineryUpgrade, {}, {},
               {this, [this, refinery] { GetRefineryUpgradeScreen()->Setup(refinery); }});
}

void GameUI::ShowHomeResourceScreen(Ref<Level> level, Ref<HomeGroundTile> tile) {
    OpenScreen(GameScreenType::HomeResources, {}, {},
               {this, [this, level, tile] {
                    // FindScreen is not checked for null here: `onPreOpen` runs after the screen
                    // has been registered.
                    FindScreen<HomeResourceScreen>(GameScreenType::HomeResources)->Setup(level, tile);
                }});
}

void GameUI::ShowHomeShopScreen(Asset<HomeShopTabData> tab) {
    OpenScreen(GameScreenType::HomeShop, {}, {},
               {this, [this, tab] { FindScreen<HomeShopScreen>(GameScreenType::HomeShop)->Setup(tab); }});
}

void GameUI::ShowTradeScreen(const std::map<ResourceType, int>& missingResources) {
    // The callback keeps its own copy of the map, as the caller's may be gone by the time the
    // screen has loaded.
    OpenScreen(GameScreenType::ResourceTrading, {}, {},
               {this, [this, missingResources] {
                    FindScreen<ResourceTradeScreen>(GameScreenType::ResourceTrading)->Setup(missingResources);
                }});
}

void GameUI::ShowLeaderboard(LeaderboardGroupType group) {
    OpenScreen(GameScreenType::Leaderboard, {}, {},
               {this, [this, group] { FindScreen<LeaderboardScreen>(GameScreenType::Leaderboard)->Setup(group); }});
}

void GameUI::ShowDailyRewards() {
    // Forced, so that it opens again even when it is already the current screen.
    OpenScreen(GameScreenType::DailyRewards, {.forced = true});
}

void GameUI::ShowRateUs() {
    // The interstitial cooldown is set before the pop-up is queued, so it already applies while
    // the pop-up waits its turn.
    Remotes::SetInterstitialCooldown(static_cast<float>(Remotes::Config().rateUsInterstitialBlock));
    popPopUpManager->AddPopUpToSequence(PopUpType::RateUs);
}

void GameUI::ShowDiscordInvite(bool forced) {
    // `forced` shows the invite even to players whose save marks Discord as checked.
    if (forced || !SaveManager::I->Game()->GetSocialChecked(TypeOfSocial::Discord))
        popPopUpManager->AddPopUpToSequence(PopUpType::DiscordInvite);
}

std::string GameUI::GetIAPPriceString(const std::string& productId) {
    return GamePurchaser::GetPrice(productId);
}

std::string GameUI::GetNoAdsPrice() {
    // The product is looked up by its type in the shop data, so the price follows whichever offer
    // is set there as the default.
    return GetIAPPriceString(AssetManager::IAPShop().inAppPurchasesData->GetOfferIDByType(NoAdsType::Default));
}

void GameUI::ShowNoAds() {
    popPopUpManager->AddPopUpToSequence(PopUpType::NoAds);
}

void GameUI::ShowLoginPopUp() {
    popPopUpManager->AddPopUpToSequence(PopUpType::LoginPopUp, PopUpManager::DEFAULT_DELAY, {}, LOGIN_ORDER);
}

void GameUI::ShowVIPSorryBonusPopUpPopUp() {
    popPopUpManager->AddPopUpToSequence(PopUpType::VIPSorryBonusPopUp);
}

void GameUI::ShowCantSavePopUp() {
    // Opened on top at once rather than queued behind other pop-ups.
    popPopUpManager->OpenPopUp(PopUpType::CantSave, PopUpOpenType::OnTop);
}

void GameUI::ShowTicketOffer() {
    popPopUpManager->OpenTicketPopUp(true);
}

void GameUI::RefreshNoAds() {
    // Either screen may not be loaded yet, and is then skipped.
    if (const auto menu = GetMainMenuScreen()) menu->RefreshNoAdsButton();
    if (const auto hud = GetGameplayScreen()) hud->RefreshNoAdsButton();
}

void GameUI::RefreshCharacterButton() {
    if (const auto hud = GetGameplayScreen()) hud->RefreshCharacterButton();
}

// Records the offer in the save, then shows its pop-up and its button on the HUD. An offer that
// was already bought, or that the shop data lacks, changes nothing.
void GameUI::ShowExtraOffer(SpecialOfferType offerType) {
    GameSave& game = *SaveManager::I->Game();
    if (game.GetSpecialOfferBought(offerType)) return;
    const auto& offers = AssetManager::IAPShop().specialOfferDatas;
    // Empty entries in the list are skipped, and the first offer of the wanted tier wins.
    const auto found =
        std::ranges::find_if(offers, [offerType](const auto& offer) { return offer && offer->offerTier == offerType; });
    if (found == offers.end()) return;
    // Flag and type are written together and saved before the pop-up appears, so the offer is on
    // record even if the game is closed while it shows.
    game.SetShowExtraOffer(true);
    game.SetExtraOfferType(offerType);
    game.Save(true);
    // Copied out of the list because the pop-up's callback may run after this method has returned,
    // when `found` no longer exists.
    const Asset<SpecialOfferData> offer = *found;
    // Pressed in the shop, which holds the queue back, the offer shows over it at once.
    popPopUpManager->AddPopUpToSequenceOrOpen(PopUpType::SpecialOffer, 0,
                                              Action<Ref<PopUp>>::Unowned([offer](Ref<PopUp> popUp) {
                                                  // The callback receives a plain PopUp; one of
                                                  // another type is left without data.
                                                  if (const auto special = popUp.As<UI::PopUps::SpecialOfferPopUp>()) {
                                                      special->SetData(offer, nullptr, ForcePurchaseKeyType::None);
                                                  }
                                              }),
                                              EXTRA_OFFER_ORDER);
    if (const auto hud = GetGameplayScreen()) hud->ShowExtraOfferButton();
}
