#include "home/level/home_level_portal.h"

#include "characters/pawn/pawn.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "home/level/home_level.h"
#include "home/tutorial/finish_tutorial_ui.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "shell/events/event_manager.h"

REGISTER_COMPONENT(HomeLevelPortal, Portal);

void HomeLevelPortal::Describe(Fields& fields) {
    Portal::Describe(fields);
    fields("finishTutorialUI", finishTutorialUI);
    fields("particles", particles);
}

void HomeLevelPortal::Initialize(Ref<Level> level, Action<> onInitialized) {
    finishTutorialUI->Initialize(level);
    particles->SetActive(level.Is<HomeLevel>() && !SaveManager::I->Home()->IsTutorial());
    Portal::Initialize(level, onInitialized);
    EventManager::Events.OnTutorialCompleted.Add(this, &HomeLevelPortal::ShowParticles);
}

void HomeLevelPortal::Teardown() {
    EventManager::Events.OnTutorialCompleted.Remove(this, &HomeLevelPortal::ShowParticles);
    Portal::Teardown();
}

void HomeLevelPortal::ShowParticles() {
    particles->SetActive(true);
}

bool HomeLevelPortal::TutorialRunsHere() const {
    return GetLevel().Is<HomeLevel>() && SaveManager::I->Home()->IsTutorial();
}

// During the home tutorial the portal stays shut and its label asks to finish the tutorial first. A portal that the
// player walks into stays shut as well (it does not teleport during the tutorial), so it shows the label too.
void HomeLevelPortal::OnInteractionEnter(Ref<Pawn> pawn) {
    if (TutorialRunsHere() && pawn && pawn->GetGang() == Data::Pawns::Gang::Player) return finishTutorialUI->Show();
    Portal::OnInteractionEnter(pawn);
}

void HomeLevelPortal::OnInteractionExit(Ref<Pawn> pawn) {
    if (TutorialRunsHere() && pawn && pawn->GetGang() == Data::Pawns::Gang::Player) return finishTutorialUI->Hide();
    Portal::OnInteractionExit(pawn);
}
