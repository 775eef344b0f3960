/*
 * Decides which offer and daily buttons the HUD shows, from the save, the remote configuration and
 * the server time, and handles the presses on them. CheckDailyOffers is the centre: it hides both
 * daily buttons, then brings back those that are due, one after the other. The press handlers only
 * open a screen or queue a pop-up; none of them records a claim here.
 */
#include "daily/bonus/offline_resource_manager.h"
#include "daily/calendar/daily_rewards_screen.h"
#include "engine/core/date_time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "foundation/utilities/object_ext.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "purchases/offers/special_offer_data.h"
#include "purchases/store/shop_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/screens/hud/gameplay_screen.h"
#include "ui/widgets/expandable_button.h"
#include "world/level/level.h"

using SceneObjectExt::TrySetActive;

namespace {

constexpr float APPEAR_DELAY = 0.5f;
/// The VIP gift comes in a little after the daily bonus.
constexpr float VIP_AFTER_DAILY_DELAY = 0.8f;
constexpr int DAILY_POPUP_ORDER = 100;
constexpr int SECONDS_IN_HOUR = 3600;

// Needs a connection, a server time from loading and an active VIP status before it compares any
// dates.
bool VipDailyAvailable() {
    const auto save = SaveManager::I->Game();
    const GameManager& game = *GameManager::I;
    if (!game.InternetIsOn() || game.ServerEpochTimeOnLoad() <= 0 || !save->VipActivated()) return false;
    // Compares calendar dates, not elapsed time: a reward taken at 23:50 is due again at 00:10,
    // twenty minutes later.
    return DateTime::FromUnixSeconds(save->VipDailyRewardEpoch()).Date() !=
           DateTime::FromUnixSeconds(game.CurrentServerTime()).Date();
}

void StartDailyBonusCooldownOnce() {
    const auto save = SaveManager::I->Game();
    // A negative value means the cooldown has never started; zero or more is left alone, so later
    // calls neither restart it nor write the save.
    if (save->DailyBonusEpochTime() >= 0) return;
    save->SetDailyBonusEpochTime(GameManager::I->CurrentServerTime());
    save->Save(true);
}

}  // namespace

void GameplayScreen::RefreshCharacterButton() {
    // The character hub of a scene unlocks it; until then the outfits screen opens only from a hub.
    TrySetActive(characterButtonObject, SaveManager::I->Game()->UnlockedCharacterPortal());
}

void GameplayScreen::ShowExtraOfferButton() {
    // Shown before the tier is looked up, so the button appears with its present sprite even if no
    // offer matches.
    TrySetActive(specialOfferButton, true);
    const SpecialOfferType tier = SaveManager::I->Game()->ExtraOfferType();
    for (const auto& offer : AssetManager::IAPShop().specialOfferDatas) {
        // Empty entries are skipped, and the first offer of the tier ends the search even when it
        // has no sprite.
        if (!offer || offer->offerTier != tier) continue;
        if (specialOfferButtonImage && offer->buttonSprite) specialOfferButtonImage->SetSprite(offer->buttonSprite);
        return;
    }
}

void GameplayScreen::ExtraOfferButton() {
    _gameUI->ShowExtraOffer(SaveManager::I->Game()->ExtraOfferType());
}

void GameplayScreen::ShowShopButton() {
    TrySetActive(shopButtonObject, true);
}

void GameplayScreen::CheckDailyOffers() {
    // Hidden first, so each early return below leaves both buttons off.
    for (const auto& button : {vipDailyOfferButton, dailyOfferButton}) {
        if (button) button->SetActive(false);
    }
    if (Remotes::Config().showOldDailyPopups == 0) return;
    if (_level && _level->GetHomePlanet() && SaveManager::I->Home()->IsTutorial()) return;
    // Without a positive server time nothing is offered, and the cooldown below is not started
    // from a missing time.
    if (GameManager::I->ServerEpochTimeOnLoad() / SECONDS_IN_HOUR <= 0) return;

    // Alone, the VIP button appears after 0.5 seconds; when the daily bonus button also shows, it
    // waits 0.8 so that the two come in one by one.
    float vipDelay = APPEAR_DELAY;
    if (Remotes::Config().combinedOfflineRewardEnabled == 1) {
        // Has to precede the availability query, which would otherwise be asked before a first
        // start time is stored.
        StartDailyBonusCooldownOnce();
        if (dailyOfferButton && OfflineResourceManager::I->DailyBonusAvailable()) {
            dailyOfferButton->SetActive(true);
            _dailyOfferAppearance = dailyOfferButton->ButtonAppear(APPEAR_DELAY);
            vipDelay = VIP_AFTER_DAILY_DELAY;
        }
    }
    if (vipDailyOfferButton && VipDailyAvailable()) {
        vipDailyOfferButton->SetActive(true);
        _vipDailyOfferAppearance = vipDailyOfferButton->ButtonAppear(vipDelay);
    }
}

bool GameplayScreen::DailyRewardAvailable() const {
    return DailyRewardsScreen::Available();
}

// Only ever turns the button on; hiding it again is not done here. The wait captures this, so it
// must not outlive the screen.
Routine GameplayScreen::WaitForDailyRewards() {
    co_yield Wait::Until([this] { return DailyRewardAvailable(); });
    TrySetActive(dailyRewardsButton, true);
}

void GameplayScreen::VipSorry() {
    // The claimed flag is only read, so each call asks for the pop-up again until that flag is set
    // elsewhere.
    const auto save = SaveManager::I->Game();
    if (save->VipActivated() && !save->VipSorryBonusClaimed()) _gameUI->ShowVIPSorryBonusPopUpPopUp();
}

void GameplayScreen::NoAdsButton() {
    _gameUI->ShowNoAds();
}

void GameplayScreen::CharacterButton() {
    _gameUI->OpenScreen(GameScreenType::Characters);
}

void GameplayScreen::DailyRewardsButton() {
    _gameUI->ShowDailyRewards();
}

void GameplayScreen::DailyBonusButton() {
    _gameUI->popPopUpManager->AddPopUpToSequence(PopUpType::DailyBonus, PopUpManager::DEFAULT_DELAY, {},
                                                 DAILY_POPUP_ORDER);
}

void GameplayScreen::VipDailyOfferButton() {
    _gameUI->popPopUpManager->AddPopUpToSequence(PopUpType::VIPDaily, PopUpManager::DEFAULT_DELAY, {},
                                                 DAILY_POPUP_ORDER);
}

void GameplayScreen::DailyPuzzleButtonPressed() {
    // Without a connection the press does nothing.
    if (GameManager::I->InternetIsOn()) _gameUI->OpenScreen(GameScreenType::DailyPuzzleScreen);
}
