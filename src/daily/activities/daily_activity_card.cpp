/*
 * Runs one card of the daily activity screen, from its hidden start through its staggered entrance
 * to the claim. Initialize supplies the screen and has to come before the Setup of a filled card,
 * which reads progress from the screen's manager. Setup also picks between a filled card and an
 * empty slot, and _isFilledCard then steers the refresh, the entrance and the claim. OnShow starts
 * the entrance, and deactivation stops it.
 */
#include "daily/activities/daily_activity_card.h"

#include <algorithm>

#include "audio_input/sound/sound_manager.h"
#include "daily/activities/daily_activity_manager.h"
#include "daily/activities/daily_activity_screen.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "platform/texts/texts.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/curve_data.h"
#include "shell/events/event_manager.h"

REGISTER_COMPONENT(UI::Screens::DailyActivityScreen::DailyActivityCard);

namespace UI::Screens::DailyActivityScreen {

using ::DailyActivities::DailyActivityProgressStatus;

namespace {

constexpr float CARD_APPEAR_STEP = 0.05f;  ///< Unscaled seconds.

}  // namespace

// Calls apply once per frame with a share of the duration from 0 to 1, and the last call gets
// exactly 1. After 0.05 of 0.2 seconds the share is 0.25. A duration of 0 or less applies 1 at
// once and avoids the division. Unscaled time keeps it moving while game time is stopped.
Routine UnscaledTween(float duration, std::function<void(float)> apply) {
    const float start = Time::Unscaled();
    for (;;) {
        const float t = duration > 0 ? std::min((Time::Unscaled() - start) / duration, 1.0f) : 1;
        apply(t);
        if (t >= 1) co_return;
        co_yield Wait::NextFrame();
    }
}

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

// Leaves the card invisible with its empty face on; Appear later fades it in and turns it to the
// filled face.
void DailyActivityCard::Setup(const DailyActivityEntity& entity, int cardIndex) {
    filledCardTransform->SetLocalScale(Vector3(0));
    canvasGroup->SetAlpha(0);
    _isFilledCard = true;
    _cardIndex = cardIndex;
    filledCard->SetActive(false);
    emptyCard->SetActive(true);
    _dailyActivityEntity = entity;
    // Formatted once, since the requirement stays fixed while the progress label is rebuilt at
    // each refresh.
    _requirementAmountFormatted = MathExt::FormatNumber(entity.RequirementAmount, RoundingType::Down);
    // Hidden until the sprite arrives, so a reused card does not show its former icon. If the load
    // brings no sprite, the icon stays hidden.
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

// An empty slot keeps any former entity, so code that reads _dailyActivityEntity must test
// _isFilledCard first.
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
    // Any status other than Active or ProgressReached gets the completed look. A sprite that is
    // not set leaves the image as it was.
    const ActivityCardGraphics& looks = active ? activeGraphics : reached ? claimableGraphics : completedGraphics;
    if (looks.CardBackground) cardImage->SetSprite(looks.CardBackground);
    if (looks.ButtonBackground) buttonImage->SetSprite(looks.ButtonBackground);
}

// Goes back to the invisible empty face, so the entrance plays from its start at every show.
void DailyActivityCard::OnShow() {
    canvasGroup->SetAlpha(0);
    filledCard->SetActive(false);
    emptyCard->SetActive(true);
    _appear.Run(Appear());
}

Routine DailyActivityCard::Appear() {
    // Each card waits a little longer than the one before: index 0 starts at once, index 3 after
    // 0.15 seconds.
    co_yield Wait::UnscaledSeconds(_cardIndex * CARD_APPEAR_STEP);
    co_yield UnscaledTween(FadeTime, [this](float t) { canvasGroup->SetAlpha(t); });
    // An empty slot ends here, faded in with its empty face.
    if (!_isFilledCard) co_return;
    co_yield Wait::UnscaledSeconds(CARD_APPEAR_STEP);
    filledCard->SetActive(true);
    emptyCard->SetActive(false);
    const Curve& pop = AssetManager::Curves().dailyActivityPop;
    // Stretches the share over the curve's own length: on a curve 2 seconds long, a share of 0.5
    // reads it at 1. A curve without length is read from 0 to 1.
    const float length = pop.Duration() > 0 ? pop.Duration() : 1;
    co_yield UnscaledTween(PopTime, [this, &pop, length](float t) {
        filledCardTransform->SetLocalScale(Vector3(pop.Evaluate(t * length)));
    });
}

void DailyActivityCard::OnDeactivated() {
    // Stops a half-played entrance from going on while the card is inactive; OnShow starts a new
    // one.
    _appear.Kill();
}

void DailyActivityCard::ClaimButton() {
    // The status is asked anew at the click, so the claim goes through only while it is
    // ProgressReached. The empty slot is ruled out before the entity is read.
    if (!_isFilledCard || _screen->Manager().GetActivityProgressStatus(_dailyActivityEntity.Type) !=
                              DailyActivityProgressStatus::ProgressReached) {
        return;
    }
    _screen->ClaimVisuals(_cardIndex, _dailyActivityEntity.RewardAmount);
    EventManager::Events.OnActivityComplete.Raise(_dailyActivityEntity.Type);
    SoundManager::I->ClaimActivity();
    // Comes after the event, so a status changed by its listeners shows on the card right away.
    RefreshProgressRelatedGraphics();
}

}  // namespace UI::Screens::DailyActivityScreen
