/*
 * Shows the skip button for one cutscene and carries out the skip. `Show` remembers the handler,
 * and `SkipCutscene` reports the skip, hides the button and ends the cutscene through that handler
 * while a transition covers the screen.
 */
#include "travel/cutscenes/skip_button.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "shell/analytics/analytics_tracker.h"
#include "travel/cutscenes/cutscene_handler.h"
#include "ui/core/game_ui.h"

namespace {

/// Seconds from the shutter's closing to the cutscene's end, and from there to its opening.
constexpr float FINISH_DELAY = 0.3f;
constexpr float REVEAL_DELAY = 1.2f;

}  // namespace

REGISTER_COMPONENT(SkipButton);
REGISTER_COMPONENT(SkipHoldTracker);

void SkipButton::Describe(Fields& fields) {
    fields("holdingTime", holdingTime);
    fields("canvas", canvas);
    fields("loadingCircle", loadingCircle);
    fields("skipLabel", skipLabel);
    fields("skipTracker", skipTracker);
}

void SkipButton::Show(Ref<CutsceneHandler> cutsceneHandler) {
    _currentCutsceneHandler = cutsceneHandler;
    ResetCircleProgress();
    Toggle(true);
}

void SkipButton::Toggle(bool visible) {
    skipLabel->SetActive(visible);
    loadingCircle->SetActive(visible);
    canvas->SetAlpha(visible ? 1 : 0);
    // An invisible button must not catch touches meant for what lies behind it.
    canvas->SetBlocksRaycasts(visible);
}

void SkipButton::SetCircleProgress(float currentTime) {
    // The fill is a fraction of the hold: 0.5 seconds out of a `holdingTime` of 2 fills 0.25.
    // `holdingTime` must not be zero.
    loadingCircle->SetFillAmount(currentTime / holdingTime);
}

void SkipButton::SkipCutscene() {
    if (!_currentCutsceneHandler) return;
    Analytics::AnalyticsTracker::TrackCutsceneSkip(_currentCutsceneHandler->Key());
    // Hiding keeps `_currentCutsceneHandler`, which `FinishSequence` still needs.
    Hide();
    StartRoutine(FinishSequence());
}

Routine SkipButton::FinishSequence() {
    GameUI::I->ShowTransition(false);
    co_yield Wait::Seconds(FINISH_DELAY);
    // Checked again because the handler may vanish during the delay. If the sequence ended by
    // itself meanwhile, `Finish` does nothing.
    if (_currentCutsceneHandler) _currentCutsceneHandler->Finish();
    co_yield Wait::Seconds(REVEAL_DELAY);
    GameUI::I->HideTransition(false);
}
