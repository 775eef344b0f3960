/*
 * Feeds remote config texts to the daily reward reader and checks the cards that come out. Both
 * tests go through one helper, which overrides the remote text, refreshes the config and then has
 * the data object read it. The object lives for the whole test, so the cards of one read are the
 * starting point of the next.
 */
#include <gtest/gtest.h>

#include "daily/calendar/daily_rewards_data.h"
#include "shell/publisher/remotes.h"
#include "support/test_scene.h"
#include "support/test_services.h"

namespace {

class DailyRewardsDataTest : public testing::Test {
protected:
    const std::vector<DailyRewardData>& Read(std::string_view remote) {
        services.publisher.Override(remote);
        Remotes::RefreshConfig();
        data.ReadRemote();
        return data.DailyRewards();
    }

    TestServices services;
    TestScene scene;
    DailyRewardsData data;
};

TEST_F(DailyRewardsDataTest, RemoteCardsBecomeTicketsItemsOrResourcesAndUnknownOnesCoins) {
    // One card stands here first, so the seven below show that the remote list replaced it.
    data.dailyRewards = {DailyRewardData::Tickets(1)};
    const auto& cards =
        Read(R"({"rewardDailyData": {"dailyRewards": [{"e": 5, "a": 2}, {"a": 2}, {"t": 1, "a": 0}, {"a": 9},)"
             R"({"r": "Wood", "c": 30}, {"r": "Nothing", "c": 30}, {}]}})");
    ASSERT_EQ(cards.size(), 7u);
    EXPECT_EQ(cards[0].tickets, 5);
    EXPECT_EQ(cards[1].armor, ArmorType::Helmet);
    EXPECT_EQ(cards[2].tool, ToolType::Axe);
    // A kind that does not exist, a resource that does not exist and an empty record are all 500 coins.
    for (const int index : {3, 5, 6}) {
        EXPECT_EQ(cards[index].tool, ToolType::None) << index;
        EXPECT_EQ(cards[index].armor, ArmorType::None) << index;
        EXPECT_EQ(cards[index].resource.resourceType, ResourceType::Coin) << index;
        EXPECT_EQ(cards[index].resource.amount, 500) << index;
    }
    EXPECT_EQ(cards[4].resource.resourceType, ResourceType::Wood);
    EXPECT_EQ(cards[4].resource.amount, 30);
}

TEST_F(DailyRewardsDataTest, AnEmptyOrUnreadableListKeepsTheCardsItHad) {
    data.dailyRewards = {DailyRewardData::Tickets(1), DailyRewardData::Tickets(2)};
    // The value may also be a string that holds JSON. This one has no list, so both cards stay;
    // the next read brings one card, and the cut-off text after it leaves that one in place.
    EXPECT_EQ(Read(R"({"rewardDailyData": "{}"})").size(), 2u);
    EXPECT_EQ(Read(R"({"rewardDailyData": "{\"dailyRewards\": [{\"e\": 3}]}"})").size(), 1u);
    EXPECT_EQ(Read(R"({"rewardDailyData": "{\"dailyRewards\": [{\"e\": 3"})").size(), 1u);
    EXPECT_EQ(scene.TakeErrors().size(), 1u);
}

}  // namespace
