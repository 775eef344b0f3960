/*
 * Turns button presses into a collected pile, in return for nothing, a rewarded advertisement or
 * tickets. These three paths end in ExecutePickup, whose second argument is true only for tickets,
 * while the timer's button just opens a popup. The rest keeps the highlight on the ticket or
 * advertisement half: a choice goes through _shownChoice, and SignalChoice then sets the matching
 * trigger on the panels that are active.
 */
#include "characters/player/player.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "foundation/animation/anim_hash.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/publisher/analytics.h"
#include "purchases/tickets/ticket_spend.h"
#include "refining/refineries/labels/reward_choice.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/config/asset_data.h"
#include "shell/config/product_data.h"
#include "shell/config/resource_data.h"
#include "shell/levels/level_manager.h"
#include "shell/publisher/ad_config.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/info_popup.h"
#include "ui/widgets/reward_button_ui.h"
#include "world/level/level.h"
#include "world/pickups/pickup.h"
#include "world/pickups/pickup_ui.h"

using RewardChoice::TicketsChosen;

namespace {

constexpr const char* PLACEMENT = AdConfig::AD_REWARDED_RESOURCES_PICKUP;

// The current ticket balance goes along as text.
void ReportTickets(std::string_view event) {
    Platform::Analytics().TrackEvent(event, PLACEMENT, std::to_string(SaveManager::I->Game()->RewardTickets()));
}

}  // namespace

void PickupUI::PickupFreeButton() {
    _pickup->ExecutePickup(GetLevel()->GetPlayer(), false);
}

void PickupUI::PickupAdButton() {
    if (!LevelManager::CurrentLevel || !_pickup->CanCollect(false)) return;
    Pop();
    // The product is fetched before the advertisement is shown, so that its resource type is at
    // hand for the report once the reward is due.
    const auto advertise = [this](Asset<ProductData> product) {
        Remotes::ShowRewarded(PLACEMENT, {this, [this, product] { AdvertisementWatched(product); }},
                              {this, [this] { pickupAdInfoPopup->Show(); }});
    };
    AssetManager::Assets().GetProductData(_pickup->Product().productKey, {this, advertise});
}

void PickupUI::AdvertisementWatched(const Asset<ProductData>& product) {
    // A tool, or a product that did not load, is reported as None.
    const ResourceType type = product && product->resourceData ? product->resourceData->type : ResourceType::None;
    Analytics::AnalyticsTracker::TrackRewardedADResources(_pickup->Product().amount, 1, EnumName(type));
    // Loading and watching take time, so the level and the player are looked up again here;
    // without them the reward is reported but nothing is collected.
    if (GetLevel() && GetLevel()->GetPlayer()) _pickup->ExecutePickup(GetLevel()->GetPlayer(), false);
}

void PickupUI::PickupTicketButton() {
    if (!LevelManager::CurrentLevel || !_pickup->CanCollect(true)) return;
    Pop();
    const int price = Remotes::Config().adTicketPrice;
    // At a price of 3, a balance of 2 opens the ticket popup and spends nothing, while a balance
    // of 3 goes on to the purchase.
    if (SaveManager::I->Game()->RewardTickets() < price) {
        GameUI::I->popPopUpManager->OpenTicketPopUp(true, 30);
        return;
    }
    Tickets::SpendInPlaceOfAd(price, "Pickup Ad", PLACEMENT, {.grantFirst = [this] {
                                  _pickup->ExecutePickup(GetLevel()->GetPlayer(), true);
                                  return true;
                              }});
}

void PickupUI::TimerAdButton() {
    if (LevelManager::CurrentLevel) timerADInfoPopup->Show();
}

void PickupUI::Track() const {
    // ToggleButtons calls this on hiding too, and only a shown offer counts.
    if (!_buttonsEnabled) return;
    if (TicketsChosen()) {
        ReportTickets("rewarded_for_tickets_offered");
    } else {
        Remotes::TrackRewardedOffer(PLACEMENT);
    }
}

void PickupUI::Select(bool rewardForTicket) {
    _shownChoice.Choose(rewardForTicket);
    PlaySelectAnimation();
}

// Listens for a choice made elsewhere; the highlight moves only if Follow reports true.
void PickupUI::UpdateSelected() {
    if (_shownChoice.Follow()) PlaySelectAnimation();
}

void PickupUI::SetupRewardObtainType() {
    _shownChoice.Reset();
}

// The triggers are named after the half that folds away, not the one that is chosen.
void PickupUI::SetSelectedAnimation() {
    SignalChoice(AnimHash::AD_SELECTED, AnimHash::TICKET_SELECTED);
}

// Plays the change of choice, whereas SetSelectedAnimation signals the present choice when a panel
// appears.
void PickupUI::PlaySelectAnimation() {
    SignalChoice(AnimHash::SELECT_AD, AnimHash::SELECT_TICKET);
}

void PickupUI::SignalChoice(int forTicket, int forAdvertisement) {
    const bool tickets = TicketsChosen();
    for (const auto& [panel, highlight] :
         {std::pair(timed, selectableTimedAnimator), std::pair(untimed, selectableUntimedAnimator)}) {
        if (!panel->ActiveInHierarchy()) continue;
        // Each active panel must hold a RewardButtonUI among its children, as the result is used
        // unchecked. This runs before the highlight test, so ticket availability is refreshed even
        // if the highlight is disabled.
        panel->GetComponentInChildren<RewardButtonUI>(true)->UpdateTicketAvailability();
        if (!highlight->Enabled()) continue;
        highlight->SetTrigger(tickets ? forTicket : forAdvertisement);
        // Clearing the opposite trigger keeps one left from an earlier choice from firing later.
        // With tickets chosen, PlaySelectAnimation sets SELECT_AD and clears SELECT_TICKET.
        highlight->ResetTrigger(tickets ? forAdvertisement : forTicket);
    }
}
