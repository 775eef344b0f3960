/*
 * Shows the day's card and turns activity points into chests. Points live in the save; the screen
 * reads them there and keeps a copy of the last count shown, from which the bar animates. New
 * points arrive through an ad, tickets or a card's claim, run through UpdateProgressBar and
 * FillBar, and end in TryClaimReward, which pays one chest and opens the reward pop-up. Closing
 * that pop-up tries again, so a surplus is paid chest by chest. Initialize has to run before Open,
 * since it fetches the manager.
 */
#include "daily/activities/daily_activity_screen.h"

#include <algorithm>
#include <cmath>

#include "audio_input/sound/sound_manager.h"
#include "daily/activities/daily_activity_card.h"
#include "daily/activities/daily_activity_manager.h"
#include "daily/activities/daily_activity_prize_element.h"
#include "engine/core/date_time.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/sprite_asset.h"
#include "engine/ui/text/text.h"
#include "persistence/records/daily_activity_save.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "progression/grand_prize/prize_chest.h"
#include "purchases/tickets/ticket_panel.h"
#include "purchases/tickets/ticket_spend.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/pools/effect_manager.h"
#include "shell/publisher/ad_config.h"
#include "shell/publisher/remotes.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/rewards/particle_settings.h"
#include "ui/widgets/countdown_label.h"

REGISTER_COMPONENT(UI::Screens::DailyActivityScreen::DailyActivityScreen, GameScreen);

namespace UI::Screens::DailyActivityScreen {

using ::DailyActivities::DailyActivityProgressStatus;

namespace {

constexpr int TICKET_OFFER_ORDER = 30;
constexpr float TICKET_PANEL_TIME = 1.5f;  ///< Unscaled seconds.
constexpr char BUY_POINTS_PLACE[] = "Daily Activity Buy Points";

// The pointer is dereferenced unchecked, so the save has to exist before the screen reads points
// or the saved card.
DailyActivitySave& Save() {
    return *SaveManager::I->DailyActivity();
}

}  // namespace

// The two optional references are tested before use elsewhere in the screen; the labels, the bar
// and the prize element are used without a test and must be set.
void DailyActivityScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("progressFill", progressFill);
    fields.Optional("progressBarParticle", progressBarParticle);
    fields.Optional("progressParticleHolderRect", progressParticleHolderRect);
    fields("dailyActivityPrizeElement", dailyActivityPrizeElement);
    fields("pointsFlyEndRect", pointsFlyEndRect);
    fields("progressLabel", progressLabel);
    fields("ticketPointBuyLabel", ticketPointBuyLabel);
    fields("buyAdPointsDescriptionLabel", buyAdPointsDescriptionLabel);
    fields("buyTicketPointsDescriptionLabel", buyTicketPointsDescriptionLabel);
    fields("activityPointsTitleLabel", activityPointsTitleLabel);
    fields("titleLabel", titleLabel);
    fields("pointRequirementLabel", pointRequirementLabel);
    fields("newActivitiesLabel", newActivitiesLabel);
    fields("newActivitiesCountdown", newActivitiesCountdown);
    fields("noInternetLabel", noInternetLabel);
    fields("pointsImage", pointsImage);
    fields("activityCards", activityCards);
    fields.Method("CloseButton", &DailyActivityScreen::CloseButton);
    fields.Method("AdPointsButtonPressed", &DailyActivityScreen::AdPointsButtonPressed);
    fields.Method("TicketPointsButtonPressed", &DailyActivityScreen::TicketPointsButtonPressed);
    fields.Method("DebugReset", &DailyActivityScreen::DebugReset);
}

// Subscribes to the events, fetches the manager and writes the texts that stay the same between
// openings. Price and point amounts are read once here, so a later change in the manager would not
// show on these labels.
void DailyActivityScreen::Initialize(Ref<GameUI> gameUI) {
    GameScreen::Initialize(gameUI);
    auto& events = EventManager::Events;
    events.OnActivityCompleted.Add(this, &DailyActivityScreen::ActivityCompleted);
    events.TicketCountChanged.Add(this, &DailyActivityScreen::RefreshTicketLogic);
    events.OnNewGrandPrizeChestLoaded.Add(this, [this] {
        if (Opened()) dailyActivityPrizeElement->OnShow();
    });
    // This handler drives the payout of a surplus. With 250 points and a requirement of 100, the
    // first claim leaves 150, closing its pop-up pays a second chest and leaves 50, and closing
    // that one pays nothing and brings the prize element back.
    EventManager::UI.OnGrandPrizeRewardClose.Add(this, [this] {
        TryClaimReward();
        RefreshProgressVisuals();
    });
    _feedbackFlySprite = pointsImage->GetSprite();
    _dailyActivityManager = DailyActivities::DailyActivityManager::I;
    for (const Ref<DailyActivityCard>& card : activityCards) {
        if (card) card->Initialize(this);
    }
    noInternetLabel->SetText(Localize("noInternet"));
    // The plain text set above stands until the sprite asset has arrived; then the label is
    // rewritten with the icon's tag. The ticket price below works the same way.
    AssetManager::LoadSpriteAsset(
        "SpriteAssets/UI/NoWiFi.asset",
        {this, [this](Asset<SpriteAsset>) {
             noInternetLabel->SetText("<sprite=\"NoWiFi\" index=0> " + Localize("noInternet"));
         }});
    const int price = _dailyActivityManager->TicketPointsPrice;
    ticketPointBuyLabel->SetText(Format("{0}", price));
    AssetManager::LoadSpriteAsset(
        "SpriteAssets/UI/Ticket.asset",
        {this, [this, price](Asset<SpriteAsset>) {
             ticketPointBuyLabel->SetText(Format("<sprite=\"{0}\" index=0>{1}", "Ticket", price));
         }});
    titleLabel->SetText(Localize("dailyActivities"));
    activityPointsTitleLabel->SetText(Localize("activityPoints"));
    buyAdPointsDescriptionLabel->SetText(Localize("buyPoints", Format("{0}", _dailyActivityManager->PointsForAd)));
    buyTicketPointsDescriptionLabel->SetText(
        Localize("buyPoints", Format("{0}", _dailyActivityManager->PointsForTicket)));
}

// Mirrors the subscriptions in Initialize; an event added there needs its removal here, or it
// would keep calling a screen that is gone.
void DailyActivityScreen::Teardown() {
    EventManager::Events.OnActivityCompleted.RemoveOwner(this);
    EventManager::Events.TicketCountChanged.RemoveOwner(this);
    EventManager::Events.OnNewGrandPrizeChestLoaded.RemoveOwner(this);
    EventManager::UI.OnGrandPrizeRewardClose.RemoveOwner(this);
}

// Rebuilds the cards when something has set `_setupNeeded`, such as a completed activity or a
// reset; otherwise it refreshes the progress on the cards already built. Bar, tickets, connection
// labels and countdown are brought up to date at each opening.
void DailyActivityScreen::Open(bool animate) {
    GameScreen::Open(animate);
    const auto& saved = Save().StampCard();
    // Without a saved card the countdown gets 0 ticks and does not start.
    StartCountdown(saved ? GameManager::I->TicksTillMidnightFromEpoch(saved->epoch) : 0);
    const bool rebuild = _setupNeeded;
    if (rebuild) {
        _stampCardEntity = _dailyActivityManager->StampCardEntity();
        pointRequirementLabel->SetText(Format("{0}", _stampCardEntity.PointRequirement));
        // A copy is sorted, so `_stampCardEntity` keeps the card's own order. The index passed to
        // Setup below is therefore the position on screen, not the one on the stamp card.
        _activities = _stampCardEntity.DailyActivityEntities;
        const auto& manager = *_dailyActivityManager;
        std::ranges::stable_sort(_activities, [&manager](const DailyActivityEntity& a, const DailyActivityEntity& b) {
            if (a.Type != b.Type) return a.Type < b.Type;
            const bool aDone = manager.GetActivityProgressStatus(a.Type) == DailyActivityProgressStatus::Completed;
            const bool bDone = manager.GetActivityProgressStatus(b.Type) == DailyActivityProgressStatus::Completed;
            return !aDone && bDone;
        });
    }
    // With five slots and three activities, a rebuild gives slots 0 to 2 their activity and sets
    // up slots 3 and 4 with an index alone. Activities beyond the number of slots are not shown.
    for (std::size_t index = 0; index < activityCards.size(); ++index) {
        const Ref<DailyActivityCard>& card = activityCards[index];
        if (!card) continue;
        if (index < _activities.size()) {
            if (rebuild) {
                card->Setup(_activities[index], static_cast<int>(index));
            } else {
                card->RefreshProgressRelatedGraphics();
            }
        } else if (rebuild) {
            card->Setup(static_cast<int>(index));
        } else {
            // Later indexes lie past the activities too, and their slots were set up at the last
            // rebuild, so nothing is left to do.
            break;
        }
    }
    // Ticket changes are ignored while the screen is closed, so the flag has to be caught up here.
    RefreshTicketLogic();
    RefreshProgressVisuals();
    const bool online = GameManager::I->InternetIsOn();
    noInternetLabel->GetObject()->SetActive(!online);
    newActivitiesLabel->GetObject()->SetActive(online);
    dailyActivityPrizeElement->OnShow();
    // Pays for points that reached the requirement while the screen was closed. The bar was drawn
    // just before, so it still shows the full count behind the pop-up and drops when that closes.
    TryClaimReward();
    _setupNeeded = false;
    for (const Ref<DailyActivityCard>& card : activityCards) {
        if (card) card->OnShow();
    }
    BreadcrumbManager::I->GetBreadcrumbSystem().DisableUnder(::DailyActivities::DailyActivityManager::BreadcrumbRoot);
}

// Stops the old countdown before looking at the ticks, so one from an earlier opening cannot run
// on when there is nothing to count. The division drops fractions of a second.
void DailyActivityScreen::StartCountdown(std::int64_t ticks) {
    newActivitiesCountdown->Stop();
    if (ticks < 1) return;
    // Hours and remaining minutes: 7384 seconds give 7384 / 3600 = 2 and 7384 / 60 % 60 = 123 % 60
    // = 3. The lower bound keeps the hours from going negative.
    newActivitiesCountdown->SetWording([](int seconds) {
        return Localize("newActivitiesTimer", Format("{0}", std::max(seconds / 3600, 0)),
                        Format("{0}", seconds / 60 % 60));
    });
    newActivitiesCountdown->CountFor(this, static_cast<double>(ticks / TimeSpan::TICKS_PER_SECOND),
                                     CountdownLabel::Ticking::Unscaled);
}

bool DailyActivityScreen::EnoughPointsFormMoreChests() const {
    const int requirement = _dailyActivityManager->StampCardEntity().PointRequirement;
    // A card without a positive requirement would pay a chest at every check.
    return requirement > 0 && Save().Points() >= requirement;
}

// Pays at most one chest per call and leaves the rest to the pop-up's close. The order matters:
// the reward is claimed and, with VIP, boosted before the pop-up receives it, and the next reward
// is generated after that, so the pop-up is handed the one just earned.
void DailyActivityScreen::TryClaimReward() {
    auto* controller = _dailyActivityManager ? _dailyActivityManager->ActivityPrizeController() : nullptr;
    // A missing manager leaves the controller null, and the short circuit then keeps
    // EnoughPointsFormMoreChests from dereferencing that manager.
    if (!controller || !EnoughPointsFormMoreChests()) {
        // Also undoes the hiding below once the last pop-up has closed and no further chest is
        // due.
        dailyActivityPrizeElement->SetAlpha(1);
        return;
    }
    dailyActivityPrizeElement->SetAlpha(0);
    controller->ClaimReward();
    if (SaveManager::I->Game()->VipActivated()) controller->BoostReward();
    // Subtracts one requirement instead of clearing the points, so the surplus counts towards the
    // next chest.
    Save().RemovePoints(_dailyActivityManager->StampCardEntity().PointRequirement);
    StopParticle();
    SoundManager::I->ShowChestReward();
    GameUI::I->popPopUpManager->OpenGrandPrizePopUp(PopUpType::GrandPrizeRewardPopUp, controller->CurrentRewardPool(),
                                                    controller->CurrentReward());
    controller->GenerateNewReward(SaveManager::I->Game()->UnlockedLevelSaveIds().size() < 2);
}

// 30 points of 40 give 0.75, and 50 of 40 are held at 1. A requirement of 0 or less gives an empty
// bar and avoids the division.
float DailyActivityScreen::Fill() const {
    const int requirement = _dailyActivityManager->StampCardEntity().PointRequirement;
    if (requirement <= 0) return 0;
    return std::clamp(static_cast<float>(Save().Points()) / requirement, 0.0f, 1.0f);
}

// Jumps to the saved points without animation and makes them the starting count of the next fill.
void DailyActivityScreen::RefreshProgressVisuals() {
    _previousPoints = Save().Points();
    progressLabel->SetText(Format("{0}", _previousPoints));
    progressFill->SetFillAmount(Fill());
}

// A full bar cannot grow, so just the number follows and no claim is tried here; the added points
// count at the next claim, for example when the reward pop-up closes. Otherwise the claim waits
// for the end of the fill, so the chest appears after the bar has moved.
void DailyActivityScreen::UpdateProgressBar() {
    if (progressFill->FillAmount() >= 1) {
        progressLabel->SetText(Format("{0}", Save().Points()));
        return;
    }
    SoundManager::I->ActivityPoints();
    _addActivityPointsProcess.Run(FillBar(), {this, &DailyActivityScreen::TryClaimReward});
}

// Moves the bar from where it stands to the saved points, so a fill that begins midway does not
// jump back.
Routine DailyActivityScreen::FillBar() {
    const float from = progressFill->FillAmount();
    const float target = Fill();
    // The time grows with the distance: from 0.25 to 0.75 it takes 0.5 * 0.6 = 0.3 seconds. From
    // 0.5 to 0.6 it would be 0.06, which is raised to 0.15 so that the movement stays visible.
    const float duration = std::max((target - from) * MaxFillDuration, MinFillDuration);
    // Both counts are fixed at the start; points added during the fill do not alter its end.
    const int points = Save().Points();
    const int previous = _previousPoints;
    if (progressBarParticle) {
        progressBarParticle->SetActive(true);
        EffectManager::Play(progressBarParticle);
    }
    const float width = RectOf(progressFill->GetObject())->GetRect().width;
    // The lambda captures this routine's locals by reference, which works because they stay alive
    // in the suspended coroutine until the tween is over. The spark holder follows the bar's edge:
    // a fill of 0.5 on a width of 400 puts it at 200.
    co_yield UnscaledTween(duration, [&](float t) {
        progressLabel->SetText(Format("{0}", previous + static_cast<int>((points - previous) * t)));
        const float fill = from + (target - from) * t;
        progressFill->SetFillAmount(fill);
        if (progressParticleHolderRect) progressParticleHolderRect->SetAnchoredPosition({fill * width, 0});
    });
    // The cast in the tween cuts off fractions, so the exact total is written once more at the
    // end.
    progressLabel->SetText(Format("{0}", points));
    _previousPoints = points;
    // The sparks already out fade on their own; the claim or the close hides them.
    if (progressBarParticle) EffectManager::Stop(progressBarParticle);
}

void DailyActivityScreen::StopParticle() {
    if (!progressBarParticle) return;
    EffectManager::Stop(progressBarParticle);
    progressBarParticle->SetActive(false);
}

// Flies the points from the card to the bar and moves the bar when they arrive. It adds nothing to
// the save; `amount` just goes into the flight's settings. An index out of range or an unset slot
// skips the flight and, with it, the update of the bar.
void DailyActivityScreen::ClaimVisuals(int cardIndex, int amount) {
    if (cardIndex < 0 || cardIndex >= std::ssize(activityCards) || !activityCards[cardIndex]) return;
    ResourceFlySettings settings;
    settings.rewardAmount = amount;
    settings.startWorldPosition = activityCards[cardIndex]->GetTransform()->Position();
    settings.particleSettings = ParticleSettings(pointsFlyEndRect, _feedbackFlySprite);
    settings.onComplete = {this, &DailyActivityScreen::UpdateProgressBar};
    GameUI::I->ResourceFly(settings, false);
}

// The points are added in the callback, so the press alone grants nothing.
void DailyActivityScreen::AdPointsButtonPressed() {
    Remotes::ShowRewarded(AdConfig::AD_REWARDED_DAILY_ACTIVITY_BUY_POINTS,
                          {this, [this] { AddPoints(_dailyActivityManager->PointsForAd); }});
}

// The ticket panel appears for both outcomes and hides after its delay. With too few tickets the
// player gets the ticket offer and nothing is spent; otherwise the tickets are spent before the
// points are added.
void DailyActivityScreen::TicketPointsButtonPressed() {
    GameUI::I->ticketPanel->Show(true);
    _ticketPanelProcess.Run(HideTicketPanel());
    if (!_canUseTickets) {
        _gameUI->popPopUpManager->OpenTicketPopUp(true, TICKET_OFFER_ORDER);
        return;
    }
    Tickets::SpendInPlaceOfAd(_dailyActivityManager->TicketPointsPrice, BUY_POINTS_PLACE,
                              AdConfig::AD_REWARDED_DAILY_ACTIVITY_BUY_POINTS);
    SoundManager::I->ActivityPointsBuy();
    AddPoints(_dailyActivityManager->PointsForTicket);
}

Routine DailyActivityScreen::HideTicketPanel() {
    co_yield Wait::UnscaledSeconds(TICKET_PANEL_TIME);
    // The panel is tested again because it may have gone during the wait.
    if (GameUI::I->ticketPanel) GameUI::I->ticketPanel->Hide(true);
}

// The old count has to be taken before the points are added, because the label counts up from it:
// 20 saved points and 10 bought run from 20 to 30.
void DailyActivityScreen::AddPoints(int amount) {
    _previousPoints = Save().Points();
    _dailyActivityManager->AddActivityPoints(amount);
    UpdateProgressBar();
}

void DailyActivityScreen::RefreshTicketLogic() {
    if (!Opened()) return;
    _canUseTickets = SaveManager::I->Game()->RewardTickets() >= _dailyActivityManager->TicketPointsPrice;
}

void DailyActivityScreen::Close(bool animate) {
    StopParticle();
    dailyActivityPrizeElement->OnClose();
    GameScreen::Close(animate);
}

void DailyActivityScreen::CloseButton() {
    Close(true);
    _gameUI->OpenScreen(GameScreenType::Gameplay);
}

// Ends a fill still in progress. The points are already in the save, so the next opening draws
// them and tries the claim.
void DailyActivityScreen::OnDeactivated() {
    _addActivityPointsProcess.Kill();
    newActivitiesCountdown->Stop();
    GameScreen::OnDeactivated();
}

void DailyActivityScreen::DebugReset() {
    _setupNeeded = true;
    _dailyActivityManager->DebugReset();
    CloseButton();
}

}  // namespace UI::Screens::DailyActivityScreen
