#include "world/buildings/interactable_finish_tutorial.h"

#include "characters/pawn/pawn.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "home/level/home_level.h"
#include "home/tutorial/finish_tutorial_ui.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_manager.h"

REGISTER_COMPONENT(InteractableFinishTutorial);

void InteractableFinishTutorial::Describe(Fields& fields) {
    fields("finishTutorial", finishTutorial);
}

void InteractableFinishTutorial::OnStarted() {
    if (!LevelManager::CurrentLevel.Is<HomeLevel>()) return;
    if (!SaveManager::I->Home()->IsTutorial()) return Retire();
    EventManager::Events.OnTutorialCompleted.Add(this, &InteractableFinishTutorial::Retire);
}

void InteractableFinishTutorial::Teardown() {
    EventManager::Events.OnTutorialCompleted.Remove(this, &InteractableFinishTutorial::Retire);
    Component::Teardown();
}

void InteractableFinishTutorial::Retire() {
    GetObject()->SetActive(false);
}

// The label belongs to what the zone stands by, which may be a model shown in a preview as well: it is set up for the
// level only when a character first walks in, so that a preview never shows it.
void InteractableFinishTutorial::OnInteractionEnter(Ref<Pawn> pawn) {
    if (!pawn) return;
    if (pawn->GetLevel().Is<HomeLevel>() && !SaveManager::I->Home()->IsTutorial()) return Retire();
    if (!finishTutorial->Initialized()) finishTutorial->Initialize(pawn->GetLevel());
    finishTutorial->Show();
}

void InteractableFinishTutorial::OnInteractionExit(Ref<Pawn> pawn) {
    if (finishTutorial->Initialized()) finishTutorial->Hide();
}
