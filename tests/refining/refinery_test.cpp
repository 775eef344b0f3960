/*
 * Checks refining at three levels: the tables and upgrade steps that give a tier its cost,
 * products and duration, the arithmetic on held resources, and a refinery running in a scene. In
 * the scene tests a refine takes its resources from the save at once, then either pays directly or
 * joins a saved queue that pays out as simulated time advances. Tests and refinery share their
 * state through SaveManager, so a test sets the holdings it counts first. Tests that edit
 * durations, tiers or the queue flag run Setup again before they refine or read a duration.
 */
#include "refining/refineries/refinery.h"

#include <limits>

#include <gmock/gmock.h>

#include "engine/core/date_time.h"
#include "engine/data/json.h"
#include "persistence/records/game_save.h"
#include "persistence/records/level_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "refining/refineries/refinery_ads.h"
#include "refining/refineries/refinery_core.h"
#include "refining/refineries/refinery_data.h"
#include "refining/refineries/refinery_stock.h"
#include "refining/refineries/refinery_tier_data.h"
#include "refining/upgrades/refinery_upgrade_data.h"
#include "shell/publisher/remotes.h"
#include "support/game/world_game.h"

namespace {

using Qivra::Data::ConversionRateUpgrade;
using Qivra::Data::RefineryUpgradeData;

// Must equal the elementIndex in the YAML below, because the tests find the refinery's saved queue
// by this number.
constexpr int INDEX = 900;

/// A refinery without a site or a label, paced by its clock, that turns two logs into a plank.
constexpr std::string_view REFINERY = R"(
name: TestRefinery
Refinery:
  elementIndex: 900
  refineryData: RefineryData/RefineryDataWood.asset
  independentSequence: true
  connectedConstruction: null
  interactable: pad
  interactionInactiveCollider: pad/inner
  interactionActiveCollider: pad/outer
children:
  - name: pad
    layer: Interactable
    children:
      - {name: inner, SphereCollider: {radius: 1, isTrigger: true}}
      - {name: outer, SphereCollider: {radius: 1.5, isTrigger: true}}
)";

int Held(ResourceType type) {
    return SaveManager::I->Resources()->GetResourceAmount(type);
}

// Reaches an absolute amount through a call that only adds, so the difference may be negative:
// with 35 held and 3 wanted it adds -32.
void Hold(ResourceType type, int amount) {
    SaveManager::I->Resources()->AddResource(type, amount - Held(type), {});
}

Products Product(std::string key, int amount) {
    return {{ProductInfo{std::move(key), amount}}};
}

class RefineryTest : public WorldGame {
protected:
    Ref<Refinery> PlaceRefinery() { return Place<Refinery>(REFINERY, {0, 0, 14}); }
    static LevelSave& Save() { return *SaveManager::I->CurrentLevel(); }
    // Looks the record up by INDEX at each call, so a test reads the saved queue as the refinery
    // last left it.
    static const Shared<LevelSave::RefinerySaveData> Queue() { return Save().GetRefinerySaveData(INDEX); }
    /// Queues products as if they had been refined so many seconds ago.
    static void QueueSince(int amount, double secondsAgo) {
        // The time is written after the enqueue, so it replaces whatever the enqueue stored there.
        // It counts in ticks: 15 seconds ago is 15 * TICKS_PER_SECOND below now.
        Save().EnqueueRefineryProducts(INDEX, 0, amount);
        Queue()->previousRefinedTime =
            DateTime::Now().Ticks() - static_cast<std::int64_t>(secondsAgo * TimeSpan::TICKS_PER_SECOND);
    }
};

TEST_F(RefineryTest, RemoteTiersEndEachOptionalTableAtItsFirstGap) {
    RefineryData data;
    data.key = "Test";
    RefineryTierData first{"ProductDataResourcePlank",      2,    {{"Wood", 3}, {"Stone", 1}},
                           {"ProductDataResourcePlank", 4}, 0.8f, 30};
    // This tier has no ad products, no ad multiplier and no duration. Those tables end here, so
    // the third tier's values are left out instead of sliding into index 1, where they would be
    // read as this tier's.
    RefineryTierData second{"ProductDataResourceBrick", 1, {{"Rock", 2}}, {}, 0, 0, true, 639};
    RefineryTierData third{"ProductDataResourceSteel", 1, {{"Rock", 9}}, {"ProductDataResourceSteel", 1}, 0.5f, 60};
    data.ParseRemoteTiers({first, second, third});
    ASSERT_EQ(game.TakeErrors().size(), 1u);  // "Stone" is no resource

    const RefineryTiers& tiers = data.GetRefineryTiers();
    EXPECT_EQ(tiers.productTiers.size(), 3u);
    EXPECT_EQ(tiers.productTiersForAd.size(), 1u);
    // Tier 1 lies past the end of both ad tables, so entry 0 answers with its 4 planks and 0.8.
    // The duration of tier 2 below falls back to the 30 of the first tier in the same way.
    EXPECT_EQ(data.GetProductsForAd(1).front().amount, 4);
    EXPECT_FLOAT_EQ(data.GetMissingResourceMultiplierForAd(1), 0.8f);
    EXPECT_EQ(tiers.refineDurations, std::vector{30});
    EXPECT_EQ(data.GetRefineDuration(2), 30);
    ASSERT_EQ(data.Cost(0).size(), 1u);
    EXPECT_EQ(data.Cost(0).front().amount, 3);
    EXPECT_TRUE(tiers.requirementTiers[1].availableIfConstructionCompleted);
    EXPECT_EQ(tiers.requirementTiers[1].constructionIndex, 639);

    // A tier outside a table reads its nearest entry, below it too.
    EXPECT_EQ(data.GetProducts(-1).front().productKey, "ProductDataResourcePlank");
    EXPECT_EQ(data.GetProducts(7).front().productKey, "ProductDataResourceSteel");
    // Empty tables have no nearest entry to fall back on: the lists come back empty and the
    // multiplier is 0.5.
    RefineryData empty;
    EXPECT_TRUE(empty.GetProducts(0).empty());
    EXPECT_TRUE(empty.GetRequirements(-1).empty());
    EXPECT_FLOAT_EQ(empty.GetMissingResourceMultiplierForAd(0), 0.5f);
}

TEST_F(RefineryTest, DurationsApplyVipPrestigeAndUpgradeStepsFromTheBase) {
    const auto upgrades = MakeShared<RefineryUpgradeData>();
    upgrades->timeUpgradesJSON = R"({"ptu": [{"ur": [{"k": "Wood", "c": 10}], "tr": 1, "dp": 0.1},
                                             {"ur": [{"k": "Plank", "c": 5}], "tr": 0, "dp": 0.1}]})";
    upgrades->ParseTimeUpgradesJSON();
    ASSERT_EQ(upgrades->ProductionTimeUpgrades().size(), 2u);
    EXPECT_TRUE(upgrades->timeUpgradesJSON.empty());
    EXPECT_EQ(upgrades->ProductionTimeUpgrades()[0].upgradeRequirements.ticketRequirement, 1);

    RefineryData data;
    data.refineryType = RefineryType::Wood;
    data.refiningDuration = 10;
    data.upgradeData = upgrades;
    data.Setup();
    SaveManager::I->Game()->SetVipActivated(true);
    SaveManager::I->Prestige()->SetRefinerySpeedUpgrade(10);
    data.ApplySpeedModifiers();
    // VIP and the prestige upgrade together bring the base of 10 down to 4.5. Each dp of 0.1 then
    // takes a tenth off what is left: 4.5 * 0.9 * 0.9 = 3.645.
    EXPECT_FLOAT_EQ(data.RefiningDuration(), 4.5f);
    EXPECT_FLOAT_EQ(data.GetUpgradeDuration(2), 3.645f);
    EXPECT_FLOAT_EQ(data.GetUpgradeDuration(9), 3.645f);  // there are only two steps
    // Setting the same step twice must not compound. Both calls start from 4.5, so the result is
    // 4.5 * 0.9 = 4.05 and not 3.645.
    data.SetUpgradedDuration(1);
    data.SetUpgradedDuration(1);
    EXPECT_FLOAT_EQ(data.RefiningDuration(), 4.05f);
    // Away from the home planet the whole-second duration is the tier's own.
    EXPECT_EQ(data.GetRefineDuration(0), 10);

    // Blank text must not wipe the steps already parsed. It is also left in place, whereas the
    // successful parse above emptied the text.
    upgrades->timeUpgradesJSON = "   ";
    upgrades->ParseTimeUpgradesJSON();
    EXPECT_EQ(upgrades->ProductionTimeUpgrades().size(), 2u);
    EXPECT_EQ(upgrades->timeUpgradesJSON, "   ");
}

TEST_F(RefineryTest, ConversionStepsNeedTheirProductionTier) {
    const auto upgrades = MakeShared<RefineryUpgradeData>();
    EXPECT_FALSE(upgrades->FindNextConversionUpgrade(RefineryType::Wood));
    upgrades->conversionUpgradesJSON = R"({"crr": [
        {"rt": 0, "ur": [], "tr": 0, "pr": [{"k": "Wood", "c": 2}], "pa": 1},
        {"rt": 0, "ur": [{"k": "Plank", "c": 30}], "tr": 5, "pr": [{"k": "Wood", "c": 3}], "pa": 2},
        {"rt": 1, "ur": [{"k": "Plank", "c": 90}], "tr": 10, "pr": [{"k": "Wood", "c": 4}], "pa": 3}]})";
    upgrades->ParseConversionRateUpgradesJSON();
    ASSERT_EQ(upgrades->ConversionRateUpgrades().size(), 3u);

    const auto record = SaveManager::I->Game()->GetRefineryUpgrade(RefineryType::Wood);
    // The next step is the saved level plus one, held within the indices 0 to 2, so -3 gives the
    // first step and 5 stays at the last. The pa values run 1, 2, 3, which makes productAmount the
    // index plus one.
    for (const auto& [level, next] : {std::pair(-3, 0), {0, 1}, {1, 2}, {2, 2}, {5, 2}}) {
        record->tierUpgradeLevel = level;
        EXPECT_EQ(upgrades->FindNextConversionUpgrade(RefineryType::Wood)->productAmount, next + 1) << level;
    }

    RefineryData data;
    data.refineryType = RefineryType::Wood;
    data.productTiers = {Product("ProductDataResourcePlank", 1)};
    ResourceCollections tier;
    tier.resourceCollections.emplace_back().resources = {{ResourceType::Wood, 2}};
    data.requirementTiers = {tier};
    data.upgradeData = upgrades;
    data.Setup();
    data.SetConversionData(0, 2);  // step 2 would need production tier 1
    // Step 1 applies in place of the refused step 2: 3 wood for 2 products. The step changes the
    // product's amount but keeps the key that the tier set.
    EXPECT_EQ(data.Cost(0).front().amount, 3);
    EXPECT_EQ(data.GetProducts(0).front().amount, 2);
    EXPECT_EQ(data.GetProducts(0).front().productKey, "ProductDataResourcePlank");

    // The saved upgrades: two steps into production tier 1 apply eight time steps and the tier's bonus.
    upgrades->timeUpgradesJSON = R"({"ptu": [)" + std::string(R"({"ur": [], "tr": 0, "dp": 0.5},)") +
                                 std::string(R"({"ur": [], "tr": 0, "dp": 0.5}]})");
    upgrades->ParseTimeUpgradesJSON();
    // The record is the saved one, so UpdateRefineryData sees these writes. Only two of the eight
    // time steps exist, and the duration is halved twice: 8 * 0.5 * 0.5 = 2. With production tier
    // 1 saved, conversion step 2 is allowed as well, and its cost of 4 wood replaces the 3 from
    // above.
    record->progress = 2;
    record->tier = 1;
    record->tierUpgradeLevel = 2;
    data.refiningDuration = 8;
    data.Setup();
    data.UpdateRefineryData();
    EXPECT_FLOAT_EQ(data.RefiningDuration(), 2);
    EXPECT_EQ(data.Cost(0).front().amount, 4);
}

TEST_F(RefineryTest, EveryKindWithAnAdvertisementNamesItsPlacement) {
    RefineryData data;
    data.refineryType = RefineryType::Milk;
    EXPECT_EQ(data.GetRefineryAdsPlacement(), "ad_rewarded_resources_cow_refinery");
    data.refineryType = RefineryType::TailorHelmet;
    EXPECT_EQ(data.GetRefineryAdsPlacement(), "ad_rewarded_resources_tailor");
    data.refineryType = RefineryType::Geode;
    // A kind without an advertisement answers with an empty placement and logs one error, which is
    // collected here.
    EXPECT_EQ(data.GetRefineryAdsPlacement(), "");
    EXPECT_EQ(game.TakeErrors().size(), 1u);
}

TEST_F(RefineryTest, TheStockBoundsTheCountAndPicksTheReward) {
    using Cost = std::vector<ResourceInfo>;
    struct Case {
        int wood, rock;
        Cost cost;
        int maximum;
    };
    // Each requirement allows held / required whole refines and the smallest result wins: 35 / 10
    // = 3 and 12 / 5 = 2 give 2. One requirement that is not met, such as 4 of 5 rock, brings the
    // count to 0.
    const Case cases[] = {
        {35, 12, {{ResourceType::Wood, 10}, {ResourceType::Rock, 5}}, 2},
        {35, 4, {{ResourceType::Wood, 10}, {ResourceType::Rock, 5}}, 0},
        {35, 4, {{ResourceType::Wood, 10}, {ResourceType::Rock, 0}}, 3},  // a requirement of nothing sets no bound
        {35, 4, {}, std::numeric_limits<int>::max()},                     // a tier without requirements
        {std::numeric_limits<int>::max(), 0, {{ResourceType::Wood, 1}}, std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        Hold(ResourceType::Wood, c.wood);
        Hold(ResourceType::Rock, c.rock);
        EXPECT_EQ(RefineryStock::MaxCount(c.cost), c.maximum) << c.wood << " " << c.rock;
    }

    // The count is a rounded share of the maximum: 0.9 * 11 = 9.9 gives 10, where cutting off
    // would give 9. A value of zero or less gives 1, even for a maximum of 0. The rows with the
    // largest int guard the way back from float, since the nearest float is 2147483648, one more
    // than an int can hold.
    for (const auto& [value, maximum, count] :
         {std::tuple(0.5f, 4, 2),
          {1.0f, 4, 4},
          {0.0f, 4, 1},
          {1.0f, 0, 0},
          {0.0f, 0, 1},
          {-2.0f, 4, 1},
          {0.9f, 11, 10},
          {1.0f, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
          {0.0f, std::numeric_limits<int>::max(), 1}}) {
        EXPECT_EQ(RefineryStock::CountAt(value, maximum), count) << value << " " << maximum;
    }

    // Shortfalls of 7, 9 and 9: of the equal ones the later.
    Hold(ResourceType::Wood, 3);
    Hold(ResourceType::Rock, 1);
    Hold(ResourceType::Plank, 0);
    const Cost cost{{ResourceType::Wood, 10}, {ResourceType::Rock, 10}, {ResourceType::Plank, 9}};
    EXPECT_EQ(RefineryStock::MostMissing(cost)->resourceType, ResourceType::Plank);
    EXPECT_EQ(RefineryStock::SmartReward(cost, 0.5f)->productKey, "ProductDataResourcePlank");
    EXPECT_EQ(RefineryStock::SmartReward(cost, 0.5f)->amount, 4);  // 4.5 to the even 4
    // No planks are held at this point, so the required amount is the whole shortfall.
    const auto reward = [](int required, float multiplier) {
        return RefineryStock::SmartReward(Cost{{ResourceType::Plank, required}}, multiplier)->amount;
    };
    // 3 * 0.5 = 1.5 goes to the even 2. The other two, 0.5 and 0.3, would both round to 0, but a
    // reward is never less than 1.
    EXPECT_EQ(reward(3, 0.5f), 2);
    EXPECT_EQ(reward(1, 0.5f), 1);
    EXPECT_EQ(reward(3, 0.1f), 1);
    EXPECT_FALSE(RefineryStock::SmartReward(Cost{}, 0.5f));
}

TEST_F(RefineryTest, RefinesJoinTheOneQueueEntryAtItsFirstTierAndPayOnePerDuration) {
    const Ref<Refinery> refinery = PlaceRefinery();
    ASSERT_TRUE(game.RunUntil([&] { return refinery->Active(); }, 2));
    Hold(ResourceType::Wood, 10);
    Hold(ResourceType::Plank, 0);
    // Three refines at 2 wood each take 6 of the 10 at once, before anything has been refined.
    refinery->Core()->Refine(player, refinery->Data()->Cost(0), 3);
    EXPECT_EQ(Held(ResourceType::Wood), 4);
    // The second refine is made while tier 1 is selected, yet it joins the entry already waiting,
    // and that entry keeps tier 0. The amounts add up to 3 + 2 = 5.
    SaveManager::I->Game()->SetRefineryTier(RefineryType::Wood, 1);
    refinery->Core()->Refine(player, refinery->Data()->Cost(0), 2);
    SaveManager::I->Game()->SetRefineryTier(RefineryType::Wood, 0);
    ASSERT_EQ(Queue()->productQueue.size(), 1u);
    EXPECT_EQ(Queue()->productQueue.front().tier, 0);
    EXPECT_EQ(Queue()->productQueue.front().amount, 5);
    EXPECT_EQ(refinery->Core()->AmountQueued(), 5);
    EXPECT_TRUE(refinery->Core()->RefineryActive());

    // Two seconds for each of the five products, and 1.5 more for the logs to land and start the
    // queue.
    game.Advance(2 * 5 + 1.5);
    EXPECT_EQ(Held(ResourceType::Plank), 5);
    EXPECT_EQ(refinery->Core()->AmountQueued(), 0);
    EXPECT_FALSE(refinery->Core()->RefineryActive());
    EXPECT_TRUE(Queue()->productQueue.empty());
}

TEST_F(RefineryTest, CatchesUpOnWhatWasFinishedAwayAndDropsThePartMadeOne) {
    const Ref<Refinery> refinery = PlaceRefinery();
    ASSERT_TRUE(game.RunUntil([&] { return refinery->Active(); }, 2));
    Asset<RefineryData> data = refinery->Data();
    // The field alone is not what the refinery runs on: Setup and ApplySpeedModifiers have to
    // derive the working duration from it again.
    data->refiningDuration = 20;
    data->Setup();
    data->ApplySpeedModifiers();
    Hold(ResourceType::Plank, 0);

    // 15 of the 20 seconds finish nothing. The stored time has to stay untouched, because moving
    // it to now would throw away the 15 seconds already waited.
    QueueSince(5, 15);
    const std::int64_t saved = Queue()->previousRefinedTime;
    refinery->CollectIdleProducts();
    game.Advance(0.1);
    EXPECT_EQ(Held(ResourceType::Plank), 0);
    EXPECT_EQ(Queue()->previousRefinedTime, saved);  // nothing paid, so the wait goes on

    // The running sequence is ended first, so that the next collection starts afresh as on a
    // return to the refinery. 15 + 80 = 95 seconds at 20 each finish 4 products. The 15 seconds
    // left over are lost, because the stored time becomes now.
    refinery->Core()->EndRefiningSequence();
    Queue()->previousRefinedTime -= 80 * TimeSpan::TICKS_PER_SECOND;
    refinery->CollectIdleProducts();
    game.Advance(0.1);
    EXPECT_EQ(Held(ResourceType::Plank), 4);
    EXPECT_EQ(Queue()->productQueue.front().amount, 1);
    EXPECT_EQ(refinery->Core()->AmountQueued(), 1);
    EXPECT_GE(Queue()->previousRefinedTime, saved + 15 * TimeSpan::TICKS_PER_SECOND);  // now

    // A time of nothing, or a duration of nothing, finishes the whole queue without overflowing.
    refinery->Core()->EndRefiningSequence();
    // One product is still queued, so 1 + 6 = 7 are paid on top of the 4 held, which makes 11.
    Save().EnqueueRefineryProducts(INDEX, 0, 6);
    Queue()->previousRefinedTime = 0;
    refinery->CollectIdleProducts();
    game.Advance(0.1);
    EXPECT_EQ(Held(ResourceType::Plank), 11);
    // No time has passed here, so only the duration of zero can finish these three: 11 + 3 = 14. A
    // plain division of elapsed time by duration would be 0 / 0.
    QueueSince(3, 0);
    data->refiningDuration = 0;
    data->Setup();
    data->ApplySpeedModifiers();
    refinery->CollectIdleProducts();
    game.Advance(0.1);
    EXPECT_EQ(Held(ResourceType::Plank), 14);
    EXPECT_TRUE(Queue()->productQueue.empty());
}

TEST_F(RefineryTest, WithoutAQueueOrRequirementsARefinePaysAtOnceAndEnds) {
    const Ref<Refinery> refinery = PlaceRefinery();
    ASSERT_TRUE(game.RunUntil([&] { return refinery->Active(); }, 2));
    refinery->Data()->refiningQueue = false;
    refinery->Data()->Setup();
    Hold(ResourceType::Plank, 0);
    // No pickups fly for a refine that takes nothing, so it starts at once.
    refinery->Core()->Refine(player, {}, 2);
    game.Advance(0.1);
    EXPECT_EQ(Held(ResourceType::Plank), 2);
    EXPECT_FALSE(refinery->Core()->RefineryActive());
    EXPECT_TRUE(Queue()->productQueue.empty());

    // What is taken is paid in the same moment, so that a quit while the logs fly loses nothing.
    Hold(ResourceType::Wood, 25);
    refinery->Core()->Refine(player, {{ResourceType::Wood, 25}}, 1);
    EXPECT_EQ(Held(ResourceType::Wood), 0);
    EXPECT_EQ(Held(ResourceType::Plank), 3);
    // The refinery stays active while the logs fly. Their landing only ends the refine and must
    // not pay a second time, so the count is still 3 two seconds later.
    EXPECT_TRUE(refinery->Core()->RefineryActive());
    game.Advance(2);
    EXPECT_EQ(Held(ResourceType::Plank), 3);
    EXPECT_FALSE(refinery->Core()->RefineryActive());
}

TEST_F(RefineryTest, TheLargestCountOfATierThatAsksForNothingPaysAndQueuesTheLargestAmount) {
    constexpr int LARGEST = std::numeric_limits<int>::max();
    const Ref<Refinery> refinery = PlaceRefinery();
    ASSERT_TRUE(game.RunUntil([&] { return refinery->Active(); }, 2));
    refinery->Data()->refiningQueue = false;
    refinery->Data()->productTiers = {Product("ProductDataResourcePlank", 3)};
    refinery->Data()->Setup();
    Hold(ResourceType::Plank, 0);
    // MaxCount of an empty cost is the largest int, and three planks for each of those refines
    // would overflow. The amount paid has to stop at the largest int instead.
    refinery->Core()->Refine(player, {}, RefineryStock::MaxCount({}));
    game.Advance(0.1);
    EXPECT_EQ(Held(ResourceType::Plank), LARGEST);

    refinery->Data()->refiningQueue = true;
    refinery->Data()->Setup();
    // One product is queued first so that adding the largest int would go past the range. The sum
    // has to stop there in the refinery's own count and in the saved entry alike.
    refinery->Core()->Refine(player, {}, 1);
    refinery->Core()->Refine(player, {}, LARGEST);
    EXPECT_EQ(refinery->Core()->AmountQueued(), LARGEST);
    EXPECT_EQ(Queue()->productQueue.front().amount, LARGEST);
}

TEST_F(RefineryTest, AQueuedRefineWhosePickupsCannotLoadStartsAtOnce) {
    const Ref<Refinery> refinery = PlaceRefinery();
    ASSERT_TRUE(game.RunUntil([&] { return refinery->Active(); }, 2));
    Hold(ResourceType::Plank, 0);
    // No pickup flies for a kind without a record, so nothing lands to start the queue: the start runs at once.
    Hold(ResourceType::Relic, 4);
    // Two refines at 2 relics each use up all 4. The cost is taken even though no pickup can be
    // shown for it.
    refinery->Core()->Refine(player, {{ResourceType::Relic, 2}}, 2);
    EXPECT_EQ(Held(ResourceType::Relic), 0);
    EXPECT_EQ(refinery->Core()->AmountQueued(), 2);
    game.Advance(2 * 2 + 1.5);
    EXPECT_EQ(Held(ResourceType::Plank), 2);
    EXPECT_FALSE(refinery->Core()->RefineryActive());
    EXPECT_TRUE(Queue()->productQueue.empty());
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("ResourceDataRelic")));
}

TEST_F(RefineryTest, AGatedTierWaitsForItsSiteAndAProductionTierSetsTheBonus) {
    std::string yaml(REFINERY);
    // 16 is the length of RefineryDataWood, so the swap changes the asset's name and leaves the
    // folder in front of it and the extension alone.
    yaml.replace(yaml.find("RefineryDataWood"), 16, "RefineryDataPickaxe");
    const Ref<Refinery> refinery = Place<Refinery>(yaml, {0, 0, 14});
    ASSERT_TRUE(game.RunUntil([&] { return refinery->Active(); }, 2));
    // Tier 3 of the pickaxe forge waits for the site 639; a site that the save does not know yet does not hold it.
    SaveManager::I->Game()->SetRefineryTier(RefineryType::Pickaxe, 3);
    EXPECT_TRUE(refinery->TierAvailable());
    // Looking the site up creates its record, not yet completed, and that alone is enough to close
    // the tier.
    const auto site = Save().GetConstructionSaveData(639);
    EXPECT_FALSE(refinery->TierAvailable());
    site->completed = true;
    EXPECT_TRUE(refinery->TierAvailable());
    // Tier 2 does not depend on the site, so it stays available although 639 is unfinished again.
    SaveManager::I->Game()->SetRefineryTier(RefineryType::Pickaxe, 2);
    site->completed = false;
    EXPECT_TRUE(refinery->TierAvailable());

    const auto upgrades = MakeShared<RefineryUpgradeData>();
    upgrades->conversionUpgradesJSON =
        R"({"crr": [{"rt": 0, "ur": [], "tr": 0, "pr": [{"k": "Wood", "c": 2}], "pa": 1}]})";
    upgrades->ParseConversionRateUpgradesJSON();
    RefineryData data;
    data.refineryType = RefineryType::Rock;
    data.upgradeData = upgrades;
    ASSERT_FALSE(Json::Overwrite(*upgrades, R"({"bonusPerTier": 25})"));
    SaveManager::I->Game()->GetRefineryUpgrade(RefineryType::Rock)->tier = 1;
    data.Setup();
    data.UpdateRefineryData();
    EXPECT_EQ(data.BonusProductPercentAmount(), 25);
}

TEST_F(RefineryTest, TheSecondVideoStartsTheCooldownAndBothAreSaved) {
    GameSave& save = *SaveManager::I->Game();
    save.SetRefineryAdsWatched(0);
    save.SetRefineryAdCooldownEndTime(0);
    EXPECT_EQ(RefineryAds::RemainingCooldown(), 0);
    save.CloudUpdate();
    // The first video is only counted. The second answers true and puts the end of the cooldown
    // 300 seconds ahead; the tolerance of 1 allows for a second that ticks over between the two
    // calls.
    EXPECT_FALSE(RefineryAds::CountWatched());
    EXPECT_TRUE(save.CloudUpdateEnqueued());
    EXPECT_EQ(RefineryAds::RemainingCooldown(), 0);
    EXPECT_TRUE(RefineryAds::CountWatched());
    EXPECT_NEAR(RefineryAds::RemainingCooldown(), 300, 1);
    EXPECT_EQ(save.RefineryAdsWatched(), 2);
    EXPECT_TRUE(RefineryAds::CountWatched());  // every further one within the window starts it again
}

}  // namespace
