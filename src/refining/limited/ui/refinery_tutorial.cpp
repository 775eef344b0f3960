/*
 * Runs a two-step tip sequence driven by RefineryTutorialStepComplete. StartTutorial subscribes
 * and shows the first tip, each event moves on by one, and the event after the second tip ends the
 * run, as does a tap on that tip. _currentTutorialStep holds the number of tips shown so far, so
 * it is already one past the tip on screen. Finishing records the tutorial in the save before
 * OnFinished is raised.
 */
#include "refining/limited/ui/refinery_tutorial.h"

#include "engine/animation/tween.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "shell/events/event_manager.h"

namespace Qivra::World::LimitedRefineries::UI {

REGISTER_COMPONENT(RefineryTutorial);

void RefineryTutorial::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("tutorialTipLabel", tutorialTipLabel);
    fields("tutorialDescription", tutorialDescription);
    fields("tutorialDescriptionBlock", tutorialDescriptionBlock);
    fields("tutorialFinger", tutorialFinger);
    fields.Inspect("step", _currentTutorialStep);
    fields.Method("NextTutorialStep", &RefineryTutorial::NextTutorialStep);
    fields.Method("TapTip", &RefineryTutorial::TapTip);
}

void RefineryTutorial::StartTutorial() {
    GetObject()->SetActive(true);
    tutorialDescriptionBlock->SetLocalScale(Vector3(0));
    tutorialFinger->SetLocalScale(Vector3(0));
    // Removing the handler before adding it keeps a second StartTutorial from advancing two steps
    // for one event.
    StopListening();
    EventManager::Events.RefineryTutorialStepComplete.Add(this, &RefineryTutorial::NextTutorialStep);
    _currentTutorialStep = 0;
    NextTutorialStep();
}

void RefineryTutorial::NextTutorialStep() {
    PopUpBlock();
    if (_currentTutorialStep == 0) {
        tutorialDescription->SetText(Localize("refineryTutorial1"));
    } else if (_currentTutorialStep == 1) {
        tutorialDescription->SetText(Localize("refineryTutorial2"));
    } else {
        return FinishTutorial();
    }
    // The label is built before the increment, so step 0 reads as tip 1 of 2 and step 1 as tip 2
    // of 2.
    tutorialTipLabel->SetText(Localize("tip", _currentTutorialStep + 1, "2"));
    _currentTutorialStep += 1;
}

void RefineryTutorial::FinishTutorial() {
    _scalingProcess.Kill();
    GameSave& game = *SaveManager::I->Game();
    // The save is written just the first time; a replay still hides the object and raises
    // OnFinished.
    if (!game.RefineryTutorial()) {
        game.SetRefineryTutorial(true);
        game.Save(true);
    }
    StopListening();
    GetObject()->SetActive(false);
    OnFinished.Raise();
}

void RefineryTutorial::TapTip() {
    if (_currentTutorialStep >= 2) FinishTutorial();
}

void RefineryTutorial::StopListening() {
    EventManager::Events.RefineryTutorialStepComplete.Remove(this, &RefineryTutorial::NextTutorialStep);
}

void RefineryTutorial::OnDeactivated() {
    StopListening();
    _scalingProcess.Kill();
    Component::OnDeactivated();
}

void RefineryTutorial::Teardown() {
    StopListening();
    _scalingProcess.Kill();
    Component::Teardown();
}

// Both parts restart from zero scale for each tip. After a shared 0.3 s wait the block settles at
// 0.5 s and the finger at 0.7 s, and the finger's callback then starts its idle pulse.
void RefineryTutorial::PopUpBlock() {
    _scalingProcess.Kill();
    tutorialDescriptionBlock->SetLocalScale(Vector3(0));
    tutorialFinger->SetLocalScale(Vector3(0));
    Tween::Sequence(this)
        .AppendInterval(0.3f)
        .Append(Tween::Scale(tutorialDescriptionBlock, 1.1f, 0.1f))
        .Append(Tween::Scale(tutorialDescriptionBlock, 1, 0.1f))
        .SetUnscaled();
    Tween::Sequence(this)
        .AppendInterval(0.3f)
        .Append(Tween::Scale(tutorialFinger, 1.1f, 0.3f))
        .Append(Tween::Scale(tutorialFinger, 1, 0.1f))
        .AppendCallback({this, [this] { _scalingProcess.Run(FingerLoop()); }})
        .SetUnscaled();
}

Routine RefineryTutorial::FingerLoop() {
    while (true) {
        co_yield Wait::UnscaledSeconds(3);
        Tween::Scale(tutorialFinger, 1.15f, 0.2f).SetUnscaled();
        // The wait outlasts the 0.2 s growth, so the two scale tweens do not fight over the
        // finger.
        co_yield Wait::UnscaledSeconds(0.3f);
        Tween::Scale(tutorialFinger, 1, 0.2f).SetUnscaled();
        co_yield Wait::NextFrame();
    }
}

}  // namespace Qivra::World::LimitedRefineries::UI
