/*
 * Checks how home items are priced and shown, from the tier lookup up to whole item assets. A
 * requirement tier applies from a given count of items built, and the cache finds it. Resource
 * tiles and decorations take that count from the saved home, so building an item changes what the
 * next one costs. The item tests therefore run on a started saved game with two small assets
 * registered as text.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/content.h"
#include "home/items/dynamic_amount.h"
#include "home/items/home_decoration_data.h"
#include "home/items/home_resource_data.h"
#include "persistence/records/home_save.h"
#include "persistence/saved_game.h"

namespace {

// Only `items`, the count a tier starts from, matters to these tests; the resource lists stay
// empty.
std::vector<RequirementTier> TiersAt(std::initializer_list<int> items) {
    std::vector<RequirementTier> tiers;
    for (int from : items) tiers.emplace_back(from, from, std::vector<ResourceInfo>{});
    return tiers;
}

TEST(RequirementTierCache, AppliesTheTierWhoseCountHasBeenReachedWhateverTheOrderOfLookups) {
    const std::vector<RequirementTier> tiers = TiersAt({0, 3, 10});
    // One cache serves all the lookups, so a position remembered from an earlier count must not
    // spoil a later, lower one: 2 after 50 has to go back to the first tier.
    const RequirementTierCache cache;
    // Each pair is a count and the `items` of the tier that applies; the order moves the cache back and forth.
    for (const auto [count, tier] :
         {std::pair{0, 0}, {2, 0}, {3, 3}, {9, 3}, {10, 10}, {50, 10}, {2, 0}, {-1, 0}, {9, 3}, {3, 3}, {50, 10}}) {
        ASSERT_NE(cache.Get(tiers, count), nullptr) << count;
        EXPECT_EQ(cache.Get(tiers, count)->items, tier) << "count " << count;
    }
    // No tiers give null. A single tier applies even below its own start, as with count 0 against
    // 5, and the result points into the caller's list, so that list must outlive it.
    EXPECT_EQ(RequirementTierCache().Get({}, 4), nullptr);
    const std::vector<RequirementTier> one = TiersAt({5});
    EXPECT_EQ(RequirementTierCache().Get(one, 0), &one.front());
    EXPECT_EQ(RequirementTierCache().Get(one, 99), &one.front());
}

// Taking 3 from 5 and 2 leaves 2 and 0: the saved amount stops at zero while the current one still
// has something, so the whole is not yet empty.
TEST(DynamicAmount, RemovingTakesFromBothAmountsAndNeverBelowNothing) {
    DynamicAmount amount(5, 2);
    amount.Remove(3);
    EXPECT_EQ(amount.Current(), 2);
    EXPECT_EQ(amount.Saved(), 0);
    EXPECT_FALSE(amount.Empty());
    amount.Remove(10);
    EXPECT_TRUE(amount.Empty());
}

// The saved home counts these items as "Oak" and "Statue", the file names in their addresses, so
// renaming an asset here means renaming it in the tests too.
class HomeItems : public SavedGame {
protected:
    HomeItems() {
        Start();
        Content::AddText("tests/home_items", R"(
address: Tests/Oak.asset
asset: HomeResourceData
title: ""
tiers:
  - {resourceTemplateAddress: A, resourceData: null, prestigeAmount: 5, sprite: glyphs/leaf,
     requirementTiers: [{items: 0, requiredTickets: 0, requirements: [[Wood, 10]]}],
     upgradeRequirements: [{tickets: 0, resources: [[Wood, 1]]}, {tickets: 0, resources: [[Wood, 2]]}, {tickets: 0, resources: [[Wood, 3]]}]}
  - {resourceTemplateAddress: B, resourceData: null, prestigeAmount: 9, sprite: glyphs/leaf,
     requirementTiers: [{items: 0, requiredTickets: 4, requirements: [[Wood, 40]]}, {items: 2, requiredTickets: 0, requirements: [[Wood, 80]]}],
     upgradeRequirements: [{tickets: 0, resources: [[Wood, 4]]}, {tickets: 0, resources: [[Wood, 5]]}, {tickets: 0, resources: [[Wood, 6]]}]}
---
address: Tests/Statue.asset
asset: HomeDecorationData
title: ""
sprite: glyphs/leaf
requirementTiers: [{items: 0, requiredTickets: 0, requirements: [[Wood, 10]]}, {items: 2, requiredTickets: 5, requirements: []}]
decorationLevels: [{level: 0, variantAddresses: [A]}, {level: 5, variantAddresses: [B, C, D]}, {level: 10, variantAddresses: [E]}]
)");
    }
};

TEST_F(HomeItems, TheNextStepOfAResourceTileIsAnInTierStepThenTheNextTiersBuildPrice) {
    const auto oak = Assets::Find<HomeResourceData>("Tests/Oak.asset");
    ASSERT_TRUE(oak);
    // An empty `wood` means that the step has no price at all.
    struct Case {
        int tier, upgrade;
        std::optional<int> wood;
        bool tierUpgrade, maxedOut;
    };
    // Each tier has three upgrades. Tier 0 with two bought asks for the third, 3 wood; with three
    // bought it asks for the build price of tier 1, 40 wood. The last tier with all three bought
    // is maxed out, while a tier past the end has no price but does not count as maxed out.
    for (const Case& step : {Case{0, 2, 3, false, false}, Case{0, 3, 40, true, false}, Case{1, 0, 4, false, false},
                             Case{1, 3, std::nullopt, false, true}, Case{2, 0, std::nullopt, false, false}}) {
        const ResourceStep next = oak->GetRequirements(step.tier, step.upgrade);
        const std::optional<int> wood =
            next.price ? std::optional(next.price->requirements.at(0).amount) : std::nullopt;
        EXPECT_EQ(wood, step.wood) << step.tier << " " << step.upgrade;
        EXPECT_EQ(next.tierUpgrade, step.tierUpgrade) << step.tier << " " << step.upgrade;
        EXPECT_EQ(next.maxedOut, step.maxedOut) << step.tier << " " << step.upgrade;
    }
    // The next tier's price follows how many of the item stand.
    hub->Home()->AddBuiltHomeShopItem("Oak");
    // Two oaks reach the second price of tier 1, which starts at 2 items and asks 80 wood in place
    // of 40.
    hub->Home()->AddBuiltHomeShopItem("Oak");
    EXPECT_EQ(oak->GetRequirements(0, 3).price->requirements.at(0).amount, 80);
    EXPECT_EQ(oak->PrestigeAmount(), 5);
    EXPECT_FALSE(oak->SupportDeranking());
}

TEST_F(HomeItems, ADecorationCostsByHowManyStandAndItsRefundIsThePriceOfTheLastOne) {
    const auto statue = Assets::Find<HomeDecorationData>("Tests/Statue.asset");
    ASSERT_TRUE(statue);
    // With nothing built there is no last one to refund, and the first tier is given, not null.
    EXPECT_EQ(statue->PreviousRequirementTier()->requirements.at(0).amount, 10);
    hub->Home()->AddBuiltHomeShopItem("Statue");
    hub->Home()->AddBuiltHomeShopItem("Statue");
    EXPECT_EQ(statue->GetRequirementTier()->requiredTickets, 5);
    // The second statue was bought while one stood, so its price is still that of the first tier,
    // although the next one costs 5 tickets.
    EXPECT_EQ(statue->PreviousRequirementTier()->requirements.at(0).amount, 10);
    EXPECT_TRUE(statue->SupportDeranking());
}

TEST_F(HomeItems, ADecorationShowsTheLookOfItsLevelOrTheHighestBelowAndItsVariantsWrapRound) {
    const auto statue = Assets::Find<HomeDecorationData>("Tests/Statue.asset");
    ASSERT_TRUE(statue);
    EXPECT_EQ(statue->GetClosestDecorationLevel(7)->level, 5);
    EXPECT_EQ(statue->GetClosestDecorationLevel(10)->level, 10);
    EXPECT_EQ(statue->GetClosestDecorationLevel(0)->level, 0);
    // Level 7 falls back to level 5, whose three variants are B, C and D; index 5 wraps to 5 % 3 =
    // 2, which is D.
    EXPECT_EQ(statue->GetClosestDecorationLevel(7)->GetTemplateAddress("Decorations", 5), "Decorations/D");
}

}  // namespace
