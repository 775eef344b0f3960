// The reward offer of the classic label: the button that pays a reward product for an advertisement or for tickets,
// its cool-down's clock, the choice between the two ways to pay, and the reward that it pays.

#include <memory>

#include "audio_input/haptics/vibration.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/sprite_asset.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/utilities/math_ext.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/publisher/analytics.h"
#include "purchases/tickets/ticket_spend.h"
#include "refining/refineries/labels/refinery_ui.h"
#include "refining/refineries/labels/reward_choice.h"
#include "refining/refineries/refinery.h"
#include "refining/refineries/refinery_ads.h"
#include "refining/refineries/refinery_core.h"
#include "refining/refineries/refinery_data.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/config/asset_data.h"
#include "shell/config/product_data.h"
#include "shell/config/resource_data.h"
#include "shell/publisher/remotes.h"
#include "travel/world_labels.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/countdown_label.h"
#include "ui/widgets/info_popup.h"
#include "ui/widgets/labels.h"

using RewardChoice::TicketsChosen;

bool RefineryUI::OfferPanelEnabled() {
    return Remotes::Config().refineryOfferPanelEnabled != 0;
}

// Reports the offer in the form the player sees: as an advertisement while tickets are not chosen,
// otherwise as a ticket offer together with the current ticket balance.
void RefineryUI::TrackOffer() const {
    if (!showRefineAdButton) return;
    const std::string placement = refinery->Data()->GetRefineryAdsPlacement();
    if (!TicketsChosen()) {
        if (refineAdButton) Remotes::TrackRewardedOffer(placement);
    } else {
        Platform::Analytics().TrackEvent("rewarded_for_tickets_offered", placement,
                                         std::to_string(SaveManager::I->Game()->RewardTickets()));
    }
}

// The cool-down is asked for without naming a refinery, so it does not depend on which label asks.
bool RefineryUI::RefineAdButtonAvailable() const {
    return RefineryAds::RemainingCooldown() <= 0;
}

// Refreshes the whole offer. It runs from UpdateButtons, from the RefreshRefineryAds event and as
// the callback handed to FollowCooldown, so it has to give the right result when repeated at any
// time.
void RefineryUI::UpdateAdButton() {
    if (!showRefineAdButton || !OfferPanelEnabled() || !refineAdButton) return;
    // Hidden when there is no reward to pay. Where smart rewards can be used it also disappears
    // after the last tier, unless ignoreMaxProductReached keeps it.
    const bool hidden = !productForAdAvailable ||
                        (refinery->Data()->canUseSmartRewardLogic && maxProductReached && !ignoreMaxProductReached);
    refineAdButton->SetActive(!hidden);

    const bool available = RefineAdButtonAvailable();
    // Exactly one of the two variants is switched on. This precedes SetRewardAnimatorsVisible,
    // which skips a variant that is inactive.
    if (untimed) untimed->SetActive(available);
    if (timed) timed->SetActive(!available);
    // Started only when the clock is not running yet; otherwise every refresh during the cool-down
    // would start following it again.
    if (!available && !refineAdCountdown->Running()) CountDownCooldown();
    SetRewardAnimatorsVisible();
    ApplySelectorState();
    SetSelectableButtonLabels();
}

void RefineryUI::SetRewardAnimatorsVisible() {
    // Waiting takes both a remaining cool-down and a running clock, so the timed variant is not
    // animated in with a clock that stands still.
    const bool waiting = !RefineAdButtonAvailable() && refineAdCountdown->Running();
    if (untimed && untimed->ActiveInHierarchy() && untimedAnimator) {
        WorldLabels::AnimateVisibility(*untimedAnimator, !waiting);
    }
    if (timed && timed->ActiveInHierarchy() && timedAnimator) WorldLabels::AnimateVisibility(*timedAnimator, waiting);
}

void RefineryUI::CountDownCooldown() {
    // Passing UpdateAdButton lets the label switch back to the ready variant without waiting for
    // the next refresh.
    RefineryAds::FollowCooldown(*refineAdCountdown, this, {this, &RefineryUI::UpdateAdButton});
}

void RefineryUI::SetSelectableButtonLabels() {
    if (!productForAd) return;
    // Copied now, because productForAd may be replaced or emptied before the two loads below have
    // finished.
    const int amount = productForAd->amount;
    AssetManager::Assets().GetProductData(
        productForAd->productKey,
        {this, [this, amount](Asset<ProductData> data) {
             if (!data) return;
             data->GetSpriteAssetOverlay({this, [this, amount](Asset<SpriteAsset> sheet) {
                                              const std::string text = MathExt::GetNumberWithSuffix(amount, 1, false) +
                                                                       (sheet ? Labels::SpriteTag(sheet->Name()) : "");
                                              for (const Ref<Text>& label : selectableButtonLabels) {
                                                  if (label) label->SetText(text);
                                              }
                                          }});
         }});
}

void RefineryUI::SetTicketAmountTexts() {
    RewardChoice::WriteTicketPrice(this, ticketAmountTexts);
}

// The reward-obtain selector. Its triggers are named after the half that folds away, not the one that is chosen.

void RefineryUI::Select(bool rewardForTicket) {
    // The choice is stored first, since the animation asks TicketsChosen which way to go.
    _shownChoice.Choose(rewardForTicket);
    PlaySelectAnimation();
}

void RefineryUI::UpdateSelected() {
    // Animates only when Follow reports true, whereas Select plays its animation on each call.
    if (_shownChoice.Follow()) PlaySelectAnimation();
}

void RefineryUI::SetupRewardObtainType() {
    _shownChoice.Reset();
}

void RefineryUI::ApplySelectorState() {
    // Used on every refresh to put the selector into its state, while PlaySelectAnimation plays
    // the change. With tickets chosen, the trigger here is "AdSelected" and the one there is
    // "SelectAd".
    SignalChoice("AdSelected", "TicketSelected");
}

void RefineryUI::PlaySelectAnimation() {
    SignalChoice("SelectAd", "SelectTicket");
}

void RefineryUI::SignalChoice(const char* forTicket, const char* forAdvertisement) {
    // Both variants are passed along, the timed and the untimed one, each with its own selector
    // animator.
    RewardChoice::Signal({{timed, selectableTimedAnimator}, {untimed, selectableUntimedAnimator}}, TicketsChosen(),
                         forTicket, forAdvertisement, true);
}

// Presses.

void RefineryUI::RefineAdButton() {
    if (!_buttonsEnabled) return;
    Pellucor::Vibration::Vibrate(Pellucor::HapticTypes::LightImpact);
    // During the cool-down a press only explains itself with a tip; no advertisement is requested.
    if (!RefineAdButtonAvailable()) {
        ShowTip(timedAdInfoPopup);
        return;
    }
    if (refineAdAnimator) refineAdAnimator->SetTrigger(AnimHash::POP);
    // Nothing is paid at this point. The reward comes from the first callback, and the second one
    // shows the tip for an advertisement that failed.
    Remotes::ShowRewarded(refinery->Data()->GetRefineryAdsPlacement(),
                          {this, [this] { RefineryAdRewardedSuccess(true); }},
                          {this, [this] { ShowTip(refineAdInfoPopup); }});
    SaveManager::I->Game()->Save(true);
}

void RefineryUI::TimerAdButton() {
    if (!_buttonsEnabled) return;
    Pellucor::Vibration::Vibrate(Pellucor::HapticTypes::LightImpact);
    if (refineAdAnimator) refineAdAnimator->SetTrigger(AnimHash::POP);
    // The timed variant's press never starts an advertisement, whatever the cool-down says.
    ShowTip(timedAdInfoPopup);
}

void RefineryUI::RefineTicketButton() {
    if (!_buttonsEnabled) return;
    Pellucor::Vibration::Vibrate(Pellucor::HapticTypes::LightImpact);
    if (refineAdAnimator) refineAdAnimator->SetTrigger(AnimHash::POP);
    const int price = Remotes::Config().adTicketPrice;
    // Having exactly the price is enough: with a price of 3, a balance of 2 opens the ticket popup
    // and a balance of 3 goes on to spend. No cool-down is tested here, unlike in RefineAdButton.
    if (SaveManager::I->Game()->RewardTickets() < price) {
        GameUI::I->popPopUpManager->OpenTicketPopUp(true, 30);
        return;
    }
    Tickets::SpendInPlaceOfAd(price, RefineryAds::TICKET_SPEND_PLACE, refinery->Data()->GetRefineryAdsPlacement(),
                              {.grantFirst = [this] {
                                  // The false marks a reward paid with tickets, which keeps it out
                                  // of the advertisement tracking and the count of watched ones.
                                  RefineryAdRewardedSuccess(false);
                                  return true;
                              }});
}

void RefineryUI::RefineryAdRewardedSuccess(bool adReward) {
    // The reward is handed out before the event is raised, so listeners find it already paid. Only
    // a watched advertisement is counted at the end.
    GiveReward(adReward);
    onRewardedWatched.Raise();
    if (adReward) RefineryAds::CountWatched();
}

void RefineryUI::GiveReward(bool adReward) {
    // The core is told first, and only then is the reward shown; ShowRewardProducts adds nothing
    // by itself.
    refinery->Core()->Refined(productsForAd, 1, {.forAd = true, .updateAmountQueued = true});
    ShowRewardProducts(productsForAd, adReward);
}

/// The core has added them already; this throws them at the player and reports them.
void RefineryUI::ShowRewardProducts(const std::vector<ProductInfo>& rewards, bool adReward) {
    if (rewards.empty()) return;
    // Shared by all the callbacks below, which may run after this function has returned and its
    // locals are gone.
    const auto collected = std::make_shared<std::vector<ResourceInfo>>();
    // Set to the full number before the first request, so a callback that runs at once cannot
    // reach zero while others are still to be asked for.
    const auto pending = std::make_shared<std::size_t>(rewards.size());
    for (const ProductInfo& reward : rewards) {
        // Copied, since the list passed in may be the productsForAd member, which a refresh can
        // replace before the data arrives.
        const int amount = reward.amount;
        AssetManager::Assets().GetProductData(
            reward.productKey, {this, [this, amount, adReward, collected, pending](Asset<ProductData> data) {
                                    if (data && data->resourceData) {
                                        const ResourceType type = data->resourceData->type;
                                        collected->emplace_back(type, amount);
                                        if (adReward) {
                                            Analytics::AnalyticsTracker::TrackRewardedADResources(amount, 0,
                                                                                                  EnumName(type));
                                        }
                                    }
                                    // Counted down even when the data is missing, or one failed
                                    // load would hold back the rest for good. With three rewards,
                                    // of which one fails, the third callback shows the other two
                                    // in a single call.
                                    if (--*pending == 0) refinery->ShowReward(*collected);
                                }});
    }
}
