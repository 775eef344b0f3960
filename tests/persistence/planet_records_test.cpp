/*
 * Travels between levels of a running game to check that an objective amount earned in a dungeon
 * is seen again on the planet it belongs to and on no other planet visited here.
 */
#include <gtest/gtest.h>

#include "persistence/records/objective_save.h"
#include "persistence/save_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "support/game/test_game.h"

namespace {

/// Travels and waits until the new level plays.
bool Travel(TestGame& game, const std::string& levelId) {
    GameManager::I->ChangeLevel(levelId, 0);
    // The old manager has to be gone first; otherwise the wait for the start could be answered by
    // the level that is being left.
    return game.RunUntil([before = GameManager::I] { return !before; }) && game.RunUntilStarted() &&
           LevelManager::CurrentLevelId() == levelId;
}

TEST(PlanetRecords, ObjectivesOfADungeonBelongToItsPlanet) {
    TestGame game({.remote = R"({"mainMenuActive": 0, "mainMenuActiveInDungeon": 0,
                                 "levelSequence": {"sequence": ["TestPortals", "TestYard"]}})"});
    ASSERT_TRUE(game.RunUntilStarted());
    ASSERT_TRUE(Travel(game, "TestDungeon"));
    // Earned in the dungeon, the 5 is found in TestPortals, while TestYard still reads 0.
    SaveManager::I->Objectives()->AddObjectiveAmount(2, 5);

    ASSERT_TRUE(Travel(game, "TestPortals"));
    EXPECT_EQ(SaveManager::I->Objectives()->GetObjectiveAmount(2), 5);
    ASSERT_TRUE(Travel(game, "TestYard"));
    EXPECT_EQ(SaveManager::I->Objectives()->GetObjectiveAmount(2), 0);
}

}  // namespace
