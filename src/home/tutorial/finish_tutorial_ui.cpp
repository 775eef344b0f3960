/*
 * Shows and hides a label through its active state and the animator's "Show" and "Hide" triggers,
 * as the saved tutorial state allows. Initialize subscribes to the tutorial's completion and
 * Teardown unsubscribes.
 */
#include "home/tutorial/finish_tutorial_ui.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "home/level/home_level.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "shell/events/event_manager.h"

REGISTER_COMPONENT(FinishTutorialUI, WorldUI);

void FinishTutorialUI::Describe(Fields& fields) {
    WorldUI::Describe(fields);
    fields("comingSoonAnimator", comingSoonAnimator);
}

void FinishTutorialUI::Initialize(Ref<Level> level, Action<> onInitialized) {
    EventManager::Events.OnTutorialCompleted.Add(this, &FinishTutorialUI::ForceHide);
    // On other levels the label starts inactive, and the first Show activates it.
    GetObject()->SetActive(level.Is<HomeLevel>() && SaveManager::I->Home()->IsTutorial());
    WorldUI::Initialize(level, onInitialized);
}

void FinishTutorialUI::Teardown() {
    EventManager::Events.OnTutorialCompleted.Remove(this, &FinishTutorialUI::ForceHide);
    WorldUI::Teardown();
}

bool FinishTutorialUI::Done() const {
    return GetLevel().Is<HomeLevel>() && !SaveManager::I->Home()->IsTutorial();
}

void FinishTutorialUI::Show() {
    if (Done()) return;
    if (GetObject()->IsActive()) {
        comingSoonAnimator->SetTrigger("Show");
    } else {
        GetObject()->SetActive(true);
    }
}

void FinishTutorialUI::Hide() {
    if (!Done()) comingSoonAnimator->SetTrigger("Hide");
}

// Does not ask Done(), which may already be true when the completion event arrives; Hide would
// then leave the label standing.
void FinishTutorialUI::ForceHide() {
    comingSoonAnimator->SetTrigger("Hide");
}
