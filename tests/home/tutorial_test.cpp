#include <gtest/gtest.h>

#include <stdexcept>

#include "home/tutorial/home_tutorial_manager.h"
#include "persistence/records/home_save.h"
#include "persistence/saved_game.h"
#include "support/test_scene.h"

namespace {

using Step = HomeTutorialSteps;

TEST(HomeTutorial, ALoadStartsFromTheFirstStepOfTheSavedStage) {
    for (const auto& [stage, step] : {std::pair{0, Step::Initial},
                                      {1, Step::Resources},
                                      {2, Step::Completed},
                                      {3, Step::Initial},
                                      {-1, Step::Initial}}) {
        EXPECT_EQ(HomeTutorialManager::StepOfStage(stage), step) << stage;
    }
}

class TutorialSteps : public SavedGame {};

TEST_F(TutorialSteps, AStepOutsideTheTableIsRefusedAfterItIsReported) {
    Start();
    const auto manager = scene.Build<HomeTutorialManager>("{HomeTutorialManager: {}}");
    for (const int step : {44, -1}) {
        EXPECT_THROW(manager->SetTutorialStep(step), std::out_of_range) << step;
        EXPECT_EQ(static_cast<int>(HomeTutorialManager::CurrentStep), step);
    }
}

TEST_F(TutorialSteps, NothingMovesTheTutorialOffTheHomeLevel) {
    Start();
    HomeTutorialManager::CurrentStep = Step::ShowBuildButtonArrow;
    EXPECT_FALSE(HomeTutorialManager::Advance(Step::ShowBuildButtonArrow, Step::ShowFirstTileArrow));
    EXPECT_EQ(HomeTutorialManager::CurrentStep, Step::ShowBuildButtonArrow);
}

}  // namespace
