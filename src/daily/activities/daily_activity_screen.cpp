#include "daily/activities/daily_activity_screen.h"

#include <algorithm>
#include <cmath>

#include "audio_input/sound/sound_manager.h"
#include "daily/activities/daily_activity_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/sprite_asset.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "persistence/records/daily_activity_save.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/publisher/analytics.h"
#include "platform/texts/texts.h"
#include "progression/grand_prize/chest_mesh_changer.h"
#include "progression/grand_prize/grand_prize_pool.h"
#include "progression/grand_prize/prize_chest.h"
#include "purchases/tickets/ticket_panel.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/curve_data.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/pools/effect_manager.h"
#include "shell/publisher/ad_config.h"
#include "shell/publisher/remotes.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/previews/preview_object.h"
#include "ui/previews/template_preview.h"
#include "ui/rewards/particle_settings.h"
#include "ui/widgets/countdown_label.h"

REGISTER_COMPONENT(UI::Screens::DailyActivityScreen::DailyActivityCard);
REGISTER_COMPONENT(UI::Screens::DailyActivityScreen::DailyActivityPrizeElement);
REGISTER_COMPONENT(UI::Screens::DailyActivityScreen::DailyActivityScreen, GameScreen);
REGISTER_COMPONENT(UI::Elements::DailyActivityButton, GameplayButton);

namespace UI::Screens::DailyActivityScreen {

using ::DailyActivities::DailyActivityProgressStatus;

namespace {

constexpr int TICKET_OFFER_ORDER = 30;
constexpr float TICKET_PANEL_TIME = 1.5f;  ///< Unscaled seconds.
constexpr float CARD_APPEAR_STEP = 0.05f;  ///< Unscaled seconds.
constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
constexpr char BUY_POINTS_PLACE[] = "Daily Activity Buy Points";

DailyActivitySave& Save() {
    return *SaveManager::I->DailyActivity();
}

/// From 0 to 1 over the unscaled time.
Routine Tween(float duration, std::function<void(float)> apply) {
    const float start = Time::Unscaled();
    for (;;) {
        const float t = duration > 0 ? std::min((Time::Unscaled() - start) / duration, 1.0f) : 1;
        apply(t);
        if (t >= 1) co_return;
        co_yield Wait::NextFrame();
    }
}

}  // namespace

void ActivityCardGraphics::Describe(Fields& fields) {
    fields("CardBackground", CardBackground);
    fields("ButtonBackground", ButtonBackground);
}

void DailyActivityCard::Describe(Fields& fields) {
    fields("canvasGroup", canvasGroup);
    fields("cardImage", cardImage);
    fields("buttonImage", buttonImage);
    fields("icon", icon);
    fields("activeGraphics", activeGraphics);
    fields("claimableGraphics", claimableGraphics);
    fields("completedGraphics", completedGraphics);
    fields("filledCard", filledCard);
    fields("emptyCard", emptyCard);
    fields("darkOverlay", darkOverlay);
    fields("claimLabel", claimLabel);
    fields("progressLabelObject", progressLabelObject);
    fields("checkmark", checkmark);
    fields("claimButton", claimButton);
    fields("claimGlow", claimGlow);
    fields("filledCardTransform", filledCardTransform);
    fields("rewardLabel", rewardLabel);
    fields("progressLabel", progressLabel);
    fields("cardTitle", cardTitle);
    fields.Method("ClaimButton", &DailyActivityCard::ClaimButton);
}

void DailyActivityCard::Initialize(Ref<DailyActivityScreen> screen) {
    _screen = std::move(screen);
}

void DailyActivityCard::Setup(const DailyActivityEntity& entity, int cardIndex) {
    filledCardTransform->SetLocalScale(Vector3(0));
    canvasGroup->SetAlpha(0);
    _isFilledCard = true;
    _cardIndex = cardIndex;
    filledCard->SetActive(false);
    emptyCard->SetActive(true);
    _dailyActivityEntity = entity;
    _requirementAmountFormatted = MathExt::FormatNumber(entity.RequirementAmount, RoundingType::Down);
    icon->SetEnabled(false);
    AssetManager::LoadAsset<Sprite>(entity.SpriteReference,
                                    {this,
                                     [this](Asset<Sprite> sprite) {
                                         if (!sprite) return;
                                         icon->SetSprite(sprite);
                                         icon->SetEnabled(true);
                                     }},
                                    false);
    cardTitle->SetText(Localize(entity.DescriptionKey));
    rewardLabel->SetText(Format("{0}", entity.RewardAmount));
    RefreshProgressRelatedGraphics();
}

void DailyActivityCard::Setup(int cardIndex) {
    canvasGroup->SetAlpha(0);
    _isFilledCard = false;
    _cardIndex = cardIndex;
    filledCard->SetActive(false);
    emptyCard->SetActive(true);
}

void DailyActivityCard::RefreshProgressRelatedGraphics() {
    if (!_isFilledCard) return;
    const auto& manager = _screen->Manager();
    progressLabel->SetText(
        MathExt::FormatNumber(manager.GetActivityProgress(_dailyActivityEntity.Type), RoundingType::Down) + "/" +
        _requirementAmountFormatted);
    const DailyActivityProgressStatus status = manager.GetActivityProgressStatus(_dailyActivityEntity.Type);
    const bool active = status == DailyActivityProgressStatus::Active;
    const bool reached = status == DailyActivityProgressStatus::ProgressReached;
    const bool completed = status == DailyActivityProgressStatus::Completed;
    progressLabelObject->SetActive(active);
    claimLabel->SetActive(reached);
    claimButton->SetActive(reached);
    claimGlow->SetActive(reached);
    checkmark->SetActive(completed);
    darkOverlay->SetActive(completed);
    const ActivityCardGraphics& looks = active ? activeGraphics : reached ? claimableGraphics : completedGraphics;
    if (looks.CardBackground) cardImage->SetSprite(looks.CardBackground);
    if (looks.ButtonBackground) buttonImage->SetSprite(looks.ButtonBackground);
}

void DailyActivityCard::OnShow() {
    canvasGroup->SetAlpha(0);
    filledCard->SetActive(false);
    emptyCard->SetActive(true);
    _appear.Run(Appear());
}

Routine DailyActivityCard::Appear() {
    co_yield Wait::UnscaledSeconds(_cardIndex * CARD_APPEAR_STEP);
    co_yield Tween(FadeTime, [this](float t) { canvasGroup->SetAlpha(t); });
    if (!_isFilledCard) co_return;
    co_yield Wait::UnscaledSeconds(CARD_APPEAR_STEP);
    filledCard->SetActive(true);
    emptyCard->SetActive(false);
    const Curve& pop = AssetManager::Curves().dailyActivityPop;
    const float length = pop.Duration() > 0 ? pop.Duration() : 1;
    co_yield Tween(PopTime, [this, &pop, length](float t) {
        filledCardTransform->SetLocalScale(Vector3(pop.Evaluate(t * length)));
    });
}

void DailyActivityCard::OnDeactivated() {
    _appear.Kill();
}

void DailyActivityCard::ClaimButton() {
    if (!_isFilledCard || _screen->Manager().GetActivityProgressStatus(_dailyActivityEntity.Type) !=
                              DailyActivityProgressStatus::ProgressReached) {
        return;
    }
    _screen->ClaimVisuals(_cardIndex, _dailyActivityEntity.RewardAmount);
    EventManager::Events.OnActivityComplete.Raise(_dailyActivityEntity.Type);
    SoundManager::I->ClaimActivity();
    RefreshProgressRelatedGraphics();
}

void DailyActivityPrizeElement::Describe(Fields& fields) {
    fields("rawImage", rawImage);
    fields("templatePreview", templatePreview);
    fields("previewOrientation", previewOrientation);
    fields.Method("InfoButtonPressed", &DailyActivityPrizeElement::InfoButtonPressed);
}

void DailyActivityPrizeElement::Initialize() {}

void DailyActivityPrizeElement::OnShow() {
    const auto* controller = DailyActivities::DailyActivityManager::I->ActivityPrizeController();
    if (!controller) return;
    _currentRewardPool = controller->GetCurrentRewardPoolData();
    templatePreview->ReleasePreview();
    templatePreview->SetupPreview(
        ChestAddress, previewOrientation.Offset(), previewOrientation.Rotation(), previewOrientation.Scale(),
        {this, [this] {
             const auto chest = templatePreview->CurrentPreviewObject();
             if (chest && _currentRewardPool) {
                 if (const auto changer = chest->GetComponentInChildren<Qivra::Misc::ChestMeshChanger>()) {
                     changer->SetMesh(_currentRewardPool->ChestBottomMesh(), _currentRewardPool->ChestTopMesh());
                 }
             }
             if (const auto animator = templatePreview->GetPreviewAnimator()) animator->SetUnscaledTime(true);
         }});
}

void DailyActivityPrizeElement::OnClose() {
    templatePreview->ReleasePreview();
}

void DailyActivityPrizeElement::SetAlpha(float value) {
    rawImage->SetAlpha(value);
}

void DailyActivityPrizeElement::InfoButtonPressed() {
    const auto* controller = DailyActivities::DailyActivityManager::I->ActivityPrizeController();
    if (!controller) return;
    GameUI::I->popPopUpManager->OpenGrandPrizePopUp(PopUpType::GrandPrizeInfoPopUp, controller->GeneratedRewardPool(),
                                                    controller->GeneratedReward());
}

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

void DailyActivityScreen::Initialize(Ref<GameUI> gameUI) {
    GameScreen::Initialize(gameUI);
    auto& events = EventManager::Events;
    events.OnActivityCompleted.Add(this, &DailyActivityScreen::ActivityCompleted);
    events.TicketCountChanged.Add(this, &DailyActivityScreen::RefreshTicketLogic);
    events.OnNewGrandPrizeChestLoaded.Add(this, [this] {
        if (Opened()) dailyActivityPrizeElement->OnShow();
    });
    EventManager::UI.OnGrandPrizeRewardClose.Add(this, [this] {
        TryClaimReward();
        RefreshProgressVisuals();
    });
    dailyActivityPrizeElement->Initialize();
    _feedbackFlySprite = pointsImage->GetSprite();
    _dailyActivityManager = DailyActivities::DailyActivityManager::I;
    for (const Ref<DailyActivityCard>& card : activityCards) {
        if (card) card->Initialize(this);
    }
    noInternetLabel->SetText(Localize("noInternet"));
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

void DailyActivityScreen::Teardown() {
    EventManager::Events.OnActivityCompleted.RemoveOwner(this);
    EventManager::Events.TicketCountChanged.RemoveOwner(this);
    EventManager::Events.OnNewGrandPrizeChestLoaded.RemoveOwner(this);
    EventManager::UI.OnGrandPrizeRewardClose.RemoveOwner(this);
}

void DailyActivityScreen::Open(bool animate) {
    GameScreen::Open(animate);
    const auto& saved = Save().StampCard();
    StartCountdown(saved ? GameManager::I->TicksTillMidnightFromEpoch(saved->epoch) : 0);
    const bool rebuild = _setupNeeded;
    if (rebuild) {
        _stampCardEntity = _dailyActivityManager->StampCardEntity();
        pointRequirementLabel->SetText(Format("{0}", _stampCardEntity.PointRequirement));
        _activities = _stampCardEntity.DailyActivityEntities;
        const auto& manager = *_dailyActivityManager;
        std::ranges::stable_sort(_activities, [&manager](const DailyActivityEntity& a, const DailyActivityEntity& b) {
            if (a.Type != b.Type) return a.Type < b.Type;
            const bool aDone = manager.GetActivityProgressStatus(a.Type) == DailyActivityProgressStatus::Completed;
            const bool bDone = manager.GetActivityProgressStatus(b.Type) == DailyActivityProgressStatus::Completed;
            return !aDone && bDone;
        });
    }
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
            break;
        }
    }
    RefreshTicketLogic();
    RefreshProgressVisuals();
    const bool online = GameManager::I->InternetIsOn();
    noInternetLabel->GetObject()->SetActive(!online);
    newActivitiesLabel->GetObject()->SetActive(online);
    dailyActivityPrizeElement->OnShow();
    TryClaimReward();
    _setupNeeded = false;
    for (const Ref<DailyActivityCard>& card : activityCards) {
        if (card) card->OnShow();
    }
    BreadcrumbManager::I->GetBreadcrumbSystem().DisableUnder(::DailyActivities::DailyActivityManager::BreadcrumbRoot);
}

void DailyActivityScreen::StartCountdown(std::int64_t ticks) {
    newActivitiesCountdown->Stop();
    if (ticks < 1) return;
    newActivitiesCountdown->SetWording([](int seconds) {
        return Localize("newActivitiesTimer", Format("{0}", std::max(seconds / 3600, 0)),
                        Format("{0:D2}", seconds / 60 % 60));
    });
    newActivitiesCountdown->CountFor(this, static_cast<double>(ticks / TICKS_PER_SECOND),
                                     CountdownLabel::Ticking::Unscaled);
}

bool DailyActivityScreen::EnoughPointsFormMoreChests() const {
    const int requirement = _dailyActivityManager->StampCardEntity().PointRequirement;
    // A card without a positive requirement would pay a chest at every check.
    return requirement > 0 && Save().Points() >= requirement;
}

void DailyActivityScreen::TryClaimReward() {
    auto* controller = _dailyActivityManager ? _dailyActivityManager->ActivityPrizeController() : nullptr;
    if (!controller || !EnoughPointsFormMoreChests()) {
        dailyActivityPrizeElement->SetAlpha(1);
        return;
    }
    dailyActivityPrizeElement->SetAlpha(0);
    controller->ClaimReward();
    if (SaveManager::I->Game()->VipActivated()) controller->BoostReward();
    Save().RemovePoints(_dailyActivityManager->StampCardEntity().PointRequirement);
    StopParticle();
    SoundManager::I->ShowChestReward();
    GameUI::I->popPopUpManager->OpenGrandPrizePopUp(PopUpType::GrandPrizeRewardPopUp, controller->CurrentRewardPool(),
                                                    controller->CurrentReward());
    controller->GenerateNewReward(SaveManager::I->Game()->UnlockedLevelSaveIds().size() < 2);
}

float DailyActivityScreen::Fill() const {
    const int requirement = _dailyActivityManager->StampCardEntity().PointRequirement;
    if (requirement <= 0) return 0;
    return std::clamp(static_cast<float>(Save().Points()) / requirement, 0.0f, 1.0f);
}

void DailyActivityScreen::RefreshProgressVisuals() {
    _previousPoints = Save().Points();
    progressLabel->SetText(Format("{0}", _previousPoints));
    progressFill->SetFillAmount(Fill());
}

void DailyActivityScreen::UpdateProgressBar() {
    if (progressFill->FillAmount() >= 1) {
        progressLabel->SetText(Format("{0}", Save().Points()));
        return;
    }
    SoundManager::I->ActivityPoints();
    _addActivityPointsProcess.Run(FillBar(), {this, &DailyActivityScreen::TryClaimReward});
}

Routine DailyActivityScreen::FillBar() {
    const float from = progressFill->FillAmount();
    const float target = Fill();
    const float duration = std::max((target - from) * MaxFillDuration, MinFillDuration);
    const int points = Save().Points();
    const int previous = _previousPoints;
    if (progressBarParticle) {
        progressBarParticle->SetActive(true);
        EffectManager::Play(progressBarParticle);
    }
    const float width = RectOf(progressFill->GetObject())->GetRect().width;
    co_yield Tween(duration, [&](float t) {
        progressLabel->SetText(Format("{0}", previous + static_cast<int>((points - previous) * t)));
        const float fill = from + (target - from) * t;
        progressFill->SetFillAmount(fill);
        if (progressParticleHolderRect) progressParticleHolderRect->SetAnchoredPosition({fill * width, 0});
    });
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

void DailyActivityScreen::ClaimVisuals(int cardIndex, int amount) {
    if (cardIndex < 0 || cardIndex >= std::ssize(activityCards) || !activityCards[cardIndex]) return;
    ResourceFlySettings settings;
    settings.rewardAmount = amount;
    settings.startWorldPosition = activityCards[cardIndex]->GetTransform()->Position();
    settings.particleSettings = ParticleSettings(pointsFlyEndRect, _feedbackFlySprite);
    settings.onComplete = {this, &DailyActivityScreen::UpdateProgressBar};
    GameUI::I->ResourceFly(settings, false);
}

void DailyActivityScreen::AdPointsButtonPressed() {
    Remotes::ShowRewarded(AdConfig::AD_REWARDED_DAILY_ACTIVITY_BUY_POINTS,
                          {this, [this] { AddPoints(_dailyActivityManager->PointsForAd); }});
}

void DailyActivityScreen::TicketPointsButtonPressed() {
    GameUI::I->ticketPanel->Show(true);
    _ticketPanelProcess.Run(HideTicketPanel());
    if (!_canUseTickets) {
        _gameUI->popPopUpManager->OpenTicketPopUp(true, TICKET_OFFER_ORDER);
        return;
    }
    const int price = _dailyActivityManager->TicketPointsPrice;
    SoundManager::I->UseTicket();
    Analytics::AnalyticsTracker::TrackHardOutcome(price, BUY_POINTS_PLACE);
    GameSave& game = *SaveManager::I->Game();
    game.RemoveTickets(price);
    Platform::Analytics().TrackEvent("rewarded_for_tickets_taken", AdConfig::AD_REWARDED_DAILY_ACTIVITY_BUY_POINTS,
                                     std::to_string(game.RewardTickets()));
    SoundManager::I->ActivityPointsBuy();
    AddPoints(_dailyActivityManager->PointsForTicket);
}

Routine DailyActivityScreen::HideTicketPanel() {
    co_yield Wait::UnscaledSeconds(TICKET_PANEL_TIME);
    if (GameUI::I->ticketPanel) GameUI::I->ticketPanel->Hide(true);
}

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

namespace UI::Elements {

void DailyActivityButton::Describe(Fields& fields) {
    GameplayButton::Describe(fields);
    fields("buttonBackground", buttonBackground);
    fields("noInternet", noInternet);
    fields("activeSprite", activeSprite);
    fields("disabledSpriteSprite", disabledSpriteSprite);
    fields.Method("OpenDailyActivityScreen", &DailyActivityButton::OpenDailyActivityScreen);
}

void DailyActivityButton::OnCreated() {
    GameplayButton::OnCreated();
    EventManager::Events.OnInternetAvailable.Add(this, &DailyActivityButton::RefreshGraphics);
    EventManager::Events.OnInternetUnavailable.Add(this, &DailyActivityButton::RefreshGraphics);
    RefreshGraphics();
}

void DailyActivityButton::Teardown() {
    EventManager::Events.OnInternetAvailable.RemoveOwner(this);
    EventManager::Events.OnInternetUnavailable.RemoveOwner(this);
}

void DailyActivityButton::RefreshGraphics() {
    const auto manager = DailyActivities::DailyActivityManager::I;
    const bool online = GameManager::I && GameManager::I->InternetIsOn();
    const bool disabled = !online && (!manager || manager->StampCardEntity().Id.empty());
    buttonBackground->SetSprite(disabled ? disabledSpriteSprite : activeSprite);
    noInternet->SetActive(disabled);
}

void DailyActivityButton::OpenDailyActivityScreen() {
    OpenScreen();
    const auto manager = DailyActivities::DailyActivityManager::I;
    if (!manager) return;
    // Online or not, the screen needs a card; offline the button shows why there is none.
    if (!manager->StampCardEntity().Id.empty()) {
        GameUI::I->OpenScreen(GameScreenType::DailyActivityScreen);
    }
}

}  // namespace UI::Elements
