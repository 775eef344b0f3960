/*
 * Offers the refinery's output resource in return for a rewarded ad or for tickets. Entering the
 * zone shows the panel, or waits for the offer to unlock first. The panel has two halves, of which
 * one is active at a time: the untimed one when an ad is available and the timed one during the
 * shared ad cool-down. Both ways of paying end in GiveOffer, but each does its own tracking, and
 * the ad path also counts towards the cool-down. The choice between ad and tickets is shared with
 * other offers through an event, so the selectors also follow changes made elsewhere.
 */
#include "refining/limited/ui/limited_refinery_offer_panel.h"

#include <cmath>

#include "audio_input/haptics/vibration_manager.h"
#include "characters/player/player.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text/sprite_asset.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "platform/publisher/analytics.h"
#include "purchases/tickets/ticket_spend.h"
#include "refining/limited/limited_refinery_entity.h"
#include "refining/refineries/labels/reward_choice.h"
#include "refining/refineries/refinery_ads.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/publisher/remotes.h"
#include "travel/world_labels.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/countdown_label.h"
#include "ui/widgets/info_popup.h"
#include "ui/widgets/labels.h"
#include "world/level/level.h"

namespace Qivra::World::LimitedRefineries::UI {

using RewardChoice::TicketsChosen;

namespace {

using Analytics::AnalyticsTracker;

const AnimatorId POP("Pop");
const AnimatorId AD_SELECTED("AdSelected");
const AnimatorId TICKET_SELECTED("TicketSelected");
const AnimatorId SELECT_AD("SelectAd");
const AnimatorId SELECT_TICKET("SelectTicket");
constexpr const char* PLACE = "Limited Refinery Ad";
constexpr int TICKET_POPUP_ORDER = 30;
constexpr float THROW_SPEED = 5;

// A missing object counts as inactive, so callers need no null check of their own.
bool ActiveIn(const Ref<SceneObject>& object) {
    return object && object->ActiveInHierarchy();
}

/// Shows or hides a shown button's animator to match `visible`.
void Follow(const Ref<SceneObject>& button, const Ref<Animator>& animator, bool visible) {
    // UpdateButton has just switched one half off; that half is skipped here, as is a button
    // without an animator.
    if (ActiveIn(button) && animator) WorldLabels::AnimateVisibility(*animator, visible);
}

}  // namespace

REGISTER_COMPONENT(ResourceLimitedRefineryOfferPanel);

void ResourceLimitedRefineryOfferPanel::Describe(Fields& fields) {
    LimitedRefineryPartUIPanel::Describe(fields);
    fields("timed", timed);
    fields("untimed", untimed);
    fields("timedAnimator", timedAnimator);
    fields("untimedAnimator", untimedAnimator);
    fields("selectableTimedAnimator", selectableTimedAnimator);
    fields("selectableUntimedAnimator", selectableUntimedAnimator);
    fields("refineAdCountdown", refineAdCountdown);
    fields("selectableButtonLabels", selectableButtonLabels);
    fields("ticketAmountTexts", ticketAmountTexts);
    fields("refineAdInfoPopup", refineAdInfoPopup);
    fields("timedAdInfoPopup", timedAdInfoPopup);
    fields("spawnPoint", spawnPoint);
    fields.Method("RefineAdButton", &ResourceLimitedRefineryOfferPanel::RefineAdButton);
    fields.Method("RefineTicketButton", &ResourceLimitedRefineryOfferPanel::RefineTicketButton);
    fields.Method("TimerAdButton", &ResourceLimitedRefineryOfferPanel::TimerAdButton);
    fields.Method("SelectAd", &ResourceLimitedRefineryOfferPanel::SelectAd);
    fields.Method("SelectTicket", &ResourceLimitedRefineryOfferPanel::SelectTicket);
}

ResourceType ResourceLimitedRefineryOfferPanel::Resource() const {
    return _entity->OutputResource();
}

int ResourceLimitedRefineryOfferPanel::Amount() const {
    return _entity->GetLevel().offerAmount;
}

void ResourceLimitedRefineryOfferPanel::Initialize(Shared<LimitedRefineryEntity> entity) {
    // The base call comes first because the label writers below read _entity.
    LimitedRefineryPartUIPanel::Initialize(entity);
    EventManager::Events.RefreshRefineryAds.Add(this, &ResourceLimitedRefineryOfferPanel::UpdateButton);
    EventManager::UI.OnOfferObtainTypeChanged.Add(this, &ResourceLimitedRefineryOfferPanel::UpdateSelected);
    WriteButtonLabels();
    WriteTicketTexts();
    // The offered amount comes from the current level, so the resource labels are written again
    // whenever the level changes.
    entity->OnLevelChanged.Add(this, &ResourceLimitedRefineryOfferPanel::WriteButtonLabels);
}

void ResourceLimitedRefineryOfferPanel::Teardown() {
    EventManager::Events.RefreshRefineryAds.Remove(this, &ResourceLimitedRefineryOfferPanel::UpdateButton);
    EventManager::UI.OnOfferObtainTypeChanged.Remove(this, &ResourceLimitedRefineryOfferPanel::UpdateSelected);
    // The panel may be torn down while it still waits for the offer, so that handler is removed
    // too. Without an entity there is nothing to detach from.
    if (_entity) {
        _entity->OnLevelChanged.Remove(this, &ResourceLimitedRefineryOfferPanel::WriteButtonLabels);
        _entity->OnOfferUnlocked.Remove(this, &ResourceLimitedRefineryOfferPanel::OnOfferUnlocked);
    }
    LimitedRefineryPartUIPanel::Teardown();
}

void ResourceLimitedRefineryOfferPanel::WriteButtonLabels() {
    const ResourceType kind = Resource();
    // The text holds a sprite tag for the icon, so it is written once the icon has loaded. The
    // kind is fixed when the load is requested, while the amount is read on arrival and so
    // reflects the level at that moment.
    LoadResourceIcon(kind, {this, [this, kind](Asset<SpriteAsset>) {
                                const std::string text =
                                    MathExt::GetNumberWithSuffix(Amount()) + Labels::SpriteTag(ResourceIconName(kind));
                                for (const auto& label : selectableButtonLabels) label->SetText(text);
                            }});
}

void ResourceLimitedRefineryOfferPanel::WriteTicketTexts() {
    RewardChoice::WriteTicketPrice(this, ticketAmountTexts);
}

// For a locked offer this only subscribes. The flag keeps a repeated enter from adding the handler
// twice, which would run it twice on unlocking.
void ResourceLimitedRefineryOfferPanel::OnEnter() {
    if (!_entity->offerUnlocked) {
        if (!_waitingForOffer) _entity->OnOfferUnlocked.Add(this, &ResourceLimitedRefineryOfferPanel::OnOfferUnlocked);
        _waitingForOffer = true;
        return;
    }
    _shownChoice.Reset();
    Toggle(true);
}

// Unsubscribes and clears the flag before entering again. offerUnlocked must already be true when
// the event is raised; otherwise OnEnter would simply go back to waiting.
void ResourceLimitedRefineryOfferPanel::OnOfferUnlocked() {
    _entity->OnOfferUnlocked.Remove(this, &ResourceLimitedRefineryOfferPanel::OnOfferUnlocked);
    _waitingForOffer = false;
    OnEnter();
}

void ResourceLimitedRefineryOfferPanel::OnExit() {
    if (_entity->offerUnlocked) {
        Toggle(false);
    } else {
        // The player left before the offer unlocked. Dropping the handler keeps a later unlock
        // from opening the panel with nobody in the zone.
        _entity->OnOfferUnlocked.Remove(this, &ResourceLimitedRefineryOfferPanel::OnOfferUnlocked);
        _waitingForOffer = false;
    }
}

void ResourceLimitedRefineryOfferPanel::Toggle(bool visible) {
    // The remote switch stops hiding as well as showing, so at 0 neither the tracking nor the
    // animation runs.
    if (Remotes::Config().refineryOfferPanelEnabled == 0) return;
    if (visible) {
        // An offer is reported only when it is shown, and as a ticket offer or an ad offer
        // depending on the current choice.
        if (TicketsChosen()) {
            Platform::Analytics().TrackEvent("rewarded_for_tickets_offered", _entity->offerRewardedAdId,
                                             std::to_string(SaveManager::I->Game()->RewardTickets()));
        } else {
            Remotes::TrackRewardedOffer(_entity->offerRewardedAdId);
        }
    }
    // The matching half is set up before the panel animates, so it does not appear with the state
    // of an earlier visit.
    UpdateButton();
    ToggleAnimation(animator, visible);
}

// Hands the remaining cool-down back through timeRemaining, so the caller gets the answer and the
// time from one reading. Zero or less means available.
bool ResourceLimitedRefineryOfferPanel::Available(double& timeRemaining) const {
    timeRemaining = RefineryAds::RemainingCooldown();
    return timeRemaining <= 0;
}

// Runs on showing, on hiding, on the refresh event and when the countdown ends. With 40 s
// remaining, the timed half is active and counting; at 0 the untimed half takes over. The objects
// are switched before Follow, which skips inactive ones.
void ResourceLimitedRefineryOfferPanel::UpdateButton() {
    double remaining = 0;
    const bool available = Available(remaining);
    untimed->SetActive(available);
    timed->SetActive(!available);
    // Repeated updates during one cool-down leave a running countdown alone. Its end calls this
    // method again, which brings the untimed half back.
    if (!available && !refineAdCountdown->Running()) {
        RefineryAds::FollowCooldown(*refineAdCountdown, this, {this, &ResourceLimitedRefineryOfferPanel::UpdateButton});
    }
    // A countdown that did not start counts as not counting, so the timed half's animator is then
    // told to hide.
    const bool counting = remaining > 0 && refineAdCountdown->Running();
    Follow(untimed, untimedAnimator, !counting);
    Follow(timed, timedAnimator, counting);
    PlaySelectionAnimation();
}

// The authored selectors answer the other half's trigger.
void ResourceLimitedRefineryOfferPanel::PlaySelectionAnimation() {
    // Signals the standing choice to both halves, whereas PlaySelectingAnimation uses the triggers
    // for a change of choice.
    RewardChoice::Signal({{timed, selectableTimedAnimator}, {untimed, selectableUntimedAnimator}}, TicketsChosen(),
                         AD_SELECTED, TICKET_SELECTED, true);
}

void ResourceLimitedRefineryOfferPanel::PlaySelectingAnimation() {
    RewardChoice::Signal({{timed, selectableTimedAnimator}, {untimed, selectableUntimedAnimator}}, TicketsChosen(),
                         SELECT_AD, SELECT_TICKET, false);
}

void ResourceLimitedRefineryOfferPanel::SelectAd() {
    // The choice is made before the animation, because PlaySelectingAnimation picks its trigger
    // from TicketsChosen().
    _shownChoice.Choose(false);
    PlaySelectingAnimation();
}

void ResourceLimitedRefineryOfferPanel::SelectTicket() {
    _shownChoice.Choose(true);
    PlaySelectingAnimation();
}

// Answers the shared event, which may come from another offer's selector; Follow() decides whether
// this panel still has to animate.
void ResourceLimitedRefineryOfferPanel::UpdateSelected() {
    if (_shownChoice.Follow()) PlaySelectingAnimation();
}

void ResourceLimitedRefineryOfferPanel::RefineAdButton() {
    Pellucor::Vibrations::VibrationManager::Haptic(Pellucor::HapticTypes::LightImpact);
    double remaining = 0;
    // The cool-down is read again at the press, since the button may still show an earlier state.
    // If it is running, the player gets the explanation and no ad is requested.
    if (!Available(remaining)) {
        timedAdInfoPopup->Show();
        return;
    }
    if (animator) animator->SetTrigger(POP);
    // Only the first callback gives the reward. The second opens an info popup and grants nothing.
    Remotes::ShowRewarded(_entity->offerRewardedAdId, {this, &ResourceLimitedRefineryOfferPanel::AdvertisementWatched},
                          {this, [this] { refineAdInfoPopup->Show(); }});
}

// The timed half's button only explains the wait; it never requests an ad.
void ResourceLimitedRefineryOfferPanel::TimerAdButton() {
    Pellucor::Vibrations::VibrationManager::Haptic(Pellucor::HapticTypes::LightImpact);
    if (animator) animator->SetTrigger(POP);
    timedAdInfoPopup->Show();
}

void ResourceLimitedRefineryOfferPanel::GiveOffer() {
    const ResourceType kind = Resource();
    const int amount = Amount();
    // The resources are added and saved before anything is thrown, so the reward does not depend
    // on the animation.
    SaveManager::I->Resources()->AddResource(kind, amount, {.save = true, .refresh = true});
    const Ref<Level> level = LevelManager::CurrentLevel;
    // Without a level or a player only the visual part is skipped; the resources have already been
    // added.
    if (!level || !level->GetPlayer()) return;
    level->GetPlayer()->Reward({ResourceInfo(kind, amount)}, {.resourceAmountTotal = amount,
                                                              .addResources = false,
                                                              .position = spawnPoint->Position(),
                                                              .direction = spawnPoint->Up() * THROW_SPEED,
                                                              .multiplier = 1,
                                                              .showText = true});
}

// Completes the ad path. The offer is given first, then reported as income, as a resource movement
// and as an ad reward, and finally counted into the cool-down.
void ResourceLimitedRefineryOfferPanel::AdvertisementWatched() {
    GiveOffer();
    const ResourceType kind = Resource();
    const int amount = Amount();
    AnalyticsTracker::TrackSoftIncome(kind, amount, PLACE);
    AnalyticsTracker::TrackResourceMovement(kind, amount, "GameplayScreen_limitedRefinery");
    AnalyticsTracker::TrackRewardedADResources(amount, 0, EnumName(kind));
    // Counted into the shared cool-down, which marks the game save so that a quit cannot lose it.
    RefineryAds::CountWatched();
}

// Unlike RefineAdButton, this does not check the ad cool-down, so tickets can be used from either
// half.
void ResourceLimitedRefineryOfferPanel::RefineTicketButton() {
    Pellucor::Vibrations::VibrationManager::Haptic(Pellucor::HapticTypes::LightImpact);
    if (animator) animator->SetTrigger(POP);
    GameSave& game = *SaveManager::I->Game();
    const int price = Remotes::Config().adTicketPrice;
    // At a price of 3, a player with 2 tickets gets the ticket popup and nothing is spent; exactly
    // 3 is enough.
    if (game.RewardTickets() < price) {
        GameUI::I->popPopUpManager->OpenTicketPopUp(true, TICKET_POPUP_ORDER);
        return;
    }
    Tickets::SpendInPlaceOfAd(price, PLACE, _entity->offerRewardedAdId,
                              {.grantFirst =
                                   [this] {
                                       // Gives the same offer as the ad path, but tracks the
                                       // income here because AdvertisementWatched does not run for
                                       // tickets. Returning true reports the grant as done.
                                       GiveOffer();
                                       AnalyticsTracker::TrackSoftIncome(Resource(), Amount(), PLACE);
                                       return true;
                                   },
                               .placementReport = Tickets::Moment::BeforeSpend});
}

}  // namespace Qivra::World::LimitedRefineries::UI
