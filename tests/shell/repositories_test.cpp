/*
 * Checks how authored records become game entities once remote tables are laid over them, and what
 * is logged when a table or record cannot be used. Most tests call Start with remote JSON, then
 * ask a repository through Get, which steps the scene so that the callback can answer; the boost,
 * id and table reading tests skip Start and call the code directly. Logged errors gather in the
 * scene until TakeErrors hands them over and clears them, so each check sees only what was logged
 * since the one before.
 */
#include <unordered_set>

#include "shell/repositories/armor_repository.h"
#include "shell/repositories/challenge_repository.h"
#include "shell/repositories/entity_id.h"
#include "shell/repositories/pause_screen_repositories.h"
#include "shell/repositories/pawn_loot_repository.h"
#include "shell/repositories/pawn_repository.h"
#include "shell/repositories/refinery_repository.h"
#include "shell/repositories/remote_table.h"
#include "shell/repositories/resource_repository.h"
#include "shell/repositories/shop_repositories.h"
#include "shell/repositories/tool_repository.h"
#include "shell/repositories/trader_repository.h"
#include "shell_fixture.h"

namespace {

using namespace Data::Repositories;
using ChallengesRepository::ChallengeEntity;

class RepositoriesTest : public ShellTest {
protected:
    // The texts are registered before Start runs. Some of them name test/recordA, which only
    // Start's own content adds, so those records can be loaded only after Start. The file name in
    // an address is what the tests ask for: Get with "Club" leads to Tools/Club.asset, while the
    // module asked for as "VIP" is stored as ShopModuleVIP.
    RepositoriesTest() {
        Content::AddText("test/records", R"(
address: Tools/Club.asset
asset: ToolData
attributeModifiers: [{type: Damage, valueRange: 1}, {type: AttackRange, valueRange: 2}, {type: Damage, valueRange: 3}]
---
address: Armors/Cap.asset
asset: ArmorData
attributeModifiers: [{type: Health, valueRange: 1}]
---
address: Pawns/TestOgre.asset
asset: PawnData
pawnName: Ogre
isBoss: true
healthRegenerationRate: 4
baseAttributes: {health: [8, 12], knockbackUp: 2}
---
address: Traders/Stall.asset
asset: TraderRecord
maxTradeCapacity: 100
---
address: ChallengeRecords/Race.asset
asset: ChallengeRecord
difficulty: 3
levels: [A]
---
address: IAP Shop/ShopModules/ShopModuleVIP.asset
asset: ShopModuleRecord
type: VIP
levelRecord: test/recordA
---
address: IAP Shop/ShopCategories/Deals.asset
asset: ShopCategoryRecord
levelRecord: test/recordA
categorySpriteReference: glyphs/shop
shopModules: [VIP]
---
address: PauseScreen/Categories/Feats.asset
asset: PauseScreenCategoryRecord
available: true
iconSpriteReference: glyphs/trophy
moduleTypes: [Achievements]
)");
    }

    // The tests use this only after Start, which builds and initialises the AssetManager.
    static RepositoryCollection& All() { return AssetManager::Repositories(); }
};

// Writes each modifier as its type and the upper end of its range, in list order and with a space
// after each, so one string comparison covers content and order. The lower end does not show: a
// range of 3 to 50 would read the same as a plain 50.
template <class Entity>
std::string Modifiers(const Shared<Entity>& entity) {
    std::string text;
    for (const auto& modifier : entity->attributeModifiers)
        text += Format("{0}{1} ", modifier.type, modifier.valueRange.max);
    return text;
}

// An empty table in any of its forms is no error. Text that does not parse, or a record where a
// list belongs, costs one line. In the seventh case two elements without an id share a single
// line, while "ID" is accepted for "id"; in the last, a list given for the number h loses that
// record but not its neighbour.
TEST_F(RepositoriesTest, UnusableRemoteTextsAndRecordsAreSkipped) {
    const struct {
        const char* text;
        int records, errors;
    } cases[] = {{"", 0, 0},
                 {"{}", 0, 0},
                 {"null", 0, 0},
                 {"[]", 0, 0},
                 {"[{", 0, 1},
                 {R"({"id": "a"})", 0, 1},
                 {R"([{"h": 1}, null, {"ID": "a"}])", 1, 1},
                 {R"([{"id": "a", "h": []}, {"id": "b"}])", 1, 1}};
    for (const auto& [text, records, errors] : cases) {
        EXPECT_EQ(ReadRemoteTable<ToolsRepository::ToolRemoteRecord>(text).size(), records) << text;
        EXPECT_EQ(scene.TakeErrors().size(), errors) << text;
    }
}

TEST_F(RepositoriesTest, RemoteStatsReplaceTheFirstModifierOfTheirKindInAFreshEntity) {
    Start(R"({"remoteToolStatsData": [{"id": "Club", "d0": 50, "d1": 50, "h": 7}, {"id": "Club", "d1": 9}],
              "remoteArmorStatsData": [{"id": "Cap", "h": 20}]})");
    EXPECT_THAT(scene.TakeErrors(), ElementsAre("Duplicate remote found: Club"));
    // The authored list is Damage1, AttackRange2, Damage3. The remote damage takes out the first
    // Damage only and is added at the end as Damage50; Health has no authored modifier, so Health7
    // is simply added. The second Club record, with d1 at 9, is left out as a duplicate.
    const auto club = Get(All().tool, "Club");
    EXPECT_EQ(Modifiers(club), "AttackRange2 Damage3 Damage50 Health7 ");
    // The shared record must stay as authored, or a second request would start from values already
    // patched.
    EXPECT_EQ(Modifiers(club->record), "Damage1 AttackRange2 Damage3 ");
    // A tool is built anew for each request, unlike the trader tested below, which is shared.
    EXPECT_NE(Get(All().tool, "Club"), club);
    EXPECT_EQ(Modifiers(Get(All().armor, "Cap")), "Health20 ");
}

TEST_F(RepositoriesTest, ARemotePawnChangesOnlyWhatItGivesAndLeavesUnknownToolsOut) {
    // The remote record finds its pawn by the authored pawnName, Ogre, not by the id TestOgre
    // under which the pawn is requested.
    Start(
        R"({"remotePawnsData": [{"n": "Ogre", "t": "Gone;Club;Gone;", "d": {"hrd": 5}, "c": {"kb0": 3, "kb1": 4, "kr1": 50}}]})");
    const auto ogre = Get(All().pawn, "TestOgre");
    // Gone is named twice in the tool list, yet there are two lines in all, as many as one request
    // for a missing tool logs in the next test.
    EXPECT_EQ(scene.TakeErrors().size(), 2);
    ASSERT_EQ(ogre->tools.size(), 1);
    EXPECT_EQ(ogre->tools[0]->Id(), "Club");
    // Authored as true and absent from the remote record, isBoss comes out false; the regeneration
    // rate, equally absent, keeps its authored 4.
    EXPECT_FALSE(ogre->isBoss);
    EXPECT_EQ(ogre->healthRegenerationRate, 4);
    EXPECT_EQ(ogre->healthRegenerationDelay, 5);
    EXPECT_EQ(ogre->baseAttributes->health.valueRange, RangeF(8, 12));
    EXPECT_EQ(ogre->baseAttributes->knockbackUp.valueRange, RangeF(2));
    EXPECT_EQ(ogre->baseAttributes->knockbackBack.valueRange, RangeF(3, 4));
    // This is the range that the value may take, not the value: kr1 sets 50, and the limits remain
    // 0 to 100.
    EXPECT_EQ(ogre->baseAttributes->knockbackResistance.ValueClamp(), RangeF(0, 100));
}

TEST_F(RepositoriesTest, AMissingRecordIsLoggedAndAnswered) {
    Start();
    // A missing tool is answered with an entity whose id is empty, a missing trader with null, so
    // callers of the two must test for different things. Either way two lines are logged, one
    // naming the asset and one from the repository.
    EXPECT_EQ(Get(All().tool, "Gone")->Id(), "");
    EXPECT_THAT(scene.TakeErrors(), ElementsAre(HasSubstr("Tools/Gone.asset"), "Failed to load Tool's Record!"));
    EXPECT_FALSE(Get(All().tradersRepository, "Gone"));
    EXPECT_THAT(scene.TakeErrors(), ElementsAre(HasSubstr("Traders/Gone.asset"), "Failed to load Trader's Record"));
}

TEST_F(RepositoriesTest, PlainTablesAnswerTheirFirstMatchOrTheAuthoredValues) {
    Start(R"({"remoteResources": {"remoteResources": [{"k": "Wood", "l": [{"l": "A", "h0": 30, "h1": 30}]}]},
              "remoteRefineries": {"remoteRefineries": [{"k": "Mill", "d": 2, "t": [{"r": [{"k": "Wood", "c": 4}]}]}, {"k": "Mill"}]},
              "remotePawnLootDrops": {"remotePawnLootDrops": [{"n": "Ogre", "l": ["Meat,2"]}]}})");
    ResourceData wood;
    wood.key = "Wood";
    wood.Setup("A");
    EXPECT_EQ(wood.CurrentLevelData().health, RangeF(30));
    // The table has no entry for level B, so setting up again must bring back the authored health
    // of 6 and not keep the 30 of level A.
    wood.Setup("B");
    EXPECT_EQ(wood.CurrentLevelData().health, RangeF(6));
    // Mill is listed twice and the second entry has no tiers, so taking that one would make at(0)
    // throw.
    EXPECT_EQ(All().refinery->Get("Mill").value().remoteRefineryTiers.at(0).requirements.at(0).count, 4);
    EXPECT_FALSE(All().refinery->Get("Forge"));
    EXPECT_THAT(All().pawnLoot->Get("Ogre").value().lootDrops, ElementsAre("Meat,2"));
}

TEST_F(RepositoriesTest, ATraderIsPatchedOnlyForItsOwnPlanetAndIsShared) {
    Start(
        R"({"coinTraders": [{"id": "Stall", "pi": 2, "mv": 500, "cb": [{"inputResources": [{"rt": 1, "tc": 5}]}]}]})");
    const auto trader = Get(All().tradersRepository, "Stall");
    EXPECT_EQ(trader->maxTradeCapacity, 500);
    // The patch raises the current capacity and leaves the authored one readable as the base.
    EXPECT_EQ(trader->baseTradeCapacity, 100);
    EXPECT_EQ(trader->tradeOffers.at(0).inputResources.at(0).resourceType, ResourceType::Wood);
    EXPECT_EQ(Get(All().tradersRepository, "Stall"), trader);

    SetRemote(R"({"coinTraders": [{"id": "Stall", "pi": 3, "mv": 500, "cb": []}]})");
    // The first repository already holds the patched trader, so a new one is needed to see the
    // changed table. Only the planet number matters here: with pi at 3 instead of 2, the same mv
    // of 500 is ignored.
    EXPECT_EQ(Get(MakeShared<TradersRepository::TraderRepository>(), "Stall")->maxTradeCapacity, 100);
}

TEST_F(RepositoriesTest, ARemoteRecordCountsWhatItLeavesOutAsZero) {
    Start(R"({"shopCategories": [{"i": "Deals", "l": "B"}], "enabledShopModules": [{"t": 10, "l": "B"}],
              "challenges": [{"k": "Race", "d": -1}], "achievementsEnabled": 0})");
    const auto category = Get(All().shopCategoryRepository, "Deals");
    // The remote category gives neither e nor m, so it ends up disabled and without modules,
    // although VIP is authored. The sprite, which the remote does not carry, stays.
    EXPECT_FALSE(category->enabled);
    EXPECT_THAT(category->moduleTypes, IsEmpty());
    EXPECT_TRUE(category->categorySprite);
    EXPECT_EQ(Get(All().shopModuleRepository, "VIP")->levelId, "B");

    const auto race = Get(All().challenge, "Race");
    // Not everything falls to zero: a negative difficulty keeps the authored 3, and absent levels
    // keep the authored list, while the absent cooldown becomes 0.
    EXPECT_EQ(race->difficulty, 3);
    EXPECT_EQ(race->startCooldown, 0);
    EXPECT_THAT(race->levels, ElementsAre("A"));
    EXPECT_FALSE(Get(All().pauseScreenCategoryRepository, "Feats")->available);
}

// The first record of a module type wins; a category keeps the known types of its list, in the list's order; records
// that name an unknown type or none patch nothing. Each kind of fault takes one line for the whole table.
TEST_F(RepositoriesTest, ShopRemotesKeepOnlyWhatTheShopKnows) {
    Start(R"({"enabledShopModules": [{"t": "vip", "l": "B"}, {"t": 10, "l": "D"}, {"t": 99, "l": "D"}, {"t": "Bogus"}],
              "shopCategories": [{"i": "Deals", "l": "B", "m": [6, 99, "VIP", 0], "e": 1e30}, {"i": "Old", "m": [31]}]})");
    // "vip" and 10 are the same type, so the second is the duplicate. 99 and "Bogus" share one
    // line that quotes the first of them and gives the count.
    EXPECT_THAT(scene.TakeErrors(),
                ElementsAre("Duplicate remote found: VIP",
                            R"(Remote record has no id: {"t":99,"l":"D"}; 2 records in all were skipped)",
                            "Unknown module types in the remote shop categories: Deals (99, 0), Old (31)"));
    const auto vip = Get(All().shopModuleRepository, "VIP");
    EXPECT_EQ(vip->Id(), "VIP");
    EXPECT_EQ(vip->type, ShopModuleType::VIP);
    EXPECT_EQ(vip->levelId, "B");
    const auto deals = Get(All().shopCategoryRepository, "Deals");
    EXPECT_THAT(deals->moduleTypes, ElementsAre(ShopModuleType::DailyOffer, ShopModuleType::VIP));
    // The flag was sent as 1e30, far beyond an int, and still counts as on.
    EXPECT_TRUE(deals->enabled);
    EXPECT_THAT(scene.TakeErrors(), IsEmpty());

    // Two requests that wait on one failed load are both answered, with an empty tab that nothing caches.
    std::vector<Shared<Data::Repositories::Shop::ShopCategoryEntity>> answers;
    const auto onLoad = Action<Shared<Data::Repositories::Shop::ShopCategoryEntity>>::Unowned(
        [&](auto entity) { answers.push_back(entity); });
    All().shopCategoryRepository->Get("Gone", onLoad);
    All().shopCategoryRepository->Get("Gone", onLoad);
    // Both requests are made before the scene steps, so the second arrives while the first is
    // still loading.
    scene.Step(6);
    ASSERT_EQ(answers.size(), 2);
    EXPECT_NE(answers[0], answers[1]);
    EXPECT_TRUE(answers[0]->Id().empty() && answers[0]->enabled && answers[0]->moduleTypes.empty());
    EXPECT_EQ(std::ranges::count(scene.TakeErrors(), std::string("Failed to load ShopCategory Record!")), 2);
}

TEST_F(RepositoriesTest, BoostTablesClampAndFallBackPieceByPiece) {
    EXPECT_EQ(ChallengeEntity::GetBoostPrice(1), 3);
    EXPECT_EQ(ChallengeEntity::GetBoostPrice(7), 10);
    EXPECT_EQ(ChallengeEntity::GetCompoundedRewardMultiplier(0), 1);
    EXPECT_EQ(ChallengeEntity::GetCompoundedRewardMultiplier(3), 15);
    SetRemote(R"({"rewardBoostPrices": "4;x;10", "rewardBoostMultipliers": ""})");
    EXPECT_EQ(ChallengeEntity::GetBoostPrice(0), 4);
    // The unreadable piece gives 2, not the 3 that this boost costs before the override; its
    // neighbour 4 is still used.
    EXPECT_EQ(ChallengeEntity::GetBoostPrice(1), 2);
    EXPECT_EQ(ChallengeEntity::GetRewardMultiplier(1), 1.5f);
    EXPECT_EQ(ChallengeEntity::GetRewardMultiplier(9), 5);
}

// Passing itself to the base gives this kind of id a base type of its own, and the using line
// takes over the base's constructors.
struct CrateId : Qivra::Core::EntityId<CrateId> {
    using EntityId::EntityId;
};

TEST(EntityId, KeepsTheFirstTwoPiecesAndComparesByValue) {
    // The third piece, c, is dropped from the value as well as from the parts.
    EXPECT_EQ(CrateId("a#b#c").ToString(), "CrateId { Value = a#b, RecordId = a, InstanceId = b }");
    EXPECT_EQ(CrateId("a", "").Value(), "a");
    // "a#b" and the pair a, b are equal and hash alike, so three ids leave two in the set.
    EXPECT_EQ((std::unordered_set{CrateId("a#b"), CrateId("a", "b"), CrateId("a")}).size(), 2);
}

}  // namespace
