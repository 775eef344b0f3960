/*
 * Starts a game on a fixed spring day and drives the season event through its manager, then checks
 * the save, the resource amounts and the breadcrumb dots. Stars added with AddTotal raise the
 * level and credit coins; the levels reached leave reward records in the save, which the pass
 * manager pays out, while the shop manager spends the coins. Both work on the same save and
 * resources, so the order of calls inside a test decides the expected numbers. The tests of the
 * limited offer start games of their own, one of them with a changed remote setting.
 */
#include <gtest/gtest.h>

#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/season_event_save.h"
#include "persistence/save_manager.h"
#include "season_events/construction_gate_skipped.h"
#include "season_events/manager/season_event_activity_manager.h"
#include "season_events/manager/season_event_limited_offer_manager.h"
#include "season_events/manager/season_event_manager.h"
#include "season_events/manager/season_event_pass_manager.h"
#include "season_events/manager/season_event_shop_manager.h"
#include "season_events/manager/season_reward_candidates.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "support/game/test_game.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"

namespace {

/// A day inside the built-in spring event, whose pass has 20 main levels of 100 event stars each.
constexpr char SPRING_DAY[] = "2026-03-02 12:00";

/// The game in play on a day of the calendar, with the feature's gate open.
class SeasonEventGame : public testing::Test {
protected:
    // A failed start ends the set-up at the assertion, so the two handles are read only from a
    // game that is running.
    void SetUp() override {
        ASSERT_TRUE(game.RunUntilStarted());
        manager = SeasonEventManager::I;
        save = SaveManager::I->GetSeasonEventSave();
    }

    int Coins() const { return SaveManager::I->Resources()->GetResourceAmount(ResourceType::EventCoin); }

    // Flattens one track's records to pairs of level and key, which can be compared by value and
    // keep the order in which the save holds them.
    std::vector<std::pair<int, std::string>> Records(bool premium) const {
        std::vector<std::pair<int, std::string>> records;
        for (const auto& record : premium ? save->PremiumRewards() : save->FreeRewards()) {
            records.emplace_back(record->level, record->key);
        }
        return records;
    }

    // Must stay declared before the game: members are built in this order and destroyed in
    // reverse, so the gate is open for the game's whole life.
    const ConstructionGateSkipped gateSkipped;
    TestGame game{{.remote = R"({"mainMenuActive": 0})", .date = LaunchOptions::ParseDate(SPRING_DAY)}};
    // Both handles belong to the scene that was running when they were read; a test that restarts
    // the scene has to fetch them again.
    Ref<SeasonEventManager> manager;
    Shared<SeasonEventSave> save;
};

TEST_F(SeasonEventGame, AFirstStartClearsTheSaveForTheEventOfTheDay) {
    EXPECT_EQ(manager->EventStatus(), SeasonEventStatusType::Active);
    EXPECT_EQ(save->CurrentEventKey(), "springBloom");
    EXPECT_EQ(save->EventFinishEpoch(), DateTime(2026, 3, 31).ToUnixSeconds()) << "the window's end plus three days";
    // Level 0 is not yet passed either, which is why the first 100 stars record levels 0 and 1
    // together.
    EXPECT_EQ(save->LastLevel(), -1);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(SeasonEventGame, LevelsUnlockTheRewardsOfBothTracksOnceEach) {
    int levelUps = 0;
    EventManager::Events.OnSeasonChangeLevel.Add(Action<>::Unowned([&] { ++levelUps; }));
    manager->AddTotal(0);
    EXPECT_TRUE(save->FreeRewards().empty()) << "adding nothing reaches no level";
    manager->AddTotal(100);
    EXPECT_EQ(Records(false), (std::vector<std::pair<int, std::string>>{{0, "Wood0"}, {1, "Tickets1"}}))
        << "reaching level 1 unlocks levels 0 and 1";
    // 100 + 150 = 250 stars make level 2 with 50 left over. Only level 2 is new, so each track
    // grows from two records to three and the event is raised a second time. Coins follow the
    // stars one to one.
    manager->AddTotal(150);
    EXPECT_EQ(manager->CurrentLevel(), 2);
    EXPECT_EQ(Records(false).size(), 3u);
    EXPECT_EQ(Records(true).size(), 3u) << "premium rewards are recorded without the pass";
    EXPECT_EQ(levelUps, 2);
    EXPECT_EQ(Coins(), 250);
    EXPECT_EQ(save->Progress(), 250);

    // The arguments are the key, the track (false for free) and the level.
    manager->PassManager().CollectPassReward("Wood0", false, 0);
    EXPECT_EQ(SaveManager::I->Resources()->GetResourceAmount(ResourceType::Wood), 500)
        << "a resource reward pays 500 whatever it is configured to";
    EXPECT_TRUE(manager->PassManager().PassRewardTaken(0, false, "Wood0"));
    // The repeated call finds the reward taken and must leave the amount at 500.
    manager->PassManager().CollectPassReward("Wood0", false, 0);
    EXPECT_EQ(SaveManager::I->Resources()->GetResourceAmount(ResourceType::Wood), 500) << "taken once only";
}

TEST_F(SeasonEventGame, DotsRebuiltAtAStartGoOutWhenTheirRewardsAreTaken) {
    manager->AddTotal(100);  // free and premium rewards of levels 0 and 1
    manager->BuyPremium();
    // Kept to tell the managers apart: after RestartScene the static pointer may still name the
    // old one, so the wait needs a pointer that is set, differs from this one and belongs to a
    // started game.
    const Ref<SeasonEventManager> before = manager;
    GameManager::I->RestartScene();
    ASSERT_TRUE(game.RunUntil(
        [&] { return SeasonEventManager::I && SeasonEventManager::I != before && Simulation::GameStarted(); }));
    manager = SeasonEventManager::I;
    save = SaveManager::I->GetSeasonEventSave();
    auto& dots = BreadcrumbManager::I->GetBreadcrumbSystem();
    // The last part of the path joins the reward's key and its track, so the free and the premium
    // reward of a level light separate dots.
    EXPECT_EQ(dots.GetValue("SeasonEvent.Pass.Tickets1False"), 1) << "a main level's dot is rebuilt on its own path";
    // The parent sums its children: levels 0 and 1 on two tracks give 2 * 2 = 4.
    EXPECT_EQ(dots.GetValue("SeasonEvent"), 4);
    for (const bool premium : {false, true}) {
        for (const auto& record : premium ? save->PremiumRewards() : save->FreeRewards()) {
            manager->PassManager().TakePassReward(record->key, premium, record->level);
        }
    }
    EXPECT_EQ(dots.GetValue("SeasonEvent"), 0) << "taking every reward leaves no dot lit";
}

// Main levels are 0 to 19, and each level from 20 on repeats the single overlevel reward under the
// same key. The level alone tells those records apart, so collecting has to find the right one by
// level.
TEST_F(SeasonEventGame, OverlevelsChainAndACardAheadCollectsTheOldestOne) {
    manager->AddTotal(2300);  // level 23 of 20 main levels
    const auto [any, count] = manager->PassManager().AreOverlevelRewardsUncollected(false);
    EXPECT_TRUE(any);
    EXPECT_EQ(count, 4) << "levels 20 to 23 each have a record of the one overlevel reward";
    // The number in the key is one above the level, because key numbering leaves out the index at
    // which the overlevel reward stands.
    const std::string overlevelKey = manager->PassManager().GetPassReward(false, 20)->ItemKey();
    EXPECT_EQ(overlevelKey, "Tickets21");

    const int tickets = SaveManager::I->Game()->RewardTickets();
    // Level 25 lies beyond the reached 23, so the call is redirected to the oldest uncollected
    // record, level 20. It pays 5 tickets once and leaves three of the four records open.
    manager->PassManager().CollectPassReward(overlevelKey, false, 25);
    EXPECT_TRUE(manager->PassManager().PassRewardTaken(20, false, overlevelKey));
    EXPECT_FALSE(manager->PassManager().PassRewardTaken(25, false, overlevelKey)) << "level 25 is not reached";
    EXPECT_EQ(SaveManager::I->Game()->RewardTickets(), tickets + 5);
    EXPECT_EQ(manager->PassManager().AreOverlevelRewardsUncollected(false).second, 3);
}

TEST_F(SeasonEventGame, ARewardCollectedBeforeItsRecordPaysWhatUnlockingWouldHaveFixed) {
    manager->AddTotal(100);
    const int tickets = SaveManager::I->Game()->RewardTickets();
    // The level stays at 1 while its record is gone, so the payment cannot come from a stored
    // amount and has to be worked out from the event's data.
    save->FreeRewards().clear();
    manager->PassManager().CollectPassReward("Tickets1", false, 1);
    EXPECT_EQ(SaveManager::I->Game()->RewardTickets(), tickets + 5);
    EXPECT_EQ(manager->PassManager().GetAmountOnPassReward("Tickets1", 1, false), 5);
}

TEST_F(SeasonEventGame, TheGoldenPassGivesTenLevelsAndStartsTheActivitiesAfresh) {
    manager->AddTotal(70);
    ASSERT_TRUE(manager->ProgressActivity(SeasonEventDailyActivityType::Farm, 4));
    manager->BuyGolden();
    EXPECT_TRUE(manager->IsPremium());
    EXPECT_TRUE(manager->IsGolden());
    EXPECT_TRUE(save->ActivityProgress().empty());
    // 70 stars, plus 4 units of gathering at 2 stars each, plus ten levels of 100: 70 + 8 + 1000 =
    // 1078. Clearing the activities' progress does not take back the stars they have paid.
    EXPECT_EQ(manager->TotalAmount(), 1078);
    EXPECT_EQ(manager->CurrentLevel(), 10);
    EXPECT_EQ(Records(true).back().first, 10);
}

TEST_F(SeasonEventGame, ActivitiesPayUpToTheirDailyCap) {
    // Gathering pays 2 stars a unit up to 300 a day.
    EXPECT_TRUE(manager->ProgressActivity(SeasonEventDailyActivityType::Farm, 100));
    EXPECT_TRUE(manager->ProgressActivity(SeasonEventDailyActivityType::Farm, 0)) << "no amount counts as one";
    // 100 units pay 200 and the call with zero pays for one unit, 2 more.
    EXPECT_EQ(manager->TotalAmount(), 202);
    // Worth 200 stars, but only 300 - 202 = 98 fit under the cap. A call that is cut short still
    // succeeds; the next one, with no room left, returns false and adds nothing.
    EXPECT_TRUE(manager->ProgressActivity(SeasonEventDailyActivityType::Farm, 100));
    EXPECT_FALSE(manager->ProgressActivity(SeasonEventDailyActivityType::Farm, 1));
    EXPECT_EQ(manager->GetActivityProgress("seasonActivityFarm")->progress, 300);
    EXPECT_EQ(manager->TotalAmount(), 300);

    game.Advance(2);
    // The stored midnight is the one that ends the starting day, 2 March.
    EXPECT_EQ(save->MidnightEpoch(), DateTime(2026, 3, 3).ToUnixSeconds());
}

TEST_F(SeasonEventGame, TheShopChargesOnlyForWhatItGrants) {
    SeasonEventShopManager& shop = manager->ShopManager();
    manager->AddTotal(2000);
    const int tickets = SaveManager::I->Game()->RewardTickets();
    // The fourth purchase finds the stock empty and must change neither tickets nor coins: 3 * 10
    // tickets for 3 * 400 coins.
    for (int purchase = 0; purchase < 4; ++purchase) shop.BuyShopItem("Tickets10");
    EXPECT_EQ(SaveManager::I->Game()->RewardTickets(), tickets + 30) << "three in stock";
    EXPECT_EQ(shop.GetShopItemAmount("Tickets10"), 0);
    EXPECT_EQ(Coins(), 2000 - 3 * 400);

    shop.BuyShopItem("Token30");
    EXPECT_EQ(SaveManager::I->Resources()->GetResourceAmount(ResourceType::Token), 30);
    shop.BuyShopItem("Wood500");
    EXPECT_EQ(SaveManager::I->Resources()->GetResourceAmount(ResourceType::Wood), 500);
    // 2000 - 1200 leaves 800, and the tokens for 300 and the wood for 150 bring it to 350.
    EXPECT_EQ(Coins(), 2000 - 3 * 400 - 300 - 150);
}

TEST_F(SeasonEventGame, ABuffRunsAloneAndLengthensWhenBoughtAgain) {
    SeasonEventShopManager& shop = manager->ShopManager();
    manager->AddTotal(1000);
    // Read before the purchases, with no frame run in between, so the finish time can be compared
    // exactly.
    const std::int64_t now = GameManager::I->ServerEpochTime();
    const std::string damage = "Damage(25, 25)";
    shop.BuyShopItem(damage);
    shop.BuyShopItem(damage);
    EXPECT_EQ(save->BuffKey(), damage);
    // The second purchase adds its time to the end of the first, 600 seconds each, instead of
    // starting again from now.
    EXPECT_EQ(save->BuffEpochFinish(), now + 1200);
    const int coins = Coins();
    shop.BuyShopItem("SecondLife");
    EXPECT_EQ(save->BuffKey(), damage) << "another buff waits for the running one";
    // A refused purchase is not charged.
    EXPECT_EQ(Coins(), coins);
}

}  // namespace

namespace {

// After the change 2300 stars are worth 2300 / 200 = 11 levels, while the oldest open record is
// still level 20. The request for level 25 is redirected to 20, which is not reached either, and
// has to stop there: looking again would only find level 20 once more.
TEST_F(SeasonEventGame, ACardAheadRedirectsOnceEvenWhenTheOldestRecordLiesAboveTheLevel) {
    manager->AddTotal(2300);  // overlevel records for levels 20 to 23
    // A remote change of the currency per level brings the level down below those records.
    manager->CurrentEventData()->resourcesForLevel = 200;
    ASSERT_EQ(manager->CurrentLevel(), 11);
    const int tickets = SaveManager::I->Game()->RewardTickets();
    manager->PassManager().CollectPassReward("Tickets21", false, 25);
    EXPECT_EQ(SaveManager::I->Game()->RewardTickets(), tickets) << "nothing is granted for a level not reached";
    EXPECT_FALSE(manager->PassManager().PassRewardTaken(20, false, "Tickets21"));
}

TEST_F(SeasonEventGame, OnlyCandidatesThatBeginWithCharacterAreSkins) {
    using namespace SeasonRewardCandidates;
    EXPECT_EQ(SkinName("CharacterPhoenix"), "Phoenix");
    EXPECT_EQ(SkinName("PetEmber"), std::nullopt) << "a pet id is never cut";
    // The list is split at commas and the blank after one is dropped. The result is the whole
    // candidate, not the shortened name that SkinName gives.
    EXPECT_EQ(FirstUnownedSkin(Split("PetEmber, CharacterPhoenix")), "CharacterPhoenix");
    EXPECT_EQ(FirstUnownedPet(Split("CharacterPhoenix,PetEmber")), "PetEmber");
    const auto [shown, ownKind] = Available(SeasonEventRewardType::Skin, "PetEmber", false);
    EXPECT_EQ(shown, "PetEmber");
    EXPECT_FALSE(ownKind) << "a skin list with only a pet id left shows the pet as a fallback";
}

// The pass is owned and 5000 stars put the level far ahead, so the interval is the one thing left
// to hold the offer back. Without a special case for zero, a distance of no levels would count as
// reached at every level.
TEST(SeasonEventLimitedOffer, AnIntervalOfZeroNeverFallsDue) {
    const ConstructionGateSkipped gateSkipped;
    TestGame game{{.remote = R"({"mainMenuActive": 0, "seasonEventLimitedOfferEventLevelInterval": 0})",
                   .date = LaunchOptions::ParseDate(SPRING_DAY)}};
    ASSERT_TRUE(game.RunUntilStarted());
    const Ref<SeasonEventManager> manager = SeasonEventManager::I;
    manager->BuyPremium();
    manager->AddTotal(5000);
    EXPECT_FALSE(manager->LimitedOfferManager().ShouldShowPopUp());
    EXPECT_FALSE(manager->LimitedOfferManager().CanShowOffer());
}

TEST(SeasonEventLimitedOffer, DueEveryElevenLevelsCountedFromTheLastShowing) {
    const ConstructionGateSkipped gateSkipped;
    TestGame game{{.remote = R"({"mainMenuActive": 0})", .date = LaunchOptions::ParseDate(SPRING_DAY)}};
    ASSERT_TRUE(game.RunUntilStarted());
    const Ref<SeasonEventManager> manager = SeasonEventManager::I;
    SeasonEventLimitedOfferManager& offer = manager->LimitedOfferManager();
    GameSave& save = *SaveManager::I->Game();
    manager->AddTotal(1000);
    EXPECT_FALSE(offer.ShouldShowPopUp()) << "never without the premium pass";
    manager->BuyPremium();
    EXPECT_TRUE(offer.ShouldShowPopUp());
    // The marks are fixed at levels 10 and 21, eleven apart. The offer is due once a mark has been
    // passed since the last showing: shown at 13, it is not due at 20 but is due at 21, only eight
    // levels later.
    for (const auto& [shownAt, level, due] :
         {std::tuple{10, 20, false}, {10, 21, true}, {13, 20, false}, {13, 21, true}}) {
        save.SetEventLevelWhenSeasonEventLimitedOfferShown(shownAt);
        // AddTotal takes a difference, so the target total is reduced by the present one. The
        // third row goes back from 2100 to 2000 stars, an addition of -100 that lowers the level
        // to 20.
        manager->AddTotal(level * 100 - manager->TotalAmount());
        EXPECT_EQ(offer.ShouldShowPopUp(), due) << shownAt << " " << level;
    }
}

}  // namespace
