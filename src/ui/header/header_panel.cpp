/*
 * Fades a header panel in and out through its canvas group and can hide it after a delay. Each
 * showing raises an index and stops a waiting hide; a hide asked for with an older index is
 * refused. The active flag changes as soon as a fade starts, so repeated calls in the same
 * direction do nothing.
 */
#include "ui/header/header_panel.h"

#include "engine/data/fields.h"
#include "engine/ui/canvas_group.h"
#include "foundation/processes/routine_ext.h"
#include "ui/core/game_ui.h"
#include "ui/transitions/transitions.h"

void HeaderPanel::Describe(Fields& fields) {
    fields("canvasGroup", canvasGroup);
    fields.Inspect("active", _active);
}

void HeaderPanel::CountShow() {
    ++_showIndex;
    _hideRoutine.Stop();
    _hiding = false;
}

void HeaderPanel::FadeIn(bool animate) {
    if (std::exchange(_active, true)) return;
    // The panel catches pointer input only once it has fully appeared, whereas `Hide` gives that
    // up before its fade begins.
    FadeTo(1, animate, {this, [this] { canvasGroup->SetBlocksRaycasts(true); }});
}

void HeaderPanel::Hide(bool animate) {
    if (!std::exchange(_active, false)) return;
    canvasGroup->SetBlocksRaycasts(false);
    FadeTo(0, animate);
}

void HeaderPanel::HideAfterDelay(int hideIndex, float delay) {
    if (hideIndex != _showIndex) return;
    _hideRoutine.Stop();
    _hiding = true;
    const Action<> hide(this, [this] {
        Hide(true);
        _hiding = false;
    });
    _hideRoutine = RoutineExt::StartDelayed(GameUI::I, hide, delay, true);
}

void HeaderPanel::FadeTo(float alpha, bool animate, Action<> onComplete) {
    if (animate) {
        _visibilityProcess.Run(
            TransitionCanvasGroupAlpha(canvasGroup, ToggleDuration, canvasGroup->Alpha(), alpha).GetTransition(true),
            std::move(onComplete));
        return;
    }
    // A fade still running would otherwise overwrite the alpha set here.
    _visibilityProcess.Kill();
    canvasGroup->SetAlpha(alpha);
    onComplete();
}
