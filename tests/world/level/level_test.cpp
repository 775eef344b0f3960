#include "world/level/level.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "persistence/records/prestige_save.h"
#include "persistence/save_manager.h"
#include "shell/levels/level_manager.h"
#include "support/game/test_game.h"
#include "world/construction/construction.h"
#include "world/decorations/decoratable_level_element.h"
#include "world/decorations/decoration.h"
#include "world/tiles/ground_tile.h"

namespace {

LaunchOptions OnTestLevel(const std::string& moreRemote = {}) {
    return {.remote = R"({"mainMenuActive": 0, "levelSequence": {"sequence": ["TestLevel"]})" + moreRemote + "}"};
}

Level& CurrentLevel() {
    return *LevelManager::CurrentLevel;
}

}  // namespace

TEST(Level, LoadsDespiteRemotePickupsThatAreNoJson) {
    TestGame game(OnTestLevel(R"(, "remotePickups": "{oops")"));
    ASSERT_TRUE(game.RunUntilStarted());
    EXPECT_EQ(game.TakeErrors().size(), 1);
}

TEST(Level, LeavesTheMapModeWhenItHasNoMap) {
    TestGame game(OnTestLevel());
    ASSERT_TRUE(game.RunUntilStarted());
    CurrentLevel().SetCameraMode(LevelCameraMode::LevelMap);
    game.Step();
    EXPECT_EQ(CurrentLevel().CameraMode(), LevelCameraMode::Touch);
}

TEST(Level, RemoteOverridesSetTheStagesOfItsSites) {
    TestGame game(OnTestLevel(R"(, "planetConstructionRequirements": {"planetConstructionRequirements": [
        {"key": "TestLevel", "constructionsRemoteData": [
            {"elementID": 1, "initiallyUnlockedStage": -3, "constructionStages": ["Rock,7"]},
            {"elementID": 2, "initiallyUnlockedStage": 2},
            {"elementID": 10, "initiallyUnlockedStage": 5}]}]})"));
    ASSERT_TRUE(game.RunUntilStarted());
    const Level& level = CurrentLevel();
    EXPECT_EQ(level.GetConstruction(1)->CurrentStage(), 0);
    EXPECT_EQ(level.GetConstruction(1)->CurrentResources().at(ResourceType::Rock).totalAmount, 7);
    EXPECT_TRUE(level.GetConstruction(2)->CurrentResources().contains(ResourceType::Plank));
    EXPECT_TRUE(level.GetConstruction(10)->CompletedInitially());
    EXPECT_TRUE(level.GetConstruction(11)->Unlocked());
    EXPECT_EQ(level.GetTotalConstructionCountTowardsLevelProgress(), 4);
}

TEST(GroundTile, ChangesBackToItsFormerBiomeAndTheLaterChangeWins) {
    TestGame game(OnTestLevel());
    ASSERT_TRUE(game.RunUntilStarted());
    const Ref<GroundTile> tile = CurrentLevel().GroundTiles().front();
    const AssetReference own = tile->BiomeReference();
    const auto layer = [&] { return Layers::Name(tile->SurfaceMeshCollider()->GetObject()->Layer()); };

    tile->SetBiome({"Biomes/BiomeDataPoison.asset"}, true);
    game.Advance(0.2);
    EXPECT_EQ(layer(), "Poison");
    tile->SetBiome({"Biomes/BiomeDataLava.asset"}, true);
    tile->SetBiome(own);
    game.Advance(0.2);
    EXPECT_EQ(layer(), "Land");
}

TEST(DecoratableLevelElement, ShowsTheHighestLookThatThePrestigeHasReached) {
    TestGame game(OnTestLevel());
    ASSERT_TRUE(game.RunUntilStarted());
    const auto place = CurrentLevel().GetComponentInChildren<DecoratableLevelElement>();
    EXPECT_TRUE(place->GetComponentInChildren<Decoration>()->Name().starts_with("MonumentStone"));

    SaveManager::I->Prestige()->SetPrestige(7, 0, 0);
    place->DespawnCurrentDecoration();
    place->DespawnCurrentDecoration();
    place->Setup();
    game.Advance(0.2);
    EXPECT_TRUE(place->GetComponentInChildren<Decoration>()->Name().starts_with("MonumentSilver"));
}
