/*
 * Opens and closes an editor tab by sliding it along X, and draws the tier bar that tabs can
 * share. Toggle chooses between Open, Close and a plain Setup. Open activates the object, runs
 * Setup and gives input back once the tab is in place; Close takes input away at once and
 * deactivates the object at the end. A slide keeps its end position and its completion in the tab,
 * so that OnDeactivated can finish it early.
 */
#include "home/editor/home_editor_tab.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/utilities/curves.h"
#include "home/editor/home_editor_screen.h"
#include "ui/transitions/custom_animator.h"
#include "ui/transitions/transitions.h"

REGISTER_BASE_COMPONENT(HomeEditorTab);

namespace {

constexpr float PULSE_DURATION = 1;  ///< Seconds of unscaled time, each way.

}  // namespace

void HomeEditorTab::Describe(Fields& fields) {
    fields("tabType", tabType);
    fields("tabRect", tabRect);
    fields("tabCanvasGroup", tabCanvasGroup);
    fields.Inspect("active", _active);
}

void HomeEditorTab::Initialize(Ref<HomeEditorScreen> screen) {
    _homeEditorScreen = screen;
    _active = false;
    // Closed without a slide, so a tab starts inactive and without input.
    Close(false, true, {});
}

void HomeEditorTab::Toggle(bool activate, TabOpening how, Action<> callback) {
    if (activate != _active || how.force) {
        _active = activate;
        if (activate) return Open(how, std::move(callback));
        return Close(how.animate, how.nextTab, std::move(callback));
    }
    // Closing a closed tab does nothing, and its callback is not called. Opening an open one runs
    // Setup again and then the callback.
    if (!activate) return;
    Setup(how.fromShop);
    callback();
}

void HomeEditorTab::Open(TabOpening how, Action<> callback) {
    GetObject()->SetActive(true);
    Setup(how.fromShop);
    const Action<> done(this, [this, callback] {
        tabCanvasGroup->SetInteractable(true);
        tabCanvasGroup->SetBlocksRaycasts(true);
        callback();
    });
    const Curve& curve =
        how.nextTab ? _homeEditorScreen->TabOpenNextCurve() : _homeEditorScreen->TabOpenPreviousCurve();
    if (how.animate) return Slide(curve, done);
    const Vector2 at = tabRect->AnchoredPosition();
    // The curve's last key is the resting X, the same place where a slide would end; an empty
    // curve rests at 0.
    tabRect->SetAnchoredPosition({curve.keys.empty() ? 0 : curve.keys.back().value, at.y});
    done();
}

void HomeEditorTab::Close(bool animate, bool nextTab, Action<> callback) {
    tabCanvasGroup->SetInteractable(false);
    tabCanvasGroup->SetBlocksRaycasts(false);
    const Action<> done(this, [this, callback] {
        GetObject()->SetActive(false);
        callback();
    });
    // An object that is not active in the hierarchy skips the slide and closes at once.
    if (!animate || !GetObject()->ActiveInHierarchy()) return done();
    Slide(nextTab ? _homeEditorScreen->TabCloseNextCurve() : _homeEditorScreen->TabClosePreviousCurve(), done);
}

void HomeEditorTab::Slide(const Curve& curve, Action<> callback) {
    _slideEnd = curve.keys.empty() ? 0 : curve.keys.back().value;
    _slideDone = callback;
    const Action<> done(this, [this] {
        // The completion is taken out before it runs. Closing deactivates the object, which calls
        // OnDeactivated, and that must find nothing left to finish.
        if (const Action<> next = std::exchange(_slideDone, {})) next();
    });
    CustomAnimator::Play(this, TransitionAnchoredPosition(tabRect, CustomTransition::Axis::X, curve, done), _slide,
                         true);
}

// A screen that closes stops the slide of its tab with it: the tab ends where the slide was taking it, or it would be
// found half way when the screen opens on the same tab again.
void HomeEditorTab::OnDeactivated() {
    Component::OnDeactivated();
    // Emptied first for the same reason: the completion may deactivate the object again.
    const Action<> done = std::exchange(_slideDone, {});
    if (!done) return;
    tabRect->SetAnchoredPosition({_slideEnd, tabRect->AnchoredPosition().y});
    done();
}

void HomeEditorTab::PulseBar(Ref<Image> next, RoutineToken& running) {
    // Runs between green and white and back.
    CustomAnimator::Play(this,
                         TransitionGraphicColor(next, PULSE_DURATION, {0, 1, 0, 1}, {1, 1, 1, 1}, Curves::linear, {},
                                                CustomTransition::Type::PingPong),
                         running, true);
}

void HomeEditorTab::StopPulse(Ref<Image> next, RoutineToken& running) {
    CustomAnimator::Stop(running);
    // A pulse can be stopped at any shade, so white is put back.
    next->SetColor({1, 1, 1, 1});
}

void HomeEditorTab::ShowTierBar(Ref<Image> fillNext, Ref<Image> fillCurrent, RoutineToken& running,
                                std::optional<TierBarStep> step) {
    // Stopped first, so a redraw does not add a second pulse and a bar at its end stays still.
    StopPulse(fillNext, running);
    if (!step) {
        fillNext->SetFillAmount(0);
        fillCurrent->SetFillAmount(1);
        return;
    }
    // Must not be zero. Step 1 of 4 fills the current bar to 0.25 and the next one to 0.5.
    const auto steps = static_cast<float>(step->steps);
    fillCurrent->SetFillAmount(static_cast<float>(step->step) / steps);
    fillNext->SetFillAmount(static_cast<float>(step->step + 1) / steps);
    PulseBar(fillNext, running);
}
