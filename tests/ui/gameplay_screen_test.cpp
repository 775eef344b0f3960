#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "home/tutorial/home_tutorial_manager.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/levels/level_manager.h"
#include "support/game/test_game.h"
#include "ui/core/game_ui.h"
#include "ui/screens/hud/gameplay_screen.h"
#include "world/level/level.h"

namespace {

// The home panel follows the finished tutorial itself; the step that the tutorial last stood at decides only whether
// the header and the equipment come back with it.
TEST(GameplayScreen, AFinishedHomeTutorialBringsTheHomePanelWhicheverStepItLastStoodAt) {
    TestGame game({.remote = R"({"mainMenuActive": 0, "levelSequence": {"sequence": ["LevelHome"]}})"});
    ASSERT_TRUE(game.RunUntilStarted());
    ASSERT_TRUE(LevelManager::CurrentLevel->GetHomePlanet());
    const Ref<GameplayScreen> hud = GameUI::I->GetGameplayScreen<GameplayScreen>();
    const Ref<SceneObject> homePanel = hud->GetObject()->Find("homePanel");
    ASSERT_TRUE(homePanel);
    SaveManager::I->Game()->CutscenesPlayed().push_back(AssetManager::Assets().homePlanetCutsceneKey);
    SaveManager::I->Home()->SetTutorialStage(HomeSave::TUTORIAL_STAGE_COMPLETED);

    HomeTutorialManager::CurrentStep = HomeTutorialSteps::ClaimPortal;
    hud->CheckHomePlanet();
    EXPECT_TRUE(homePanel->IsActive());
}

}  // namespace
