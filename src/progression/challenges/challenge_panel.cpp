/*
 * Shows challenge progress as a bar and a percentage, then swaps them for an animated check mark.
 * Initialize must run first: it reads the resting look of the check mark from the scene, resets
 * the card and subscribes SetProgress to OnChallengeProgress, which drives the rest. At 1,
 * SetProgress hides the progress content and calls ShowCheckmark; only Initialize brings the
 * content back.
 */
#include "progression/challenges/challenge_panel.h"

#include <cmath>

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "platform/texts/texts.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/curve_data.h"
#include "shell/events/event_manager.h"
#include "ui/transitions/transitions.h"

REGISTER_COMPONENT(ChallengePanel);

namespace {

constexpr float BAR_DURATION = 0.1f;

}  // namespace

void ChallengePanel::Describe(Fields& fields) {
    UiComponent::Describe(fields);
    fields("progressBarFill", progressBarFill);
    fields("progressContent", progressContent);
    fields("infoRect", infoRect);
    fields("infoText", infoText);
    fields("titleText", titleText);
    fields("checkmarkRect", checkmarkRect);
    fields("checkmarkImage", checkmarkImage);
    fields("checkmarkScaleStart", checkmarkScaleStart);
    fields("checkmarkPositionStart", checkmarkPositionStart);
    fields("checkmarkDuration", checkmarkDuration);
    fields("checkmarkCurve", checkmarkCurve);
}

void ChallengePanel::Initialize(Ref<GameUI>) {
    // The scene's own colour, scale and position are where the animation ends, so they have to be
    // read before ShowCheckmark changes them.
    _checkmarkStartColor = checkmarkImage->GetColor();
    _checkmarkStartColor.a = 0;
    _checkmarkEndColor = checkmarkImage->GetColor();
    _checkmarkEndColor.a = 1;
    _checkmarkEndScale = checkmarkRect->LocalScale();
    _checkmarkEndPosition = checkmarkRect->AnchoredPosition();

    progressBarFill->SetFillAmount(0);
    infoText->SetText("0%");
    titleText->SetText(Localize("eliminateAllEnemies"));
    progressContent->SetActive(true);
    checkmarkImage->SetActive(false);
    EventManager::Events.OnChallengeProgress.Add(this, &ChallengePanel::SetProgress);
}

void ChallengePanel::Toggle(bool show) {
    if (IsActive() != show) SetActive(show);
}

void ChallengePanel::SetProgress(float progress) {
    _infoRectProcess.Run(TransitionLocalScale(infoRect, AssetManager::Curves().buttonPop).GetTransition(true));
    const float target = std::clamp(progress, 0.f, 1.f);
    // Starts from the fill now on screen, so a kill that comes during an earlier animation carries
    // on without a jump.
    _progressBarProcess.Run(
        TransitionImageFill(progressBarFill, BAR_DURATION, progressBarFill->FillAmount(), target).GetTransition(true));

    if (progress < 1) {
        // Rounded down so that 100% is kept for completion: with 1 of 3 enemies left, 66.67 shows
        // as 66%, and 0.999 as 99%.
        infoText->SetText(fmt::format("{0}%", static_cast<int>(std::floor(progress * 100))));
        return;
    }
    infoText->SetText("100%");
    progressContent->SetActive(false);
    ShowCheckmark();
}

// Brings the check mark to its scene values from the start values, by default scale 3 and position
// (0, -100). Colour, scale and position share one duration and curve so that they arrive together.
void ChallengePanel::ShowCheckmark() {
    checkmarkImage->SetActive(true);
    std::vector<Routine> parts;
    parts.push_back(TransitionGraphicColor(checkmarkImage, checkmarkDuration, _checkmarkStartColor, _checkmarkEndColor,
                                           checkmarkCurve)
                        .GetTransition(true));
    parts.push_back(
        TransitionLocalScale(checkmarkRect, checkmarkDuration, checkmarkScaleStart, _checkmarkEndScale, checkmarkCurve)
            .GetTransition(true));
    parts.push_back(TransitionAnchoredPosition(checkmarkRect, checkmarkDuration, checkmarkPositionStart,
                                               _checkmarkEndPosition, checkmarkCurve)
                        .GetTransition(true));
    _checkmarkProcess.Run(std::move(parts));
}

void ChallengePanel::OnDeactivated() {
    _progressBarProcess.Kill();
    _infoRectProcess.Kill();
    _checkmarkProcess.Kill();
    UiComponent::OnDeactivated();
}

void ChallengePanel::Teardown() {
    // Deactivation leaves this subscription in place, so it has to end here, before the panel is
    // gone.
    EventManager::Events.OnChallengeProgress.RemoveOwner(this);
    UiComponent::Teardown();
}
