/*
 * Checks when a construction site counts as built, judged by the level's stored record. A single
 * game is taken through successive states of one save, and each change is written to disk before
 * the next question, because the answer is read from what was stored. The steps build on one
 * another, so their order matters.
 */
#include <gtest/gtest.h>

#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "support/game/test_game.h"
#include "travel/maps/map_activation.h"

namespace {

constexpr int LOOKOUT = 673;

/// Writes the current level's record as it is now, so that a look at the disk finds it.
void Store() {
    SaveManager::I->CurrentLevel()->Save(false);
    SaveManager::I->Flush();
}

}  // namespace

TEST(MapActivation, CountsTheSiteBuiltByTheStoredRecordOfItsLevel) {
    TestGame game(
        {.remote = R"({"mainMenuActive": 0, "objectivesEnabled": 0, "levelSequence": {"sequence": ["Level1"]}})"});
    ASSERT_TRUE(game.RunUntilStarted());
    LevelSave& save = *SaveManager::I->CurrentLevel();
    // The level must contain the site, or the false expected below would not mean "not built yet".
    ASSERT_TRUE(save.ContainsConstruction(LOOKOUT));
    Store();
    EXPECT_FALSE(ActivationConstructionBuilt("Level1", LOOKOUT, true)) << "not built yet";
    EXPECT_TRUE(ActivationConstructionBuilt("Level1", LOOKOUT, false)) << "the level map takes an unlocked level";

    save.CompleteConstruction(LOOKOUT, false);
    Store();
    EXPECT_TRUE(ActivationConstructionBuilt("Level1", LOOKOUT, true));

    save.ClearConstructions();
    // Asking for site 535's data leaves a record of it behind, which makes this state differ from
    // the empty one further down.
    save.GetConstructionSaveData(535);
    Store();
    EXPECT_TRUE(ActivationConstructionBuilt("Level1", LOOKOUT, true)) << "records, but none of the site";

    save.ClearConstructions();
    Store();
    EXPECT_FALSE(ActivationConstructionBuilt("Level1", LOOKOUT, true)) << "no record at all";

    EXPECT_FALSE(ActivationConstructionBuilt("TestMaps", LOOKOUT, true)) << "a level that is not unlocked";
    EXPECT_FALSE(ActivationConstructionBuilt("TestMaps", LOOKOUT, false)) << "nor saved";
    EXPECT_FALSE(ActivationConstructionBuilt("", LOOKOUT, false));
}
