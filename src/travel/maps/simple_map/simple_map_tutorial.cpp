/*
 * Walks the player through the tutorial steps of the simple map, fading one out and the next in. A
 * step with BackgroundEnabled is left through NextStep, which fades it out and then calls
 * SetNextStep. Any other step listens to the map controls: the end of a drag calls SetNextStep
 * directly, while a tap hides the hint. _tutorialStep picks the current step, and _fade doubles as
 * the lock that NextStep and HideTutorial test. After the last step OnTutorialComplete records the
 * end in the save.
 */
#include "travel/maps/simple_map/simple_map_tutorial.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "travel/maps/panels/planet_pickup_panel.h"
#include "travel/maps/simple_map/simple_map_controls.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/widgets/custom_button.h"

REGISTER_COMPONENT(SimpleMapTutorial);

void SimpleMapTutorial::TutorialStep::Describe(Fields& fields) {
    fields("stepObject", stepObject);
    fields("canvasGroup", canvasGroup);
    fields("BackgroundEnabled", BackgroundEnabled);
}

void SimpleMapTutorial::Describe(Fields& fields) {
    fields("tutorialObject", tutorialObject);
    fields("backGround", backGround);
    fields("tutorialSteps", tutorialSteps);
    fields("tutorialSecretSlot", tutorialSecretSlot);
    fields.Optional("buttons", buttons);
    fields.Optional("customButtons", customButtons);
    fields("slider", slider);
    fields.Inspect("step", _tutorialStep);
    fields.Method("NextStep", &SimpleMapTutorial::NextStep);
}

void SimpleMapTutorial::Teardown() {
    // The events belong to SimpleMapControls, so a handler left behind could be called on a
    // component that is gone.
    ListenForDrag(false);
    _fade.Kill();
    Component::Teardown();
}

void SimpleMapTutorial::ListenForDrag(bool listen) {
    using Controls::SimpleMapControls;
    // Removing first keeps one subscription per event when this runs twice with true; otherwise a
    // single drag could advance two steps.
    SimpleMapControls::OnStopedDragging.Remove(this, &SimpleMapTutorial::SetNextStep);
    SimpleMapControls::OnTap.Remove(this, &SimpleMapTutorial::HideTutorial);
    if (!listen) return;
    SimpleMapControls::OnStopedDragging.Add(this, &SimpleMapTutorial::SetNextStep);
    SimpleMapControls::OnTap.Add(this, &SimpleMapTutorial::HideTutorial);
}

void SimpleMapTutorial::SetControlsEnabled(bool enabled) {
    for (const Ref<Button>& button : buttons) button->SetInteractable(enabled);
    for (const Ref<CustomButton>& button : customButtons) {
        if (enabled) {
            button->Enable(false);
        } else {
            button->Disable(false);
        }
    }
    slider->SetInteractable(enabled);
}

void SimpleMapTutorial::LetBackgroundThrough(bool through) {
    backGround->SetRaycastTarget(!through);
}

void SimpleMapTutorial::BeginTutorial() {
    // The test for no steps must come before Current(), whose at() throws on an empty list.
    if (SaveManager::I->Game()->LevelMapTutorial() || tutorialSteps.empty()) return tutorialObject->SetActive(false);
    tutorialSecretSlot->Setup();
    SetControlsEnabled(false);
    // Read before any fade, since SetNextStep brings the background back to this alpha after
    // HideTutorial has taken it to 0.
    _backgroundAlpha = backGround->GetColor().a;
    // The first step has no fade-in, so what OnTutorialFadeIn does for later drag steps is done
    // here.
    if (!Current().BackgroundEnabled) {
        LetBackgroundThrough(true);
        ListenForDrag(true);
    }
    tutorialObject->SetActive(true);
    for (const TutorialStep& step : tutorialSteps) step.stepObject->SetActive(false);
    Current().stepObject->SetActive(true);
    Current().canvasGroup->SetAlpha(1);
}

void SimpleMapTutorial::NextStep() {
    // A second press during the fade would start another sequence and advance twice.
    if (Fading()) return;
    // With three steps the last has index 2; the background then fades out together with the step.
    const bool last = _tutorialStep == static_cast<int>(tutorialSteps.size()) - 1;
    _fade = Tween::Sequence(this);
    _fade.Append(Tween::Fade(Current().canvasGroup, 0, FadeDuration).SetUnscaled());
    if (last) _fade.Join(Tween::Fade(backGround, 0, FadeDuration).SetUnscaled());
    _fade.AppendCallback({this, &SimpleMapTutorial::SetNextStep}).SetUnscaled();
}

void SimpleMapTutorial::SetNextStep() {
    // This still concerns the step being left, so it must run before the increment changes what
    // Current() answers.
    if (!Current().BackgroundEnabled) {
        Controls::SimpleMapControls::OnStopedDragging.Remove(this, &SimpleMapTutorial::SetNextStep);
        backGround->SetRaycastTarget(true);
        Tween::Fade(backGround, _backgroundAlpha, FadeDuration).SetUnscaled();
    }
    Current().stepObject->SetActive(false);
    ++_tutorialStep;
    // With three steps the index is now 3, past the end, so this returns before Current() is read
    // again.
    if (_tutorialStep >= static_cast<int>(tutorialSteps.size())) return OnTutorialComplete();
    // Input reaches the map from here on, but a drag counts only once OnTutorialFadeIn has
    // subscribed.
    if (!Current().BackgroundEnabled) LetBackgroundThrough(true);
    Current().stepObject->SetActive(true);
    Current().canvasGroup->SetAlpha(0);
    _fade = Tween::Fade(Current().canvasGroup, 1, FadeDuration)
                .SetUnscaled()
                .OnComplete({this, &SimpleMapTutorial::OnTutorialFadeIn});
}

void SimpleMapTutorial::OnTutorialFadeIn() {
    _fade = {};
    if (Current().BackgroundEnabled) return;
    LetBackgroundThrough(true);
    ListenForDrag(true);
}

// Hides without advancing: _tutorialStep and the drag subscription stay, so the next finished drag
// still moves on through SetNextStep.
void SimpleMapTutorial::HideTutorial() {
    if (Fading()) return;
    backGround->SetRaycastTarget(true);
    Controls::SimpleMapControls::OnTap.Remove(this, &SimpleMapTutorial::HideTutorial);
    _fade = Tween::Sequence(this);
    _fade.Append(Tween::Fade(backGround, 0, FadeDuration).SetUnscaled());
    _fade.Join(Tween::Fade(Current().canvasGroup, 0, FadeDuration).SetUnscaled());
    _fade.SetUnscaled();
}

void SimpleMapTutorial::OnTutorialComplete() {
    // SetNextStep removes just the drag handler; this drops the tap handler as well.
    ListenForDrag(false);
    GameSave& save = *SaveManager::I->Game();
    save.SetLevelMapTutorial(true);
    save.Save(true);
    BreadcrumbManager::I->Decrement("SimpleMap.Tutorial");
    tutorialObject->SetActive(false);
    SetControlsEnabled(true);
}
