#include "home/level/home_level_portal.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "home/level/home_level.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "shell/events/event_manager.h"

REGISTER_COMPONENT(HomeLevelPortal, Portal);

void HomeLevelPortal::Describe(Fields& fields) {
    Portal::Describe(fields);
    fields("particles", particles);
}

void HomeLevelPortal::Initialize(Ref<Level> level, Action<> onInitialized) {
    // TODO(home): initialise finishTutorialUI, which asks to finish the home tutorial first.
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

void HomeLevelPortal::OnInteractionEnter(Ref<Pawn> pawn) {
    // TODO(home): during the home tutorial show finishTutorialUI instead of opening the portal.
    Portal::OnInteractionEnter(pawn);
}

void HomeLevelPortal::OnInteractionExit(Ref<Pawn> pawn) {
    // TODO(home): during the home tutorial hide finishTutorialUI.
    Portal::OnInteractionExit(pawn);
}
