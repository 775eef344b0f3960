/*
 * Shows the quest chest on the quest screen: its progress, its cool-down timer and the buttons to
 * boost, inspect or claim it. Initialize subscribes to the chest's events, after which added
 * points animate the bar and count the label up, a reached requirement refreshes the buttons, and
 * closing the reward popup redraws everything. During the cool-down OnUpdate rewrites the timer
 * until it runs out. Points and requirement are read from the save and the controller whenever
 * they are needed, and only the state flags and the gradient's angle are kept here.
 */
#include "progression/quests/grand_prize_ui_element.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/time_parser.h"
#include "persistence/records/quest_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "progression/grand_prize/grand_prize_pool.h"
#include "progression/quests/grand_prize_controller.h"
#include "progression/quests/quest_manager.h"
#include "shell/analytics/feature_trackers.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/labels.h"

namespace Qivra::UI::Screens::QuestScreen {

REGISTER_COMPONENT(GrandPrizeUIElement);

namespace {

// Shortest time per counted key, in unscaled seconds. It is longer than the 0.1 s gap of
// GrandPrizeKeyPop, which would otherwise swallow some of the pops.
constexpr float KEY_STEP = 0.11f;

QuestSystem::GrandPrizeController& Controller() {
    return *QuestSystem::QuestManager::I->GrandPrizeController();
}

int Points() {
    return SaveManager::I->Quests()->GrandPrizePoints();
}

// Maps a ratio from 0 to 1 onto the part of the image's fill range that is used; AngleOf does the
// same for the gradient's rotation, so both move together.
float FillOf(float ratio) {
    return GrandPrizeUIElement::MinImageFill +
           (GrandPrizeUIElement::MaxImageFill - GrandPrizeUIElement::MinImageFill) * ratio;
}

float AngleOf(float ratio) {
    return GrandPrizeUIElement::MinGradientRotation +
           (GrandPrizeUIElement::MaxGradientRotation - GrandPrizeUIElement::MinGradientRotation) * ratio;
}

}  // namespace

void GrandPrizeUIElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("activeContent", activeContent);
    fields("onCooldownContent", onCooldownContent);
    fields("boostButtonObject", boostButtonObject);
    fields("claimButtonObject", claimButtonObject);
    fields("infoButtonObject", infoButtonObject);
    fields("shineObject", shineObject);
    fields("boostButton", boostButton);
    fields.Optional("popFx", popFx);
    fields("progressGradientRect", progressGradientRect);
    fields("keyRect", keyRect);
    fields("chestIcon", chestIcon);
    fields("progressFill", progressFill);
    fields("progressLabel", progressLabel);
    fields("timerLabel", timerLabel);
    fields.Method("BoosButtonPressed", &GrandPrizeUIElement::BoosButtonPressed);
    fields.Method("InfoButtonPressed", &GrandPrizeUIElement::InfoButtonPressed);
    fields.Method("ClaimButton", &GrandPrizeUIElement::ClaimButton);
}

void GrandPrizeUIElement::Initialize() {
    EventManager::Events.OnGrandPrizePointsAdded.Add(this, &GrandPrizeUIElement::UpdateProgressBar);
    EventManager::Events.OnGrandPrizeReached.Add(this, &GrandPrizeUIElement::RefreshState);
    // The boost popup raises this event when it closes as well, which is how the button disabled
    // on opening it becomes usable again.
    EventManager::Events.OnGrandPrizeReached.Add(this, &GrandPrizeUIElement::EnableBoostButton);
    EventManager::UI.OnGrandPrizeRewardClose.Add(this, &GrandPrizeUIElement::RefreshVisuals);
}

void GrandPrizeUIElement::Teardown() {
    EventManager::Events.OnGrandPrizePointsAdded.RemoveOwner(this);
    EventManager::Events.OnGrandPrizeReached.RemoveOwner(this);
    EventManager::UI.OnGrandPrizeRewardClose.RemoveOwner(this);
    Component::Teardown();
}

int GrandPrizeUIElement::Requirement() const {
    return Controller().GeneratedReward().PointRequirement;
}

float GrandPrizeUIElement::Ratio() const {
    const int requirement = Requirement();
    // A requirement of 0 or less gives an empty bar instead of a division by zero, and surplus
    // points count as full.
    return requirement <= 0 ? 0 : std::clamp(static_cast<float>(Points()) / static_cast<float>(requirement), 0.f, 1.f);
}

void GrandPrizeUIElement::SetLabel(int points) {
    progressLabel->SetText(std::to_string(points) + "/" + std::to_string(Requirement()));
}

void GrandPrizeUIElement::RefreshVisuals() {
    if (const auto pool = Controller().GeneratedRewardPool()) {
        // The sprite arrives through a callback; if there is none, the icon keeps the one it has.
        pool->GetChestSprite({this, [this](Asset<Sprite> sprite) {
                                  if (sprite) chestIcon->SetSprite(sprite);
                              }});
    }
    RefreshState();
    // A fill still running would overwrite the values set below on its next frame.
    _fill.Stop();
    progressFill->SetFillAmount(FillOf(Ratio()));
    SetAngle(AngleOf(Ratio()));
    SetLabel(Points());
}

void GrandPrizeUIElement::RefreshState() {
    // Offline, the cool-down panel serves to show the message, and all buttons are hidden. The
    // early return leaves `_onCooldown` and `_claimable` as they were.
    if (!GameManager::I->InternetIsOn()) {
        timerLabel->SetText(Localize("noInternet"));
        onCooldownContent->SetActive(true);
        for (const Ref<SceneObject>& shown :
             {activeContent, boostButtonObject, infoButtonObject, shineObject, claimButtonObject}) {
            shown->SetActive(false);
        }
        return;
    }
    _onCooldown = !Controller().GrandPrizeAvailable();
    _claimable = Points() >= Requirement();
    activeContent->SetActive(!_onCooldown);
    onCooldownContent->SetActive(_onCooldown);
    // Boost and claim exclude each other, and during the cool-down neither shows, even if enough
    // points have been collected.
    boostButtonObject->SetActive(!_claimable && !_onCooldown);
    infoButtonObject->SetActive(!_onCooldown);
    shineObject->SetActive(_claimable && !_onCooldown);
    claimButtonObject->SetActive(_claimable && !_onCooldown);
}

void GrandPrizeUIElement::OnUpdate() {
    if (!_onCooldown || !GameManager::I->InternetIsOn()) return;
    const std::int64_t left = Controller().TimeLeft();
    timerLabel->SetText(Labels::SpriteTag("Clock") + TimeParser::ClockText(left, 1));
    // In whole seconds this is the moment GrandPrizeAvailable turns true, so the refresh clears
    // `_onCooldown` and the timer stops updating.
    if (left < 1) RefreshVisuals();
}

void GrandPrizeUIElement::UpdateProgressBar() {
    const float from = progressFill->FillAmount();
    const float to = FillOf(Ratio());
    // The time grows with the distance: a fill going from 0.2 to 0.5 takes 0.3 of MaxFillDuration.
    // A shrinking bar gets 0 and jumps.
    const float duration = std::max(0.f, (to - from) * MaxFillDuration);
    const float fromAngle = _gradientAngle;
    // Stopped before the new start, so the bar goes on from its present fill and angle, and no two
    // routines write them at once.
    _fill.Stop();
    _fill = StartRoutine(Fill(from, to, fromAngle, AngleOf(Ratio()), duration));
    _keyPops.Stop();
    _keyPops = StartRoutine(KeyPops(duration));
}

Routine GrandPrizeUIElement::Fill(float from, float to, float fromAngle, float toAngle, float duration) {
    float t = 0;
    // A duration of 0 skips the loop and its division, and the lines after it set the end values
    // directly.
    while (t < duration) {
        t += Time::UnscaledDelta();
        const float share = std::min(t / duration, 1.f);
        progressFill->SetFillAmount(from + (to - from) * share);
        SetAngle(fromAngle + (toAngle - fromAngle) * share);
        co_yield Wait::NextFrame();
    }
    progressFill->SetFillAmount(to);
    SetAngle(toAngle);
}

void GrandPrizeUIElement::SetAngle(float angle) {
    // Remembered so the next fill can start from the angle now shown.
    _gradientAngle = angle;
    progressGradientRect->SetLocalRotation(Quat::Euler(0, 0, angle));
}

Routine GrandPrizeUIElement::KeyPops(float duration) {
    const int previous = Controller().PreviousPointCount();
    const int keys = Points() - previous;
    // Without a gain, or while the boost popup is open and plays its own animation, the label
    // simply takes the saved points.
    if (keys <= 0 || GameUI::I->popPopUpManager->PopUpOpened(PopUpType::GrandPrizeChestBoostPopUp)) {
        SetLabel(Points());
        co_return;
    }
    // Many keys stretch the count beyond the bar's fill: 10 keys take at least 1.1 s, even if the
    // bar is done after 0.5 s.
    duration = std::max(duration, static_cast<float>(keys) * KEY_STEP);
    if (popFx) popFx->Play();
    for (int n = 1; n <= keys; ++n) {
        co_yield Wait::UnscaledSeconds(duration / static_cast<float>(keys));
        KeyPop();
        // Counts from the points before the gain, so going from 8 to 13 shows 9, 10, 11, 12 and
        // 13.
        SetLabel(previous + n);
    }
    // Ends on the saved points, in case they changed while the label was counting.
    SetLabel(Points());
}

void GrandPrizeUIElement::KeyPop() {
    _keyPop.Play(*this, keyRect);
}

void GrandPrizeUIElement::EnableBoostButton() {
    boostButton->Enable(true);
}

void GrandPrizeUIElement::BoosButtonPressed() {
    // Stays disabled until OnGrandPrizeReached is raised, which keeps further presses from opening
    // the popup again.
    boostButton->Disable(true);
    Analytics::AnalyticsQuest::TrackGrandPrizeBoostShown();
    GameUI::I->popPopUpManager->OpenPopUp(PopUpType::GrandPrizeChestBoostPopUp, {}, {}, false,
                                          PopUpManager::DEFAULT_ORDER);
}

void GrandPrizeUIElement::InfoButtonPressed() {
    // Shows the generated chest, the one whose requirement the bar measures, whereas the claim
    // sequence shows the controller's current one.
    GameUI::I->popPopUpManager->OpenGrandPrizePopUp(PopUpType::GrandPrizeInfoPopUp, Controller().GeneratedRewardPool(),
                                                    Controller().GeneratedReward());
}

void GrandPrizeUIElement::ClaimButton() {
    // Offline the server time is 0, which would store a claim time that ends the cool-down at once.
    if (!Controller().Claimable()) {
        // The buttons may be out of date when the claim is refused, for instance after the
        // connection dropped.
        RefreshState();
        return;
    }
    QuestSystem::RunGrandPrizeClaimSequence(Controller());
    // Updates panels and buttons at once; the bar, label and chest icon follow in RefreshVisuals
    // when the reward popup closes.
    RefreshState();
}

}  // namespace Qivra::UI::Screens::QuestScreen
