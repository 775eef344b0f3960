/*
 * Turns the player's touch on a volume into the next tutorial step. Enter and stay both reach
 * Touch, which lets only the player through, and Activate then chooses the step that follows the
 * current walk.
 */
#include "home/tutorial/tutorial_trigger.h"

#include "characters/player/player.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "home/tutorial/home_tutorial_manager.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"

REGISTER_COMPONENT(TutorialTrigger);

void TutorialTrigger::Describe(Fields& fields) {
    fields.Inspect("active", _active);
}

void TutorialTrigger::OnCreated() {
    _homeTutorialManager = HomeTutorialManager::Current();
}

void TutorialTrigger::Touch(const Ref<Collider>& other) {
    if (_active || !other || !other->GetObject()->GetComponentInParents<Player>()) return;
    Activate();
}

void TutorialTrigger::Activate() {
    using Step = HomeTutorialSteps;
    // The flag is set before the step changes, because stay events keep coming while the player
    // stands inside and would otherwise start the step again.
    _active = true;
    if (!_homeTutorialManager) _homeTutorialManager = HomeTutorialManager::Current();
    if (!_homeTutorialManager || SaveManager::I->Home()->TutorialStage() > HomeSave::TUTORIAL_STAGE_RESOURCES) return;
    if (HomeTutorialManager::CurrentStep == Step::ReachFirstTreeTile) {
        _homeTutorialManager->SetTutorialStep(Step::OpenFirstTreeTileBuildTab);
    } else if (HomeTutorialManager::CurrentStep == Step::ReachTileFlag) {
        _homeTutorialManager->SetTutorialStep(Step::LoadFlagDecoration);
    }
}
