/*
 * Checks how the offline bonus picks a planet's resource set, parses its lines, multiplies amounts
 * and stamps a claim. Most tests call static functions of the manager with a table built by hand
 * or read from JSON, and look at the warnings and errors that the scene collected. The last test
 * runs a whole game instead, because the stamp depends on the server clock and on the connection
 * being lost.
 */
#include <gtest/gtest.h>

#include "daily/bonus/offline_resource_manager.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "shell/game/game_manager.h"
#include "support/game/test_game.h"
#include "support/test_scene.h"
#include "support/test_services.h"

namespace {

class OfflineResourceManagerTest : public testing::Test {
protected:
    static OfflineResourceRemote Planet(std::string id, std::vector<std::string> lines) {
        OfflineResourceRemote planet;
        planet.LevelKey = std::move(id);
        planet.ResourcesStrings = std::move(lines);
        return planet;
    }

    // A set of ids plays the part of the game's progress: a planet is reached when its id is in
    // the set. The last argument is the prefix of the warnings, which a test below reads back.
    std::optional<OfflineResource> Choose(const OfflineResourcesRemote& table, std::set<std::string> reached) {
        return OfflineResourceManager::ChooseSet(
            table, [&reached](const std::string& id) { return reached.contains(id); }, "Offline: ");
    }

    TestServices services;
    TestScene scene;
};

TEST_F(OfflineResourceManagerTest, TheLastReachedPlanetInTextOrderGivesItsSet) {
    OfflineResourcesRemote table;
    table.offlineResources = {Planet("Level10", {"Wood;1"}), Planet("Level2", {"Rock;2"}),
                              Planet("Level3", {"Coal;3"})};
    // "Level2" sorts after "Level10": text order, not number order.
    auto set = Choose(table, {"Level10", "Level2"});
    ASSERT_TRUE(set);
    ASSERT_EQ(set->resourcesInfo.size(), 1u);
    EXPECT_EQ(set->resourcesInfo[0].resourceType, ResourceType::Rock);
    EXPECT_EQ(set->resourcesInfo[0].amount, 2);

    // With Level2 no longer reached, the choice falls to Level10. When no reached id is in the
    // table, or the table is empty, there is no set at all.
    set = Choose(table, {"Level10"});
    ASSERT_TRUE(set);
    EXPECT_EQ(set->resourcesInfo[0].resourceType, ResourceType::Wood);
    EXPECT_FALSE(Choose(table, {"Level9"}));
    EXPECT_FALSE(Choose({}, {"Level1"}));
}

TEST_F(OfflineResourceManagerTest, LinesReadNamesOrNumbersAndFallBackToWoodOrNothing) {
    OfflineResourcesRemote table;
    // A number can name a type too, so "2;7" is 7 rock. A missing, negative, non-numeric or too
    // large amount becomes 0, while an unknown type becomes Wood and keeps its amount, as "999;1"
    // gives 1 wood.
    table.offlineResources = {Planet("Level1", {"Rock;10", "2;7", "Plank", "Nothing;5", "None;4", "Coin;-5",
                                                "Coin;lots", "Coin;99999999999", "wood;3", ";8", "999;1"})};
    const auto set = Choose(table, {"Level1"});
    ASSERT_TRUE(set);
    const std::vector<std::pair<ResourceType, int>> expected = {
        {ResourceType::Rock, 10}, {ResourceType::Rock, 7}, {ResourceType::Plank, 0}, {ResourceType::Wood, 5},
        {ResourceType::Wood, 4},  {ResourceType::Coin, 0}, {ResourceType::Coin, 0},  {ResourceType::Coin, 0},
        {ResourceType::Wood, 3},  {ResourceType::Wood, 8}, {ResourceType::Wood, 1}};
    ASSERT_EQ(set->resourcesInfo.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        EXPECT_EQ(set->resourcesInfo[index].resourceType, expected[index].first) << index;
        EXPECT_EQ(set->resourcesInfo[index].amount, expected[index].second) << index;
    }
    // Names are matched as written, so "wood" is unknown like "Nothing", "None", "" and 999.
    const auto warnings = scene.TakeWarnings();
    ASSERT_EQ(warnings.size(), 5u);
    EXPECT_EQ(warnings[0], "Offline: Nothing, substituting with Wood ;)");
}

TEST_F(OfflineResourceManagerTest, MultipliedAmountsRoundUpAndStayInRange) {
    EXPECT_EQ(OfflineResourceManager::MultipliedAmount(15, 2), 30);
    // 7 * 1.5 is 10.5 and rounds up to 11. Further down, 2000000000 * 2 is beyond INT_MAX and
    // stops there, and a product of -10 becomes 0.
    EXPECT_EQ(OfflineResourceManager::MultipliedAmount(7, 1.5f), 11);
    EXPECT_EQ(OfflineResourceManager::MultipliedAmount(7, 1), 7);
    EXPECT_EQ(OfflineResourceManager::MultipliedAmount(2000000000, 2), INT_MAX);
    EXPECT_EQ(OfflineResourceManager::MultipliedAmount(10, -1), 0);
}

TEST_F(OfflineResourceManagerTest, AnUnreadableTableIsOneLineAndNoTable) {
    EXPECT_FALSE(OfflineResourceManager::ReadTable(""));
    EXPECT_FALSE(OfflineResourceManager::ReadTable(R"({"offlineResources": [)"));
    // The empty text and the cut-off one both give no table, but they log one error between them.
    EXPECT_EQ(scene.TakeErrors().size(), 1u);
    // A list of another type holds no planet.
    EXPECT_TRUE(OfflineResourceManager::ReadTable(R"({"offlineResources": 5})")->offlineResources.empty());
    const auto table =
        OfflineResourceManager::ReadTable(R"({"offlineResources": [{"i": "Level1", "r": ["Wood;15"]}]})");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->offlineResources.size(), 1u);
    EXPECT_EQ(table->offlineResources[0].ResourcesStrings[0], "Wood;15");
    EXPECT_TRUE(OfflineResourceManager::ReadTable("{}")->offlineResources.empty());
}

// A claim made after the connection dropped is stamped on the server clock as it ran on, not on one that starts again
// from 0, which would make the bonus due once more at the next start.
TEST(OfflineResourceClaimTest, AClaimAfterTheConnectionDropsIsStampedOnTheServerClock) {
    TestGame game{{.remote = R"({"mainMenuActive": 0})"}};
    ASSERT_TRUE(game.RunUntilStarted());
    const std::int64_t start = GameManager::I->CurrentServerTime();
    // The server time must be above 0 here, or a clock that starts again from 0 could also pass
    // the range check at the end.
    ASSERT_GT(start, 0);
    ASSERT_TRUE(OfflineResourceManager::I->CurrentDailyBonusResource());
    game.Services().runtime.SetReachable(false);
    // The game notices the lost connection while it runs, so the claim waits until the manager
    // reports it.
    ASSERT_TRUE(game.RunUntil([] { return !GameManager::I->InternetIsOn(); }));
    game.Advance(5);
    OfflineResourceManager::I->ClaimDailyBonusRewards(false);
    const std::int64_t stamped = SaveManager::I->Game()->DailyBonusEpochTime();
    EXPECT_GE(stamped, start + 5);
    // The room above the 5 seconds covers the time the game took to notice the drop.
    EXPECT_LE(stamped, start + 60);
}

}  // namespace
