/*
 * Covers how remote values are laid over daily activity and stamp card records, which stamp card
 * is picked from the unlocked levels, and how an offline chest claim is saved. The first tests
 * build records in memory and call the patching and choosing functions directly. The last one runs
 * a whole game, because the claim passes through the managers and the save.
 */
#include <gtest/gtest.h>

#include "daily/activities/daily_activity_manager.h"
#include "persistence/records/daily_activity_save.h"
#include "persistence/save_manager.h"
#include "progression/grand_prize/prize_chest.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_record.h"
#include "support/game/test_game.h"
#include "support/test_scene.h"
#include "support/test_services.h"

namespace {

using namespace Data::Repositories::DailyActivitiesRepository;

// The name set here is what comes out as the entity's id after patching.
Asset<DailyActivityRecord> Activity(const std::string& id, int requirement, int reward) {
    auto record = MakeShared<DailyActivityRecord>();
    record->SetName(id);
    record->requirementAmount = requirement;
    record->rewardAmount = reward;
    return record;
}

// Every card carries the same two activities, Gather and Hunt, so tests can tell the card's own
// list from a remote one.
Asset<DailyActivityStampCardRecord> Card(const std::string& id, const std::string& level, int requirement) {
    auto levelRecord = MakeShared<LevelRecord>();
    levelRecord->id = level;
    auto record = MakeShared<DailyActivityStampCardRecord>();
    record->SetName(id);
    record->levelRecord = levelRecord;
    record->pointRequirement = requirement;
    record->dailyActivities = {Activity("Gather", 100, 20), Activity("Hunt", 5, 20)};
    return record;
}

TEST(DailyActivityRepositoryTest, PositiveRemoteAmountsReplaceTheRecords) {
    const auto record = Activity("Gather", 100, 20);
    // Each amount is judged by itself: with -5 and 30 the requirement stays at 100 while the
    // reward becomes 30. Zero counts as not given.
    const struct {
        int rq, rw, requirement, reward;
    } cases[] = {{0, 0, 100, 20}, {250, 0, 250, 20}, {-5, 30, 100, 30}};
    for (const auto& each : cases) {
        const DailyActivityRemoteRecord remote{"Gather", each.rq, each.rw};
        const DailyActivityEntity entity = DailyActivityRepository::Patched(*record, &remote);
        EXPECT_EQ(entity.RequirementAmount, each.requirement) << each.rq;
        EXPECT_EQ(entity.RewardAmount, each.reward) << each.rw;
    }
    // A null remote is allowed and leaves the record's own values.
    EXPECT_EQ(DailyActivityRepository::Patched(*record, nullptr).Id, "Gather");
}

TEST(DailyActivityRepositoryTest, AStampCardPatchNeedsItsActivityIds) {
    const auto record = Card("Zori", "Level1", 100);
    DailyActivityStampCardEntity entity = DailyActivityStampCardRepository::Patched(*record, nullptr);
    EXPECT_EQ(entity.DailyActivityIds, (std::vector<std::string>{"Gather", "Hunt"}));
    EXPECT_EQ(entity.LevelKey, "Level1");

    // Without "di" even "p" is ignored.
    for (const char* ids : {"", "  "}) {
        // The remote offers 500 points, so a result of 100 shows that the whole patch was dropped
        // and not just its ids.
        const DailyActivityStampCardRemoteRecord remote{"Zori", 500, ids};
        entity = DailyActivityStampCardRepository::Patched(*record, &remote);
        EXPECT_EQ(entity.PointRequirement, 100);
        EXPECT_EQ(entity.DailyActivityIds.size(), 2u);
    }
    // Empty and blank pieces go; the others stay as written, blanks included.
    const DailyActivityStampCardRemoteRecord remote{"Zori", 500, ";Sell;; ;Refine "};
    entity = DailyActivityStampCardRepository::Patched(*record, &remote);
    EXPECT_EQ(entity.PointRequirement, 500);
    // The text splits into five pieces: an empty one, "Sell", another empty one, a blank and
    // "Refine " with its trailing space. Two survive.
    EXPECT_EQ(entity.DailyActivityIds, (std::vector<std::string>{"Sell", "Refine "}));
}

TEST(DailyActivityGeneratorTest, TheLastUnlockedCardInCollectionOrderIsChosen) {
    Data::DailyActivities::DailyActivityStampCardCollection collection;
    collection.stampCards = {Card("A", "Level1", 1), Card("B", "Level3", 1), Card("C", "Level2", 1)};
    // Takes the unlocked levels by value and returns the id of the card chosen for them.
    const auto choose = [&collection](std::set<std::string> unlocked) {
        return DailyActivities::DailyActivityGenerator::ChooseCard(
            collection, [&unlocked](const std::string& level) { return unlocked.contains(level); });
    };
    EXPECT_EQ(choose({"Level1", "Level2"}), "C");
    // C comes later in the collection but needs Level2, so the choice falls back to B.
    EXPECT_EQ(choose({"Level1", "Level3"}), "B");
    EXPECT_EQ(choose({"Level1"}), "A");
    // No unlocked card gives an empty id, which callers have to expect.
    EXPECT_EQ(choose({}), "");
}

// A chest opened without a server time still counts as claimed, so the next start keeps the chest drawn after it
// instead of handing out the first-chest pool again.
TEST(DailyActivityChestTest, AChestClaimedOfflineIsRecordedAsClaimed) {
    TestGame game{{.remote = R"({"mainMenuActive": 0})"}};
    ASSERT_TRUE(game.RunUntilStarted());
    game.Services().runtime.SetReachable(false);
    // The game notices the lost connection only while frames run, so the claim has to wait for it.
    ASSERT_TRUE(game.RunUntil([] { return !GameManager::I->InternetIsOn(); }));
    // An epoch below 1 means unclaimed. Checking it first proves that the value read after the
    // claim was written by the claim.
    ASSERT_LT(SaveManager::I->DailyActivity()->PrizeClaimedEpoch(), 1);
    DailyActivities::DailyActivityManager::I->ActivityPrizeController()->ClaimReward();
    EXPECT_GE(SaveManager::I->DailyActivity()->PrizeClaimedEpoch(), 1);
}

}  // namespace
