/*
 * Checks the trader from its arithmetic to the open pop-up. The first tests call the trade rules
 * with plain numbers; the later ones run in a started game, where the trader's records live in the
 * save and are shared by reference with the test. A record carries the amount traded and the
 * moment its period ends, and loading it either continues that period or starts a new one. Times
 * are passed in as seconds, so most tests step through a day without waiting.
 */
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "refining/traders/trade_rules.h"
#include "refining/traders/trader_pop_up.h"
#include "refining/traders/trader_status.h"
#include "shell/game/game_manager.h"
#include "shell/repositories/trader_repository.h"
#include "ui/core/game_ui.h"
#include "ui/playing_game.h"
#include "ui/popups/pop_up_manager.h"

namespace {

using Trading = PlayingGame;

TEST(TradeRules, LimitsASaleToWholeLotsOfWhatIsHeldAndWhatTheTraderTakes) {
    struct Case {
        int held, limit, in, out;
        float rate;
        int maxInput, maxOutput;
    };
    // The limit is counted in output, not input. With 150 coins of room only one lot of 10 wood
    // for 100 coins fits, so the input drops from 35 to 10. A rate of 0.5 offers half of what is
    // held, 17 of 35, which holds one whole lot.
    const Case cases[] = {
        {35, 1000, 10, 100, 1, 35, 300},                                  // the output counts whole lots only
        {35, 150, 10, 100, 1, 10, 100},                                   // the free capacity caps it
        {35, 1000, 10, 100, 0.5f, 17, 100}, {35, 1000, 0, 100, 1, 0, 0},  // a broken offer sells nothing
        {35, 1000, 10, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        const TradeRules::Maximum maximum = TradeRules::MaxTrade(c.held, c.limit, c.in, c.out, c.rate);
        EXPECT_EQ(maximum.input, c.maxInput) << c.held << " " << c.limit;
        EXPECT_EQ(maximum.output, c.maxOutput) << c.held << " " << c.limit;
    }
    // The output follows the slider, exactly for whole amounts: 4.7 has no exact float, but 47 wood are 470 coins.
    for (const auto& [value, in, out, output] : {std::tuple{35.0f, 10, 100, 350},
                                                 {47.0f, 10, 100, 470},
                                                 {25.0f, 5, 60, 300},
                                                 {7.0f, 3, 1, 2},
                                                 {35.0f, 0, 100, 0}}) {
        EXPECT_EQ(TradeRules::OutputFor(value, in, out), output) << value << " " << in << " " << out;
    }
}

TEST(TradeRules, SellingAllTakesOnlyWhatItPaysFor) {
    // Whole lots: 300 coins cost 30 of the 35 wood, and the remainder stays with the player.
    EXPECT_EQ(TradeRules::WholeLots(300, 10, 100).input, 30);
    // The last of the room: 50 coins cost half a lot, rounded up.
    EXPECT_EQ(TradeRules::PartLot(50, 10, 100, 35).input, 5);
    EXPECT_EQ(TradeRules::PartLot(50, 10, 100, 3).input, 3);
    EXPECT_EQ(TradeRules::PartLot(50, 10, 0, 35).input, 0);
}

TEST(TradeRules, WritesTheTimeTillTheRestockInItsTwoLargestUnits) {
    // 90000 seconds are one day and one hour. Days are used only above 86400, so exactly one day
    // still reads as 24 hours, and a time already past reads as zero.
    EXPECT_EQ(TradeRules::FormatResetTime(90000), "1d 1h");
    EXPECT_EQ(TradeRules::FormatResetTime(86400), "24h 0m");
    EXPECT_EQ(TradeRules::FormatResetTime(5400), "1h 30m");
    EXPECT_EQ(TradeRules::FormatResetTime(90), "1m 30s");
    EXPECT_EQ(TradeRules::FormatResetTime(-4), "0m 0s");
}

TEST_F(Trading, OffersEndAtTheFirstWithoutInputAndNeedEveryInputHeld) {
    using Data::Repositories::TradersRepository::TradeOffer;
    const auto offer = [](std::vector<ResourceContainer> inputs) {
        return TradeOffer{std::move(inputs), {{ResourceType::Coin, 100}}};
    };
    auto& resources = *SaveManager::I->Resources();
    resources.AddResource(ResourceType::Wood, 5, {});
    resources.AddResource(ResourceType::Rock, 5, {});
    // The first offer stays although only 5 of its 10 wood are held: some of each input is enough.
    // The second drops out for want of a plank. The offer without inputs ends the list, so the
    // last one is not reached even though rock is held.
    const std::vector<TradeOffer> offers{offer({{ResourceType::Wood, 10}}),
                                         offer({{ResourceType::Wood, 10}, {ResourceType::Plank, 1}}),
                                         offer({{ResourceType::Rock, 5}}), offer({}), offer({{ResourceType::Rock, 1}})};
    const std::vector<TradeOffer> current = TradeRules::CurrentOffers(offers);
    ASSERT_EQ(current.size(), 2u);
    EXPECT_EQ(current[0].inputResources.front().resourceType, ResourceType::Wood);
    EXPECT_EQ(current[1].inputResources.front().resourceType, ResourceType::Rock);
    // Half a lot of wood pays 50 coins, which is something to sell.
    EXPECT_TRUE(TradeRules::Affordable(current));
}

TEST_F(Trading, AnotherStallRaisesTheCapacityAndMovesTheRecordLast) {
    auto& records = SaveManager::I->Game()->TradersStatus();
    records.clear();
    const std::int64_t now = GameManager::I->ServerEpochTime();
    TraderStatus::AddNewTrader("TraderRecordPlanetA", now);
    TraderStatus::AddNewTrader("TraderRecordPlanetB", now);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->totalUnlockedTraders, 1);
    EXPECT_EQ(records[0]->resetTime, now + 86400);

    // The second stall of A raises the count in the existing record and moves that record behind
    // B, so the list still has two. The capacity grows with the count: 1000 * 2 = 2000.
    TraderStatus::AddNewTrader("TraderRecordPlanetA", now);
    EXPECT_EQ(records.back()->key, "TraderRecordPlanetA");
    EXPECT_EQ(records.back()->totalUnlockedTraders, 2);
    EXPECT_EQ(TraderStatus::Capacity(1000, records.back()->totalUnlockedTraders), 2000);
}

TEST_F(Trading, APassedPeriodStartsAgainFromTheMomentItIsLoaded) {
    auto& records = SaveManager::I->Game()->TradersStatus();
    records.clear();
    const std::int64_t now = GameManager::I->ServerEpochTime();

    const TraderStatus::Loaded created = TraderStatus::Load("TraderRecordPlanetA", now);
    EXPECT_TRUE(created.written);
    EXPECT_EQ(created.resetTime, now + 86400);
    // Written through the returned record, this reaches the save, and the next load reads it back.
    created.record->totalTraded = 350;

    // The period still runs in the very second it ends. Only a later load starts a new one, and it
    // counts a full day from that load, not from the missed end.
    const TraderStatus::Loaded running = TraderStatus::Load("TraderRecordPlanetA", now + 86400);
    EXPECT_FALSE(running.written);
    EXPECT_EQ(running.totalTraded, 350);

    const TraderStatus::Loaded reset = TraderStatus::Load("TraderRecordPlanetA", now + 100000);
    EXPECT_TRUE(reset.written);
    EXPECT_EQ(reset.totalTraded, 0);
    EXPECT_EQ(reset.record->totalTraded, 0);
    EXPECT_EQ(reset.resetTime, now + 100000 + 86400);
    EXPECT_EQ(records.size(), 1u);
}

}  // namespace

namespace {

/// The hub test square, whose trader buys wood.
class TraderOnTheHub : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.RunUntilStarted()); }

    // Main menu and objectives are switched off and the hub is the only level in the sequence, so
    // the game starts directly on the square.
    TestGame game{{.remote = R"({"mainMenuActive": 0, "objectivesEnabled": 0,
                                 "levelSequence": {"sequence": ["TestRefineryHub"]}})"}};
};

TEST_F(TraderOnTheHub, APeriodThatEndsThisSecondRestocksASecondLaterInsteadOfReloadingAtOnce) {
    const std::string id = TraderStatus::CurrentTraderId();
    ASSERT_EQ(id, "TraderRecordPlanetTestRefineryHub");
    const std::int64_t now = GameManager::I->ServerEpochTime();
    TraderStatus::Load(id, now);
    auto& records = SaveManager::I->Game()->TradersStatus();
    // A period ending in the current second still counts as running, so a wait of zero seconds
    // would only load the same period again. The pop-up has to wait a second longer: 900 still
    // shows after 0.5 seconds and is gone after 2.
    records.back()->resetTime = now;
    records.back()->totalTraded = 900;

    GameUI::I->popPopUpManager->OpenPopUp(PopUpType::TraderPopUp, {}, {});
    game.Advance(0.5);
    const auto popup = GameUI::I->popPopUpManager->Find(PopUpType::TraderPopUp).As<TraderPopUp>();
    ASSERT_TRUE(popup && popup->Opened());
    EXPECT_EQ(popup->TotalTraded(), 900);  // still the running period
    game.Advance(1.5);
    EXPECT_EQ(popup->TotalTraded(), 0);
    // The new period starts a little after now and lasts 86400 seconds; the lower bound leaves
    // room for the seconds in between.
    EXPECT_GT(records.back()->resetTime, now + 86000);
}

}  // namespace
