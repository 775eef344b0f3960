/*
 * Offers the removal of ads and pauses the game while it is open. Open fills the labels from the
 * remote config, and a buy press only starts the purchase, whose completion comes back as the
 * OnNoAdsBought event. The popup leaves by one of two routines, a short one for a plain close and
 * a longer one that thanks for the purchase, and both finish in End, which unpauses the game.
 */
#include "purchases/popups/no_ads_offer_pop_up.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "purchases/store/game_purchaser.h"
#include "purchases/store/in_app_purchases_data.h"
#include "purchases/store/shop_data.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"

REGISTER_COMPONENT(NoAdsOfferPopUp);

namespace {

/// The number that the ticket animation of the popup starts from.
constexpr int ANIMATED_TICKETS = 30;

std::string NoAdsProduct() {
    return AssetManager::IAPShop().inAppPurchasesData->GetOfferIDByType(NoAdsType::Default);
}

}  // namespace

void NoAdsOfferPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("ticketCountLabel", ticketCountLabel);
    fields("buyButtonLabel", buyButtonLabel);
    fields("animationTicket30Label", animationTicket30Label);
    fields("animationTicket29Label", animationTicket29Label);
    fields("animationTicketPrice", animationTicketPrice);
    fields("animator", animator);
    fields.Method("BuyRemoveAdsButton", &NoAdsOfferPopUp::BuyRemoveAdsButton);
    fields.Method("BackButton", &NoAdsOfferPopUp::BackButton);
}

void NoAdsOfferPopUp::Initialize(Ref<PopUpManager> popUpManager) {
    PopUp::Initialize(popUpManager);
    // The purchase is started without a callback, so this event is how the popup learns that it
    // was completed.
    EventManager::Events.OnNoAdsBought.Add(this, &NoAdsOfferPopUp::CloseThankYou);
}

void NoAdsOfferPopUp::Open(bool onTop, int orderInLayer) {
    GameSave& game = *SaveManager::I->Game();
    // The first showing is recorded and saved before the rest of the interface is refreshed. Later
    // showings skip all three steps.
    if (!game.ShowedNoAds()) {
        game.SetShowedNoAds(true);
        game.Save(true);
        GameUI::I->RefreshNoAds();
    }
    Analytics::AnalyticsTracker::TrackOfferSeen("No Ads Offer");
    GameManager::I->Pause();
    const auto& config = Remotes::Config();
    ticketCountLabel->SetText("x" + std::to_string(config.rewardTicketsNoAds));
    animationTicket30Label->SetText("x" + std::to_string(ANIMATED_TICKETS));
    // With a ticket price of 1 the labels read x30, x29 and x1. The subtraction is done in 64
    // bits, so an extreme remote price cannot overflow it.
    animationTicket29Label->SetText("x" + std::to_string(std::int64_t{ANIMATED_TICKETS} - config.adTicketPrice));
    animationTicketPrice->SetText("x" + std::to_string(config.adTicketPrice));
    buyButtonLabel->SetText(GameUI::GetNoAdsPrice());
    // Close and CloseThankYou both do nothing while the buttons are disabled, so they have to be
    // enabled again on each opening.
    SetButtonsEnabled(true);
    PopUp::Open(onTop, orderInLayer);
}

void NoAdsOfferPopUp::BuyRemoveAdsButton() {
    GameUI::ClickFeedback();
    GamePurchaser::I->BuyNoAds(NoAdsProduct());
}

void NoAdsOfferPopUp::BackButton() {
    if (!Opened()) return;
    GameUI::ClickFeedback(SoundManager::ButtonType::Back);
    Close();
}

void NoAdsOfferPopUp::Close() {
    if (!Opened() || !ButtonsEnabled()) return;
    // Both flags drop before the routine starts. A second close, or a purchase event during the
    // animation, is then ignored, so End runs once for each opening and the pause stays balanced.
    SetOpened(false);
    SetButtonsEnabled(false);
    GameUI::I->StartRoutine(CloseSequence());
}

void NoAdsOfferPopUp::CloseThankYou() {
    // The event is ignored when the popup is not open or is already closing.
    if (!Opened() || !ButtonsEnabled()) return;
    SetOpened(false);
    SetButtonsEnabled(false);
    GameUI::I->StartRoutine(ThankYouSequence());
}

Routine NoAdsOfferPopUp::CloseSequence() {
    animator->SetTrigger("Close");
    // The waits use unscaled time because the game is paused until End.
    co_yield Wait::UnscaledSeconds(0.2f);
    End();
}

Routine NoAdsOfferPopUp::ThankYouSequence() {
    // The "Ads Removed" message shows meanwhile.
    co_yield Wait::UnscaledSeconds(1.5f);
    animator->SetTrigger("CloseThankYou");
    co_yield Wait::UnscaledSeconds(0.167f);
    End();
}

void NoAdsOfferPopUp::End() {
    GameManager::I->Unpause();
    ToggleResourcePanel();
    ToggleTicketPanel();
    ToggleCharacterPanel();
    EventManager::UI.OnPopUpClosed.Raise();
    _popUpManager->PopUpClose(this);
    SetActive(false);
}
