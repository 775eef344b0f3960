#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "daily/activities/daily_activity_manager.h"
#include "daily/puzzle/daily_puzzle_progress.h"
#include "persistence/records/home_prize_save.h"
#include "persistence/records/home_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "progression/grand_prize/grand_prize_pool.h"
#include "progression/quests/grand_prize_controller.h"
#include "progression/quests/quest_manager.h"
#include "support/game/test_game.h"

using Qivra::QuestSystem::GrandReward;
using Qivra::QuestSystem::PrizeChest;

namespace {

bool HoldsEmptyKey(const HomeSave& home) {
    const auto& supply = home.ItemsAdditionalSupply();
    return home.GetOwnedItem("") || supply.Contains("");
}

}  // namespace

// A pool that names a home item by an address without a second "/" component: none of the three chests writes an
// item with an empty key into the home save, nor counts the prize, and the rest of the chest is still granted.
TEST(PrizeChest, AHomeItemAddressWithoutAKeyGrantsNoItemFromAnyChest) {
    TestGame game({.remote = R"({"mainMenuActive": 0, "dailyActivitiesEnabled": 1})"});
    ASSERT_TRUE(game.RunUntilStarted());
    ASSERT_TRUE(game.RunUntil([] { return Qivra::QuestSystem::QuestManager::I != nullptr; }));
    HomeSave& home = *SaveManager::I->Home();
    home.Activate();

    const auto* activities = DailyActivities::DailyActivityManager::I->ActivityPrizeController();
    ASSERT_NE(activities, nullptr);
    const std::vector<const PrizeChest*> chests = {
        &Qivra::QuestSystem::QuestManager::I->GrandPrizeController()->Chest(), &activities->Chest(),
        &DailyPuzzle::PuzzleChest()};
    for (const PrizeChest* chest : chests) {
        const GrandPrizeType type = chest->Options().prizeType;
        SCOPED_TRACE(static_cast<int>(type));
        GrandReward reward;
        reward.grandPrizeType = type;
        reward.HomeItem = Optional<std::pair<std::string, int>>({"HomeItemWithoutKey", 1});
        reward.Resources = {{ResourceType::Wood, 5}};
        ResourceSave& resources = *SaveManager::I->Resources();
        const int wood = resources.GetResourceAmount(ResourceType::Wood);

        chest->Grant(reward);
        EXPECT_FALSE(HoldsEmptyKey(home));
        EXPECT_EQ(resources.GetResourceAmount(ResourceType::Wood), wood + 5);
        EXPECT_TRUE(Qivra::Data::Quests::GrandPrizeMainRewardPool::SaveOf(type)->UnlockedHomePrizes().empty());
        const auto errors = game.TakeErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("names a home item without a key: HomeItemWithoutKey"), std::string::npos);

        // Nor does a boost that draws the home item's card: with only that card, it is always drawn.
        reward.Resources.clear();
        chest->Boost(reward);
        EXPECT_EQ(reward.BoostRewardIndex, 0);
        EXPECT_FALSE(HoldsEmptyKey(home));
        EXPECT_EQ(game.TakeErrors().size(), 1u);
    }
}
