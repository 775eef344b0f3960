/*
 * Checks the save records one by one: what they make of stored files, how their amounts and states
 * change, and what they write back. A test puts JSON files in place with Store, loads them with
 * Start, works on the records through the hub, and reads the result from the records or, after a
 * flush, from the files with Stored. Remote values are set before Start, since the records are
 * loaded against them. Several tests call Start more than once, which loads everything anew and
 * makes references taken from the hub before it out of date.
 */
#include "persistence/records/challenge_save.h"
#include "persistence/records/daily_activity_save.h"
#include "persistence/records/daily_puzzle_save.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/records/item_save.h"
#include "persistence/records/level_save.h"
#include "persistence/records/objective_save.h"
#include "persistence/records/pet_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/records/quest_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/season_event_save.h"
#include "persistence/records/settings_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/records/statistic_save.h"
#include "persistence/records/tile_pass_save.h"
#include "persistence/saved_game.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"

namespace {

using Records = SavedGame;
// Added to an amount that is already positive, this would overflow an int, so it shows whether a
// sum stops at its limit.
constexpr int LARGEST = std::numeric_limits<int>::max();

TEST_F(Records, PadShortArraysAndForgetAnImpossibleQualityTier) {
    Store("SaveData.json", R"({"savedVersion":"6.3.5","cft":[true],"bft":[],"lo":[{"o":[]}]})");
    Store("Settings.json", R"({"savedVersion":"4.1.0","q":3})");
    Store("QuestSaveData.json", R"({"savedVersion":"5.0.0","q":[{"n":"Hunt"}]})");
    Store("DailyPuzzleSaveData.json", R"({"savedVersion":"1.0.0","p":[1]})");
    Store("PrestigeSaveData.json", R"({"savedVersion":"5.0.0","rp":[{"f":[]}]})");
    Start();
    // The stored entry keeps its place and the missing ones are filled with false: one value
    // becomes four.
    EXPECT_EQ(hub->Game()->FirstCrateOfferBought(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(hub->Game()->FirstBucksOffersBought().size(), 6u);
    EXPECT_EQ(hub->Game()->LimitedOffersData()[0]->offers.size(), 4u);
    // The stored tier 3 is not taken over; -1 is read in its place.
    EXPECT_EQ(hub->Settings()->QualityTierIndex(), -1);
    EXPECT_EQ(hub->Quests()->CurrentQuests().size(), 3u);
    EXPECT_EQ(hub->GetDailyPuzzleSave()->PuzzleProgress().size(), 20u);
    EXPECT_EQ(hub->Prestige()->PrestigeRewardProgression()[0].freeIntermediateClaimed.size(), 5u);
}

// A save written before moments were kept in 64 bits, and one that holds a moment after January 2038: both load
// as stored and are written back as the same numbers.
TEST_F(Records, MomentsLoadAndAreWrittenAsStoredBeforeAndAfter2038) {
    // The first moment fits a signed 32-bit number, whose largest value is 2,147,483,647; the
    // second does not.
    for (const std::int64_t moment : {std::int64_t{1'772'456'400}, std::int64_t{2'208'988'800}}) {
        const std::string at = std::to_string(moment);
        // Format turns the doubled braces into single ones and puts the moment wherever {0}
        // stands. The -1 under vd is left fixed, to see that a negative moment survives as well.
        Store("SaveData.json", Format(R"({{"savedVersion":"6.3.5","ve":{0},"vd":-1,"bt":{0},"ee":{0},"soe":{0},)"
                                      R"("fce":{0},"ctt":{0},"lva":{0},"tr":[{{"k":"Trader","t":{0}}}],)"
                                      R"("lo":[{{"t":0,"o":[{{"a":true,"t":0,"ot":1,"e":{0},"ae":{0}}}]}}]}})",
                                      at));
        Store("QuestSaveData.json", Format(R"({{"savedVersion":"5.0.0","e":{0},"ge":{0}}})", at));
        Store(
            "DailyPuzzleSaveData.json",
            Format(
                R"({{"savedVersion":"1.0.0","e":{0},"p":[{0}],"c":{0},"ae":{0},"a":{0},)"
                R"("up":[{{"id":"Meadow","ue":{0},"re":{0}}}],"pb":[{{"id":"Book","p":[{{"i":0,"ce":{0}}}],"ce":{0}}}]}})",
                at));
        Store("SeasonEventData.json",
              Format(R"({{"savedVersion":"1.0.1","be":{0},"fe":{0},"b":[{{"buffKey":"Gust","buffFinishEpoch":{0}}}]}})",
                     at));
        Store("DailyActivitySaveData.json",
              Format(R"({{"savedVersion":"1.0.1","ce":{0},"ae":{0},"sc":{{"i":"Card","e":{0},"a":[]}}}})", at));
        Store("ChallengeSaveData.json",
              Format(R"({{"savedVersion":"1.0.0","s":0,"t":{0},"c":[{{"k":"Cave","b":{0}}}]}})", at));
        Start();

        GameSave& game = *hub->Game();
        for (const std::int64_t value :
             {game.VipEpoch(), game.BonusModifierFinishTime(), game.SeasonEventLimitedOfferEpoch(),
              game.SingleResourceOfferEpoch(), game.FreeCoinsClaimEpoch(), game.ToolsOfferFinishTime(),
              game.LevelMapActive(), game.TradersStatus().at(0)->resetTime,
              game.LimitedOffersData().at(0)->offers.at(0).epoch,
              game.LimitedOffersData().at(0)->offers.at(0).addedEpoch})
            EXPECT_EQ(value, moment);
        // The same stored moment means an active or a lapsed membership, depending on which side
        // of the server time it falls.
        EXPECT_EQ(game.VipActivated(), moment > SERVER_TIME);
        EXPECT_EQ(game.VipDailyRewardEpoch(), -1);
        EXPECT_EQ(hub->Quests()->QuestsGeneratedEpochTime(), moment);
        EXPECT_EQ(hub->Quests()->GrandPrizeClaimedEpoch(), moment);
        DailyPuzzleSave& puzzle = *hub->GetDailyPuzzleSave();
        for (const std::int64_t value :
             {puzzle.Epoch(), puzzle.PuzzleProgress().at(0), puzzle.Completed(), puzzle.AdEpoch(), puzzle.Activated(),
              puzzle.GetBookSave("Book")->claimEpoch, puzzle.GetBookSave("Book")->pages.at(0).claimEpoch})
            EXPECT_EQ(value, moment);
        EXPECT_TRUE(puzzle.PuzzleRewardClaimed("Meadow"));
        const SeasonEventSave& season = *hub->GetSeasonEventSave();
        EXPECT_EQ(season.BuffEpochFinish(), moment);
        EXPECT_EQ(season.EventFinishEpoch(), moment);
        EXPECT_EQ(hub->GetSeasonEventSave()->PlayerBuffs().at(0).buffFinishEpoch, moment);
        EXPECT_EQ(hub->DailyActivity()->PrizeClaimedEpoch(), moment);
        EXPECT_EQ(hub->DailyActivity()->StampCard()->epoch, moment);
        EXPECT_EQ(hub->Challenges()->NextSkipAvailableTime(), moment);
        EXPECT_EQ(hub->Challenges()->GetChallenge("Cave")->startAvailableTime, moment);

        // The test has changed nothing since the load, so each record is told to save; the flush
        // then has something to write for all six files.
        for (const auto& save : {hub->Game().As<SaveBase>(), hub->Quests().As<SaveBase>(),
                                 hub->GetDailyPuzzleSave().As<SaveBase>(), hub->GetSeasonEventSave().As<SaveBase>(),
                                 hub->DailyActivity().As<SaveBase>(), hub->Challenges().As<SaveBase>()})
            save->Save(true);
        hub->Flush();
        const DataNode written = Stored("SaveData.json");
        // Compared as JSON text, so that a moment written with a fraction or an exponent would
        // fail even if its value were right.
        EXPECT_EQ(WriteJson(written["ve"]), at);
        EXPECT_EQ(WriteJson(written["lo"][0]["o"][0]["e"]), at);
        EXPECT_EQ(WriteJson(written["tr"][0]["t"]), at);
        EXPECT_EQ(WriteJson(Stored("QuestSaveData.json")["e"]), at);
        EXPECT_EQ(WriteJson(Stored("DailyPuzzleSaveData.json")["p"][0]), at);
        EXPECT_EQ(WriteJson(Stored("DailyPuzzleSaveData.json")["up"][0]["re"]), at);
        EXPECT_EQ(WriteJson(Stored("SeasonEventData.json")["b"][0]["buffFinishEpoch"]), at);
        EXPECT_EQ(WriteJson(Stored("DailyActivitySaveData.json")["sc"]["e"]), at);
        EXPECT_EQ(WriteJson(Stored("ChallengeSaveData.json")["t"]), at);
    }
}

TEST_F(Records, TicketsStayWithinBoundsAndTheFirstOnesSwitchHowRewardsArePaid) {
    Start();
    GameSave& game = *hub->Game();
    const auto changed = Count(EventManager::Events.TicketCountChanged);
    game.AddTickets(5, false);
    EXPECT_TRUE(game.RewardObtainType());
    EXPECT_EQ(*changed, 0);
    // Taking 10 from 5 stops at 0 and does not go negative.
    game.RemoveTickets(10);
    EXPECT_EQ(game.RewardTickets(), 0);
    game.AddTickets(LARGEST, true);
    // The count is at the largest int already, and one more must leave it there without wrapping
    // round.
    game.AddTickets(1, true);
    EXPECT_EQ(game.RewardTickets(), LARGEST);
    // Three calls follow the silent first one and three changes are counted, so the last add is
    // announced although it left the count as it was.
    EXPECT_EQ(*changed, 3);
}

TEST_F(Records, SixUpgradesMakeARefineryTier) {
    Start();
    const auto upgrade = hub->Game()->GetRefineryUpgrade(RefineryType::Wood);
    // Seven steps are one full tier of six and one step into the next. The tier reads 1, while the
    // progress level goes on counting across tiers: 6 + 1 = 7.
    for (int i = 0; i < 7; ++i) hub->Game()->RaiseRefineryUpgradeProgress(RefineryType::Wood);
    EXPECT_EQ(upgrade->tier, 1);
    EXPECT_EQ(upgrade->GetProgressLevel(), 7);
}

TEST_F(Records, ChangingLevelRemembersTheOneBefore) {
    Start();
    // Writes out what the start itself left to save, so that SaveReady below tells of the level
    // changes alone.
    hub->Flush();
    hub->Game()->SetLevel("Level1");
    EXPECT_FALSE(hub->Game()->SaveReady());
    hub->Game()->SetLevel("Level2");
    EXPECT_EQ(hub->Game()->CurrentLevelSaveId(), "Level2");
    EXPECT_EQ(hub->Game()->PreviousLevelSaveId(), "Level1");
    EXPECT_TRUE(hub->Game()->SaveReady());
}

TEST_F(Records, APendingAmountCountsOnceAndIsWrittenOnlyWhenApplied) {
    Start();
    ResourceSave& resources = *hub->Resources();
    resources.AddResource(ResourceType::Wood, 25, {.save = true, .addToTotal = true});
    // The pending -10 shows in the amount at once, 25 - 10 = 15, but the file keeps 25 until the
    // entry is applied. The returned number is what names the entry later.
    const int pending = resources.EnqueueResource(ResourceType::Wood, -10, false);
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::Wood), 15);
    hub->Flush();
    EXPECT_EQ(Stored("ResourcesSaveData.json")["r"][0]["a2"].Int(), 25);

    std::vector<int> seen;
    // The amount is read inside the handler on purpose: if the entry were still counted as pending
    // while it is applied, the handler would see 25 - 10 - 10 = 5.
    EventManager::Events.OnResourceChanged.Add(
        hub, [&](ResourceType type) { seen.push_back(resources.GetResourceAmount(type)); });
    const auto refreshed = Count(EventManager::Events.RefreshResources[ResourceType::Wood]);
    resources.ApplyQueuedResource(pending, {.save = true, .refresh = true});
    // The entry is used up by now. Applying it again must not take another 10, and no second
    // change is reported.
    resources.ApplyQueuedResources({pending}, false);
    EXPECT_EQ(seen, std::vector{15});
    EXPECT_EQ(*refreshed, 2);
    // The total holds what was ever added with addToTotal; spending does not lower it.
    EXPECT_EQ(resources.GetTotal(ResourceType::Wood), 25);
}

TEST_F(Records, AmountsStopAtTheirLimitsAndAnUnknownKindIsKept) {
    Start();
    ResourceSave& resources = *hub->Resources();
    // The second round would overflow; the amount stays at the largest int.
    for (int i = 0; i < 2; ++i)
        resources.AddResource(ResourceType::Wood, LARGEST, {.save = true, .refresh = true, .addToTotal = true});
    // Nothing is owned yet, so taking 5 leaves 0.
    resources.AddResource(ResourceType::Rock, -5, {.save = true, .refresh = true, .addToTotal = true});
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::Wood), LARGEST);
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::Rock), 0);

    // A number without a name in the enum, as a save may hold for a kind this game does not know.
    const auto unknown = static_cast<ResourceType>(9000);
    resources.AddResource(unknown, 4, {.save = true, .refresh = true, .addToTotal = true});
    // Clearing drops wood and rock but spares the unknown kind, which is why a single entry with
    // its 4 comes back after the load.
    resources.ClearResources();
    hub->Flush();
    Start();
    EXPECT_EQ(hub->Resources()->Resources().size(), 1u);
    EXPECT_EQ(hub->Resources()->GetResourceAmount(unknown), 4);
}

TEST_F(Records, CoinIncomeGathersInOneReportPerSource) {
    Start();
    for (int i = 0; i < 2; ++i) {
        hub->Resources()->AddResource(ResourceType::Coin, 5, {.save = true, .addToTotal = true});
        hub->Resources()->GoldIncomeTracker(5, "Mining");
    }
    hub->Flush();
    // Two reports of 5 from one source end in one entry with 10 under a, not in two entries.
    EXPECT_EQ(WriteJson(Stored("ResourcesSaveData.json")["sc"]), R"([{"k":"Mining","a":10,"s":5}])");
}

TEST_F(Records, LoadingBringsToolsAndRefineryTiersIntoStep) {
    // Tools and tiers disagree here in both directions. The owned axe of level 7 is ahead of its
    // stored tier, while the pickaxe of level 0 lags behind its tier 4, and no sword or helmet is
    // owned at all.
    Store("SaveData.json",
          R"({"savedVersion":"6.3.5","k":[{"r":3,"t":5},{"r":4,"t":4},{"r":5,"t":3},{"r":20,"t":2}]})");
    Store("ItemSaveData.json", R"({"savedVersion":"5.0.1",
        "t":[{"k":"ToolDataAxe3","t":1},{"k":"ToolDataAxe7","t":1},{"k":"ToolDataPickaxe0","t":2}],
        "y":[{"k":"ToolDataAxe3","t":1},{"k":"ToolDataPickaxe0","t":2}]})");
    // The second time, the configurations are loaded already and answer at once.
    for (int start = 0; start < 2; ++start) {
        Start();
        // The tools and tiers must come into step within these ten steps even with the hub
        // switched off.
        hub->SetEnabled(false);
        scene.Step(10);
        // The better side wins: the best owned axe has level 7, so the tier rises from 5 to 7 + 1
        // = 8, though only the axe of level 3 was equipped.
        EXPECT_EQ(hub->Game()->GetRefineryTierSaveData(RefineryType::Axe)->tierCurrent, 8);
        // A tool missing for its tier is handed out and equipped at the level one below it: tier 4
        // gives Pickaxe3 and tier 3 gives Sword2.
        for (const char* key : {"ToolDataAxe7", "ToolDataPickaxe3", "ToolDataSword2"})
            EXPECT_TRUE(hub->Items()->IsToolEquipped(key)) << key;
        // One tool of each kind is equipped; the better axe and pickaxe replace the stored ones
        // and do not join them.
        EXPECT_EQ(hub->Items()->EquippedTools().size(), 3u);
        EXPECT_TRUE(hub->Items()->IsArmorEquipped("ArmorDataHelmet1"));
    }
}

TEST_F(Records, AnItemWithoutAConfigurationIsPassedOver) {
    // Today's format, and one from before the renaming that the old record brings into step first.
    for (const char* version : {"5.0.1", "3.0.1"}) {
        // Stored again in each round, so that the tiers raised in the first do not carry over into
        // the second.
        Store("SaveData.json", R"({"savedVersion":"6.3.5"})");
        Store("ItemSaveData.json", Format(R"({{"savedVersion":"{0}",
            "t":[{{"k":"ToolDataAxe99","t":1}},{{"k":"ToolDataAxe3","t":1}}],"y":[{{"k":"ToolDataAxe99","t":1}}],
            "a":[{{"k":"ArmorDataHelmet99","t":2}},{{"k":"ArmorDataHelmet1","t":2}}],
            "s":[{{"k":"ArmorDataHelmet99","t":2}},{{"k":"ArmorDataHelmet1","t":2}}]}})",
                                          version));
        Start();
        scene.Step(10);
        // The unknown axe 99 counts for nothing, neither as owned nor as equipped. The axe of
        // level 3 decides, which gives tier 4, and the helmet of level 1 gives tier 2 in the same
        // way.
        EXPECT_EQ(hub->Game()->GetRefineryTierSaveData(RefineryType::Axe)->tierCurrent, 4) << version;
        EXPECT_EQ(hub->Game()->GetRefineryTierSaveData(RefineryType::TailorHelmet)->tierCurrent, 2) << version;
        EXPECT_TRUE(hub->Items()->IsArmorEquipped("ArmorDataHelmet1")) << version;
        // The unknown items are passed over, but not silently.
        EXPECT_FALSE(scene.TakeErrors().empty());
    }
}

TEST_F(Records, OnlyArmorThatIsWornRaisesTheTailor) {
    Start();
    const auto tier = hub->Game()->GetRefineryTierSaveData(RefineryType::TailorChestplate);
    // Unlocked without equip, the chestplate is owned but not worn, so the tier stays 0.
    hub->Items()->UnlockArmor("ArmorDataChestplate4", ArmorType::Chestplate, {.save = true});
    scene.Step(5);
    EXPECT_EQ(tier->tierCurrent, 0);
    hub->Items()->UnlockArmor("ArmorDataChestplate2", ArmorType::Chestplate, {.equip = true, .save = true});
    scene.Step(5);
    // Tier 3 comes from the worn chestplate of level 2. The owned one of level 4 would have given
    // 5.
    EXPECT_EQ(tier->tierCurrent, 3);
}

TEST_F(Records, ARemovedSkinIsNeverLeftSelected) {
    Start();
    hub->Skins()->UnlockCharacter("Knight", false, true);
    // Removing a skin that is not selected leaves the selection alone.
    hub->Skins()->RemoveCharacter("Stickman");
    EXPECT_EQ(hub->Skins()->CharacterCurrent(), "Knight");
    hub->Skins()->RemoveCharacter("Knight");
    // With the selected skin removed the selection falls back to Stickman, even though that one
    // was removed just before.
    EXPECT_EQ(hub->Skins()->CharacterCurrent(), "Stickman");
}

TEST_F(Records, ATemporaryPetLeavesWhenItsTimeRanOutButAnUnlockedOneStays) {
    // Each case gives the age of the activation in seconds, whether the pet is unlocked for good,
    // and whether it still follows. After 100 seconds a temporary pet is still there, after 121 it
    // is gone.
    for (const auto& [age, unlocked, follows] :
         {std::tuple{100, false, true}, {121, false, false}, {121, true, true}}) {
        Start();
        PetSave& pets = *hub->GetPetSave();
        pets.GetTemporaryPetSave().petActivationEpochTime = GameManager::I->CurrentServerTime() - age;
        unlocked ? pets.UnlockPet("PetFox", true) : pets.EquipPet("PetFox");
        // The loading of a level is the moment at which an outdated pet is taken away, so the age
        // has to be set before it.
        EventManager::Events.LevelLoaded.Raise();
        EXPECT_EQ(pets.IsPetEquipped(), follows) << age;
    }
}

TEST_F(Records, ARefineryQueueGrowsAtItsLastEntryAndRunsOnServerTime) {
    Start();
    LevelSave& level = *hub->CurrentLevel();
    level.EnqueueRefineryProducts(8, 2, 5);
    // The queue has an entry already, so these 4 are added to it, although they name product 3:
    // the entry now holds 5 + 4 = 9 of product 2.
    level.EnqueueRefineryProducts(8, 3, 4);
    EXPECT_EQ(level.DequeueRefineryProduct(8), 2);
    level.DequeueRefineryProducts(8, 2);
    // One and then two were taken from the nine: 9 - 1 - 2 = 6.
    EXPECT_EQ(level.GetRefinerySaveData(8)->productQueue.at(0).amount, 6);
    // Asking for more than the six left empties the queue; the next call answers -1, which means
    // there is nothing to take.
    level.DequeueRefineryProducts(8, 7);
    EXPECT_EQ(level.DequeueRefineryProduct(8), -1);

    level.SetRefiningStarted(8, 3);
    level.AddSkippedTime(8, 12);
    scene.Advance(5s);
    // Three products at 10 seconds each take 30; 12 were skipped and 5 have passed, which leaves
    // 13. The tolerance of 1 allows for the clock moving on between the calls.
    EXPECT_NEAR(level.GetRemainingTime(8, 10), 13, 1);
}

TEST_F(Records, LevelEntriesAreWrittenUnderTheirShortKeys) {
    Start();
    LevelSave& level = *hub->CurrentLevel();
    // Asking for a pickup that has no data yet creates its entry, which is why one is found under
    // p below.
    level.GetPickupSaveData(1);
    level.SetConstructionData(2, 1, {{ResourceType::Wood, 3}}, true);
    level.UpdateMovableObject(3, {1, 1, 1}, {1, 2, 3}, Quat::IDENTITY);
    level.AddCustomTileSlaveDeliveredResource(4, ResourceType::Wood, 2, true);
    // Taking back all that was delivered removes the resource from the list; it does not stay
    // behind with an amount of 0.
    level.AddCustomTileSlaveDeliveredResource(4, ResourceType::Wood, -2, true);

    const DataNode stored = *ParseJson(WriteJson(level.Snapshot()));
    // Compared as parsed data, whereas the construction entry below is compared as text, which
    // also fixes the order of its keys.
    EXPECT_EQ(stored["p"], *ParseJson(R"([{"i":1,"c":false,"r":-1,"e":0.0}])"));
    EXPECT_EQ(WriteJson(stored["c"]), R"([{"i":2,"s":1,"u":false,"c":false,"r":[{"t":1,"a":3}]}])");
    EXPECT_EQ(stored["o"][0]["p"]["z"].Float(), 3);
    EXPECT_EQ(stored["o"][0]["r"]["w"].Float(), 1);
    EXPECT_EQ(WriteJson(stored["t"][0]["h"]), "[]");
}

TEST_F(Records, TheHomeEditorKeepsTheNineLatestItemsOfAKind) {
    Start();
    HomeSave& home = *hub->Home();
    EXPECT_TRUE(home.OwnedHomeShopItems().empty());
    // Each item is selected as it is added. The tenth pushes out the oldest, so 0 goes and 1 to 9
    // remain.
    for (int i = 0; i < 10; ++i) home.AddOwnedItem("HomeDecoration" + std::to_string(i), true);
    // Selecting an item that is in the list moves it to the end and adds no second copy: the order
    // becomes 2 to 9, then 1.
    home.SelectItem("HomeDecoration1");
    // An item that is not owned is ignored; otherwise it would stand at the back and push out 2.
    home.SelectItem("HomeDecorationNotOwned");
    EXPECT_EQ(home.SelectedDecorations().size(), 9u);
    EXPECT_EQ(home.SelectedDecorations().front(), "HomeDecoration2");
    EXPECT_EQ(home.SelectedDecorations().back(), "HomeDecoration1");
}

TEST_F(Records, ThePrestigeLevelFollowsTheExperienceBothWays) {
    Start();
    PrestigeSave& prestige = *hub->Prestige();
    std::vector<int> fallenFrom;
    EventManager::Events.OnPrestigeDecreased.Add(hub, [&](int level) { fallenFrom.push_back(level); });
    // Pairs of an amount to add and the level expected after it. The sums run 29, 30, 140 and 139,
    // so level 1 starts at 30 and the loss of a single point keeps level 3. The last step takes
    // far more than is left and ends at level 0.
    const std::pair<int, int> steps[] = {{29, 0}, {1, 1}, {110, 3}, {-1, 3}, {-1000, 0}};
    for (const auto& [amount, level] : steps) {
        prestige.AddPrestige(amount, true);
        EXPECT_EQ(prestige.PrestigeLevel(), level) << amount;
    }
    EXPECT_EQ(fallenFrom, (std::vector{3, 1}));
    // The highest level reached is a record of its own and does not fall with the experience.
    EXPECT_EQ(prestige.MaxPrestigeLevelReached(), 3);

    // With the largest int set, one more point must neither overflow nor change the level.
    prestige.SetPrestige(0, 0, LARGEST);
    prestige.AddPrestige(1, true);
    EXPECT_EQ(prestige.PrestigeLevel(), 0);
}

TEST_F(Records, ANewSeasonClearsBothPassesButNotTheInfoPopup) {
    Store("SeasonEventData.json", R"({"savedVersion":"1.0.1","p":true,"f":true,"e":true})");
    Start();
    SeasonEventSave& season = *hub->GetSeasonEventSave();
    season.CleanSave();
    EXPECT_FALSE(season.IsPremium() || season.IsGolden());
    EXPECT_TRUE(season.EventInfoPopupShown());
    // The whole division drops the time of day, so this is the start of the next UTC day. A time
    // of 90,000 gives (1 + 1) * 86,400 = 172,800, and a time exactly at midnight gives the
    // midnight after it.
    EXPECT_EQ(season.MidnightEpoch(), (SERVER_TIME / 86400 + 1) * 86400);
}

// The event shop keeps -1 as the stock of an item without a limit, so that it stays for sale after a restart.
TEST_F(Records, AnUnlimitedShopItemKeepsItsStockThroughALoad) {
    Store("SeasonEventData.json", R"({"savedVersion":"1.0.1","si":[{"k":"Wood500","a":-1},{"k":"Tickets10","a":2}]})");
    Start();
    const SeasonEventSave& season = *hub->GetSeasonEventSave();
    EXPECT_EQ(season.GetShopAmountLeft("Wood500"), -1);
    EXPECT_EQ(season.GetShopAmountLeft("Tickets10"), 2);
    // The -1 is a valid stock, so the range check must not report it or bring it back to 0.
    EXPECT_TRUE(scene.TakeWarnings().empty());
}

TEST_F(Records, StampPointsSpentBelowNothingStaySoThroughALoad) {
    Store("DailyActivitySaveData.json", R"({"savedVersion":"1.0.1","a":true,"p":-4})");
    Start();
    DailyActivitySave& daily = *hub->DailyActivity();
    // Points may be negative, unlike the counts that are brought back to 0 on loading, so the debt
    // is read as stored and grows from -4 to -7.
    EXPECT_EQ(daily.Points(), -4);
    daily.RemovePoints(3);
    hub->Flush();
    EXPECT_EQ(Stored("DailyActivitySaveData.json")["p"].Int(), -7);
    EXPECT_TRUE(scene.TakeWarnings().empty());
}

// A damaged or hand-edited save whose counts, indexes and percents lie outside what the game can use: each comes back
// to the nearer end with one warning, and the rest of its record is read as stored. A remote value outside its range is
// brought back when it is fetched.
TEST_F(Records, ValuesOutsideTheirRangeComeBackInRangeAndTheRecordIsStillRead) {
    // Three values are out of range here: the index, the skips and the progress of the challenge.
    // The confirmed progress of 2 beside them is fine and must survive.
    Store("ChallengeSaveData.json", R"({"savedVersion":"1.0.0","i":-3,"s":99,"c":[{"k":"Sprint","p":-4,"c":2}]})");
    Store("PrestigeSaveData.json", R"({"savedVersion":"5.0.0","ru":250,"mpl":-3,"pi":2})");
    Store("SeasonEventData.json", R"({"savedVersion":"1.0.1","ek":"Dawn","r":-10,"ls":-1,"p":true})");
    // The chance of 3 comes down to 1 and the step of -5 up to 0; the reroll count of 4 is in
    // range and stays.
    SetRemote(R"({"puzzleDropChance":3,"seasonCurrencyPurchaseStep":-5,"questRerollCount":4})");
    Start();

    const ChallengeSave& challenges = *hub->Challenges();
    EXPECT_EQ(challenges.CurrentChallengeIndex(), 0);
    EXPECT_EQ(challenges.SkipsAvailable(), ChallengeSave::MAX_SKIPS_AVAILABLE);
    const auto sprint = challenges.Challenges().Find("Sprint");
    ASSERT_TRUE(sprint);
    EXPECT_EQ(sprint->progress, 0);
    EXPECT_EQ(sprint->confirmedProgress, 2);

    const PrestigeSave& prestige = *hub->Prestige();
    EXPECT_EQ(prestige.RefinerySpeedUpgrade(), 100);
    EXPECT_EQ(prestige.MaxPrestigeLevelReached(), 0);
    EXPECT_EQ(prestige.LastPrestigeLevel(), 2);

    SeasonEventSave& season = *hub->GetSeasonEventSave();
    EXPECT_EQ(season.CurrentEventKey(), "Dawn");
    EXPECT_EQ(season.Progress(), 0);
    EXPECT_EQ(season.LastScreenLevel(), 0);
    EXPECT_TRUE(season.IsPremium());

    EXPECT_EQ(Remotes::Config().puzzleDropChance, 1);
    EXPECT_EQ(Remotes::Config().seasonCurrencyPurchaseStep, 0);
    EXPECT_EQ(Remotes::Config().questRerollCount, 4);
    // One warning for each value brought back: three from the challenges, two from the prestige
    // record, two from the season and two from the remote values.
    EXPECT_EQ(scene.TakeWarnings().size(), 9u);
    EXPECT_TRUE(scene.TakeErrors().empty());
}

TEST_F(Records, ChallengeSkipsRegrowWithTime) {
    struct Case {
        int cooldown, overdue, skips;
        std::optional<int> nextIn;
    };
    Start();
    // A skip falls due at the stored time and one more after each cooldown. Overdue by 65 with a
    // cooldown of 30, that makes three, at 0, 30 and 60, but two is the most that is kept. A
    // negative overdue lies in the future, and a cooldown of 0 fills the skips at once.
    for (const Case& each : {Case{30, -1, 0, 1}, {30, 0, 1, 30}, {30, 65, 2, {}}, {0, 5, 2, {}}}) {
        SetRemote(Format(R"({{"challengeSkipCooldown":{0}}})", each.cooldown));
        Store("ChallengeSaveData.json",
              Format(R"({{"savedVersion":"1.0.0","s":0,"t":{0}}})", SERVER_TIME - each.overdue));
        Start();
        EXPECT_EQ(hub->Challenges()->SkipsAvailable(), each.skips) << each.overdue;
        // With the skips full there is no next one to wait for, and the time reads 0.
        EXPECT_EQ(hub->Challenges()->NextSkipAvailableTime(), each.nextIn ? SERVER_TIME + *each.nextIn : 0);
    }
}

TEST_F(Records, AChallengeCooldownSetOfflineStartsWhenTheNetworkIsBack) {
    Start();
    const auto challenge = hub->Challenges()->GetChallenge("Cave");
    services.runtime.SetReachable(false);
    // While offline only the length of the cooldown is kept, so the check below has no start time
    // to confirm yet.
    challenge->SetStartCooldown(600);
    EXPECT_FALSE(challenge->CheckStartCooldown());
    services.runtime.SetReachable(true);
    EXPECT_TRUE(challenge->CheckStartCooldown());
    // The 600 seconds are counted from the server time at the first check that succeeds.
    EXPECT_EQ(challenge->startAvailableTime, SERVER_TIME + 600);
}

TEST_F(Records, TheTileStatisticSumsEachUnlockedLevelOnce) {
    // Level1 is listed twice and Gone has no level file. Neither may disturb the sum: 5 + 2 = 7.
    Store("SaveData.json", R"({"savedVersion":"6.3.5","an":"Level1","un":["Level1","Level2","Level1","Gone"]})");
    Store("Levels/Level1.json", R"({"savedVersion":"6.1.0","ot":5})");
    // In the second case 5 is added to the largest int, and the sum stops there.
    for (const auto& [tiles, sum] : {std::pair{2, 7}, {LARGEST, LARGEST}}) {
        Store("Levels/Level2.json", Format(R"({{"savedVersion":"6.1.0","ot":{0}}})", tiles));
        Start();
        EXPECT_EQ(hub->StatSave()->GetStatisticValue(StatisticType::Tiles), sum);
    }
}

TEST_F(Records, TilePassClaimsAreKeptByLevelRewardAndTrack) {
    Start();
    TilePassSave& pass = *hub->GetTilePassSave();
    pass.ClaimFree("Level1", 10);
    pass.ClaimPremium("Level1", 10);
    pass.LegendaryPurchased("Level1");
    // The free and the premium claim of reward 10 share one item, which notes both tracks.
    EXPECT_EQ(pass.Progress().at(0).items.size(), 1u);
    EXPECT_TRUE(pass.FreeClaimed("Level1", 10) && pass.PremiumClaimed("Level1", 10) && pass.HasLegendary("Level1"));
    // Buying the legendary track claims nothing in it, claims in one level say nothing of another,
    // and a premium claim does not make the premium track owned.
    EXPECT_FALSE(pass.LegendaryClaimed("Level1", 10) || pass.FreeClaimed("Level2", 10) || pass.HasPremium("Level1"));
}

}  // namespace
