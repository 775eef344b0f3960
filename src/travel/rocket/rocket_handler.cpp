/*
 * Opens the rocket once in the life of the component. The first opening also writes the current
 * level into the save, and a routine then triggers the animation.
 */
#include "travel/rocket/rocket_handler.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "foundation/animation/anim_hash.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "shell/levels/level_manager.h"

REGISTER_COMPONENT(RocketHandler);

void RocketHandler::Describe(Fields& fields) {
    fields("rocketAnimator", rocketAnimator);
    fields.Method("OpenRocket", &RocketHandler::OpenRocket);
}

void RocketHandler::OpenRocket() {
    if (std::exchange(_openingRocket, true)) return;
    // An empty entry means that no level is recorded yet; a later rocket does not overwrite it.
    if (const auto game = SaveManager::I->Game(); game->HomeRocketLevel().empty()) {
        game->SetHomeRocketLevel(LevelManager::CurrentLevelId());
        game->Save(true);
    }
    StartRoutine(OpenSequence());
}

Routine RocketHandler::OpenSequence() {
    // OpenRocket may be called while the rocket is still inactive, so the trigger waits for it.
    co_yield Wait::Until([this] { return rocketAnimator->ActiveInHierarchy(); });
    rocketAnimator->SetTrigger(AnimHash::OPEN);
}
