/*
 * Drives four things drawn over the screens: the shutter, the dimming overlay, the tutorial arrow
 * and the interactivity blocker. The shutter's callers are called back after fixed times, not by
 * the animator. Overlay and arrow share `_overlayVisible` (whether they are wanted) and
 * `_tutorialArrowCovered` (whether something suppresses them), and appear when the first is true
 * and the second false. Fades run in `_overlayProcess`, arrow moves in `_tutorialArrowRoutine`.
 */
#include "ui/core/game_ui.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/processes/routine_ext.h"
#include "ui/overlays/interactivity_blocker.h"
#include "ui/previews/preview.h"
#include "ui/transitions/custom_animator.h"
#include "ui/transitions/transitions.h"

namespace {

constexpr float SHUTTER_CLOSE_TIME = 0.5f;
constexpr float SHUTTER_OPEN_TIME = 0.51f;
constexpr float ARROW_MOVE_DURATION = 0.1f;

}  // namespace

void GameUI::ShowTransition(bool shutterSound, Action<> callback) {
    if (shutterSound) SoundManager::I->ShutterTransition(true);
    // Activated before the trigger, because the last HideTransition left the object inactive.
    transitionAnimator->SetActive(true);
    transitionAnimator->SetTrigger(AnimHash::SHOW);
    RoutineExt::StartDelayed(this, std::move(callback), SHUTTER_CLOSE_TIME, true);
}

void GameUI::HideTransition(bool shutterSound, Action<> callback) {
    if (shutterSound) SoundManager::I->ShutterTransition(false);
    // With the shutter already inactive the trigger is skipped, but the callback still comes after
    // the same delay.
    if (transitionAnimator->IsActive()) transitionAnimator->SetTrigger(AnimHash::HIDE);
    const Action<> finish(this, [this, callback] {
        // Deactivated before the callback, so that a callback which starts the next transition
        // does not have its activation undone.
        transitionAnimator->SetActive(false);
        callback();
    });
    RoutineExt::StartDelayed(this, finish, SHUTTER_OPEN_TIME, true);
}

void GameUI::ShowOverlay() {
    if (std::exchange(_overlayVisible, true)) return;
    // While covered, the overlay counts as visible and its fade runs, but nothing is drawn until
    // CoverTutorialArrow(false).
    overlayImage->SetEnabled(!_tutorialArrowCovered);
    tutorialArrowPreview->GetRawImage()->SetEnabled(!_tutorialArrowCovered);
    FadeOverlay(overlayTransparency);
}

void GameUI::CoverTutorialArrow(bool covered) {
    if (std::exchange(_tutorialArrowCovered, covered) == covered) return;
    const bool shown = _overlayVisible && !covered;
    tutorialArrowPreview->GetRawImage()->SetEnabled(shown);
    // Uncovering while the overlay is hidden leaves the image alone: a fade-out may still need it,
    // and HideOverlayNow disables it at the end.
    if (covered || shown) overlayImage->SetEnabled(shown);
}

void GameUI::HideOverlay(bool animate, bool force) {
    // `force` goes on even when the overlay already counts as hidden, for instance to cut short a
    // fade-out that is still running.
    if (!std::exchange(_overlayVisible, false) && !force) return;
    tutorialArrowPreview->GetRawImage()->SetEnabled(false);
    if (animate) {
        FadeOverlay(0, {this, &GameUI::HideOverlayNow});
    } else {
        _overlayProcess.Kill();
        HideOverlayNow();
    }
}

void GameUI::FadeOverlay(float alpha, Action<> onComplete) {
    // Starts from the present colour, so a fade reversed halfway goes on from there without a
    // jump.
    const Color color = overlayImage->GetColor();
    _overlayProcess.Run(
        TransitionGraphicColor(overlayImage, overlayToggleDuration, color, color.WithAlpha(alpha)).GetTransition(true),
        std::move(onComplete));
}

void GameUI::HideOverlayNow() {
    overlayImage->SetEnabled(false);
    // Clear again, so that the next ShowOverlay fades in from nothing.
    overlayImage->SetAlpha(0);
}

void GameUI::SeTutorialArrowOrderInLayer(int order) {
    tutorialArrowCanvas->SetSortingOrder(order);
}

void GameUI::MoveTutorialArrow(Vector2 worldPosition) {
    const Ref<RectTransform> arrow = tutorialArrowPreview->GetRectTransform();
    const Vector3 start = arrow->Position();
    CustomAnimator::Play(this, TransitionPosition(arrow, ARROW_MOVE_DURATION, start, {worldPosition, start.z}),
                         _tutorialArrowRoutine, true);
}

void GameUI::MoveTutorialArrowViewport(Vector2 viewportPosition) {
    const Ref<RectTransform> arrow = tutorialArrowPreview->GetRectTransform();
    // A share of the canvas becomes canvas units: (0.5, 0.5) on a canvas of 1920 by 1080 gives
    // (960, 540).
    const Vector2 target = viewportPosition * canvasRect->Size();
    CustomAnimator::Play(this,
                         TransitionAnchoredPosition(arrow, ARROW_MOVE_DURATION, arrow->AnchoredPosition(), target),
                         _tutorialArrowRoutine, true);
}

void GameUI::ReleaseTutorialArrow() {
    tutorialArrowPreview->Release();
}

void GameUI::ShowInteractivityBlocker(const std::string& text, int orderInLayer) {
    interactivityBlocker->Show(text, orderInLayer);
}

void GameUI::ShowInteractivityBlocker(float closeAfter, const std::string& text, int orderInLayer) {
    // The timer of an earlier call is stopped first, or it would close the new blocker too soon.
    _blockerRoutine.Stop();
    if (interactivityBlocker->IsActive()) interactivityBlocker->Hide();
    interactivityBlocker->Show(text, orderInLayer);
    _blockerRoutine = RoutineExt::StartDelayed(this, {this, &GameUI::HideInteractivityBlocker}, closeAfter, true);
}

void GameUI::HideInteractivityBlocker() {
    interactivityBlocker->Hide();
}

bool GameUI::InteractivityBlockerEnabled() const {
    return interactivityBlocker->ActiveInHierarchy();
}
