/*
 * Animates a button between a wide and a narrow face, and swaps the two arrow icons of a folding
 * panel. `ButtonAppear` runs `AppearSequence`, which opens the wide face and later collapses it;
 * `Expand` and `Collapse` go through `SetExpanded`. Each animated size change is a `SizeSequence`
 * held in `_sizeCoroutine`, so that a newer change can stop it. The routines run on `GameUI::I`,
 * not on this component.
 */
#include "ui/widgets/expandable_button.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/processes/routine_ext.h"
#include "ui/core/game_ui.h"
#include "ui/transitions/transitions.h"

REGISTER_COMPONENT(ExpandableButton);
REGISTER_COMPONENT(ExpandedArrow);

void ExpandableButton::Describe(Fields& fields) {
    fields("rectTransform", rectTransform);
    fields("expandableCanvasGroup", expandableCanvasGroup);
    fields("collapsedCanvasGroup", collapsedCanvasGroup);
    fields("iconCanvasGroup", iconCanvasGroup);
    fields("expandedGameObject", expandedGameObject);
    fields("collapsedGameObject", collapsedGameObject);
    fields("collapsedSize", collapsedSize);
    fields("expandedSize", expandedSize);
    fields("fadeCurve", fadeCurve);
    fields.Method("ButtonAppear", &ExpandableButton::ButtonAppear);
    fields.Method("Expand", &ExpandableButton::Expand);
    fields.Method("Collapse", &ExpandableButton::Collapse);
}

void ExpandableButton::SetExpandedGraphics(bool expanded) {
    expandedGameObject->SetActive(expanded);
    collapsedGameObject->SetActive(!expanded);
}

void ExpandableButton::SetExpanded(bool expanded, bool animate) {
    _sizeCoroutine.Stop();
    if (animate) {
        // The resize starts from the full size of the opposite face, whatever size the button has
        // now.
        _sizeCoroutine = GameUI::I->StartRoutine(
            SizeSequence(expanded ? collapsedSize : expandedSize, expanded, SIZE_CHANGE_DURATION, true));
        return;
    }
    rectTransform->SetSizeDelta(expanded ? expandedSize : collapsedSize);
    SetExpandedGraphics(expanded);
    (expanded ? expandableCanvasGroup : collapsedCanvasGroup)->SetAlpha(1);
}

RoutineToken ExpandableButton::ButtonAppear(float appearDelay) {
    // A collapse or an earlier appearance may still be running; its routines would go on writing
    // the size and alphas that the new sequence resets.
    _sizeCoroutine.Stop();
    _iconAlphaCoroutine.Stop();
    RoutineExt::Restart(_buttonSequence, GameUI::I, AppearSequence(appearDelay));
    return _buttonSequence;
}

// After the delay, the width grows from 0 for 0.6 seconds while the icon fades in, then the wide
// face fades in for 0.1. With the 3 seconds of rest, folding starts about 3.7 seconds after the
// delay.
Routine ExpandableButton::AppearSequence(float appearDelay) {
    for (const Ref<CanvasGroup>& group : {iconCanvasGroup, expandableCanvasGroup, collapsedCanvasGroup})
        group->SetAlpha(0);
    const Vector2 startSize{0, expandedSize.y};
    rectTransform->SetSizeDelta(startSize);
    co_yield Wait::UnscaledSeconds(appearDelay);

    _iconAlphaCoroutine = GameUI::I->StartRoutine(Fade(iconCanvasGroup, 0, 1, ICON_FADE_DURATION));
    RoutineExt::Restart(_sizeCoroutine, GameUI::I, SizeSequence(startSize, true, ICON_FADE_DURATION, false));
    co_yield _sizeCoroutine;
    co_yield Wait::UnscaledSeconds(HIDE_DELAY);
    Collapse(true);
}

// The coming face is active but transparent during the resize and fades in only after it. Without
// `withFadeOut` the other face goes at once, as in an appearance, where neither face is visible
// yet.
Routine ExpandableButton::SizeSequence(Vector2 startSize, bool expanded, float sizeDuration, bool withFadeOut) {
    const Ref<CanvasGroup> coming = expanded ? expandableCanvasGroup : collapsedCanvasGroup;
    const Ref<CanvasGroup> going = expanded ? collapsedCanvasGroup : expandableCanvasGroup;
    coming->SetActive(true);
    coming->SetAlpha(0);
    const auto putAway = [going] {
        going->SetActive(false);
        going->SetAlpha(0);
    };
    // The face that goes fades out while the button already changes its size; both step once a frame.
    Routine fadeOut;
    if (withFadeOut) {
        fadeOut = TransitionCanvasGroupAlpha(going, FADE_DURATION, 1, 0, fadeCurve).GetTransition(true);
    } else {
        putAway();
    }
    Routine resize =
        TransitionSizeDelta(rectTransform, sizeDuration, startSize, expanded ? expandedSize : collapsedSize, fadeCurve)
            .GetTransition(true);
    while (true) {
        // Both routines are stepped by hand to run side by side. The finished fade is replaced by
        // an empty routine, so it is neither stepped nor put away twice.
        if (fadeOut && !fadeOut.Step()) {
            fadeOut = Routine();
            putAway();
        }
        if (!resize.Step()) break;
        co_yield Wait::NextFrame();
    }
    // Covers a resize shorter than the fade. With 0.25 against 0.1 seconds, the face has normally
    // gone by now.
    if (fadeOut) putAway();
    co_yield Fade(coming, 0, 1, FADE_DURATION);
}

Routine ExpandableButton::Fade(Ref<CanvasGroup> group, float from, float to, float duration) {
    co_yield TransitionCanvasGroupAlpha(group, duration, from, to, fadeCurve).GetTransition(true);
    // Makes the end value exact even if `fadeCurve` does not end at 1.
    group->SetAlpha(to);
}

void ExpandedArrow::Describe(Fields& fields) {
    fields("expandArrowIcon", expandArrowIcon);
    fields("shrinkArrowIcon", shrinkArrowIcon);
    fields.Method("SwapArrowIcon", &ExpandedArrow::SwapArrowIcon);
}

void ExpandedArrow::ResetArrows() {
    expandArrowIcon->SetEnabled(false);
    shrinkArrowIcon->SetEnabled(true);
}

// Flips each icon by itself, so exactly one shows only because `ResetArrows` has set them to
// opposite states on creation.
void ExpandedArrow::SwapArrowIcon() {
    expandArrowIcon->SetEnabled(!expandArrowIcon->Enabled());
    shrinkArrowIcon->SetEnabled(!shrinkArrowIcon->Enabled());
}
