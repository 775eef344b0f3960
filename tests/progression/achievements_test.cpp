/*
 * Checks the rules of achievement progress in a running game: how the remote list decides what is
 * shown and paid, how values are raised, clamped and saved, and how the retroactive recalculation
 * and the switch for updates behave. The remote configuration is fixed when the game is created,
 * so each test brings its own. Several tests change the save or a switch and then restart the
 * scene, because a new manager loads its entities from the save.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "persistence/records/achievement_save.h"
#include "persistence/records/statistic_save.h"
#include "persistence/save_manager.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/achievements/achievement_store_services.h"
#include "shell/game/game_manager.h"
#include "support/game/test_game.h"

using Qivra::Achievements::AchievementManager;
using Qivra::Achievements::AchievementRewardType;
using SaveRecord = Vornack::Achievements::Storage::AchievementSaveRecord;

namespace {

AchievementManager& Manager() {
    return *AchievementManager::I;
}

bool Contains(const std::vector<std::string>& lines, std::string_view text) {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

/// Runs a change that restarts the scene, and then until the new scene has started.
template <class Change>
bool RestartBy(TestGame& game, Change change) {
    // The current manager is noted before the change, because afterwards the old and the new could
    // not be told apart.
    const Ref<AchievementManager> before = AchievementManager::I;
    change();
    // The manager must exist and differ from the old one before the game counts as started.
    // Without that comparison the wait could end at once on the old scene, which had started too.
    return game.RunUntil([before] {
        return AchievementManager::I && AchievementManager::I != before && GameManager::I &&
               GameManager::I->GameStarted();
    });
}

// Finds the saved record by id, or null when there is none. The pointer leads into the list
// itself, so it should be used before records are added.
const SaveRecord* Saved(const std::string& id) {
    const auto& records = SaveManager::I->Achievements()->Records();
    const auto found = std::ranges::find(records, id, &SaveRecord::id);
    return found == records.end() ? nullptr : &*found;
}

TEST(Achievements, TheRemoteListShowsAndPaysWhatItNamesAndSkipsWhatCannotBeUsed) {
    // Besides usable entries the list holds a second Lumberjack, a reward type of 2, a negative
    // amount, an entry without an id and an id that no achievement has.
    TestGame game({.remote = R"({"mainMenuActive": 0, "achievements": [
        {"i": "Lumberjack", "t": 1, "a": 50}, {"i": "Lumberjack", "t": 0, "a": 3},
        {"i": "Hoarder", "t": 2, "a": 5}, {"i": "Seafarer", "t": 0, "a": -1}, {"t": 0, "a": 1},
        {"i": "Nobody", "t": 0, "a": 1}]})"});
    ASSERT_TRUE(game.RunUntilStarted());
    const auto errors = game.TakeErrors();
    EXPECT_TRUE(Contains(errors, "Duplicate remote found: Lumberjack"));
    EXPECT_TRUE(Contains(errors, "2 records in all were skipped"));

    const auto lumberjack = Manager().Get("Lumberjack");
    EXPECT_TRUE(lumberjack->Visible());
    // The first of the two entries counts: 50 tokens, not the 3 of the repeated one.
    EXPECT_EQ(lumberjack->RewardType(), AchievementRewardType::Token);
    EXPECT_EQ(lumberjack->RewardAmount(), 50);
    // A reward type that the game does not know is shown all the same; its claim pays nothing.
    const auto hoarder = Manager().Get("Hoarder");
    EXPECT_TRUE(hoarder->Visible());
    // Compared as a number because the value is carried through unchanged from the list.
    EXPECT_EQ(static_cast<int>(hoarder->RewardType()), 2);
    const auto seafarer = Manager().Get("Seafarer");
    // The negative amount makes the entry unusable, so the achievement stays hidden and keeps its
    // own reward.
    EXPECT_FALSE(seafarer->Visible());
    EXPECT_EQ(seafarer->RewardType(), AchievementRewardType::Ticket);  // as authored
    EXPECT_EQ(seafarer->RewardAmount(), 5);
    EXPECT_FALSE(Manager().Get("Nobody"));
}

TEST(Achievements, AnUnreadableListShowsNothingAndTheGamePlaysOn) {
    TestGame game({.remote = R"({"mainMenuActive": 0, "achievements": "not json"})"});
    ASSERT_TRUE(game.RunUntilStarted());
    // The whole list fails as one, so there is one error and not one for each achievement.
    EXPECT_EQ(game.TakeErrors().size(), 1u);
    Manager().CompleteNextAchievement();  // hidden ones still progress and complete
    EXPECT_TRUE(Manager().Get("PickupCollector")->Completed());
    for (const auto& entity : Manager().Entities()) EXPECT_FALSE(entity->Visible());
    const auto statistics = SaveManager::I->StatSave();
    // The completion above belongs to a hidden achievement, and those add neither to the count nor
    // to the score.
    EXPECT_EQ(statistics->GetStatisticValue(StatisticType::AchievementsCompleted), 0);
    EXPECT_EQ(statistics->GetStatisticValue(StatisticType::AchievementTotalScore), 0);
    game.Advance(5);
    EXPECT_TRUE(GameManager::I->GameStarted());
}

TEST(Achievements, SetOnlyRaisesAndCountsOnlyVisibleCompletions) {
    TestGame game({.remote = R"({"mainMenuActive": 0})"});
    ASSERT_TRUE(game.RunUntilStarted());
    Manager().Set("Lumberjack", 7);
    // A lower value is ignored, so the 7 stands.
    Manager().Set("Lumberjack", 5);
    EXPECT_EQ(Manager().Get("Lumberjack")->Value(), 7);
    // 25 is cut to the maximum of 20, which also completes it.
    Manager().Set("PickupCollector", 25);
    const auto pickups = Manager().Get("PickupCollector");
    EXPECT_EQ(pickups->Value(), 20);
    EXPECT_TRUE(pickups->Completed());
    EXPECT_TRUE(Saved("PickupCollector")->completed);
    // A lower bound is enough to show that a real time was stored and not zero, since the exact
    // moment is not fixed here.
    EXPECT_GT(Saved("PickupCollector")->completedAt, 6'000'000'000'000'000'00LL);  // ticks since year 1
    Manager().Set("Nobody", 3);
    // PickupCollector is the one completion; the unknown id before it is ignored and Lumberjack at
    // 7 is still open.
    EXPECT_EQ(Manager().GetCompletedAmount(), 1);
    EXPECT_EQ(Manager().GetTotalScore(), 10);
    // Signed out, nothing reaches the platform.
    EXPECT_FALSE(Qivra::Achievements::AchievementStoreServices::IsConnected());
    EXPECT_FALSE(Qivra::Achievements::AchievementStoreServices::UnlockAchievement("PickupCollector", {}));
}

TEST(Achievements, SavedValuesOutsideTheirRangeAreClampedWhenLoaded) {
    TestGame game({.remote = R"({"mainMenuActive": 0})"});
    ASSERT_TRUE(game.RunUntilStarted());
    auto& records = SaveManager::I->Achievements()->Records();
    // Written straight into the save, past Set and its clamping. The fields are the id, value,
    // completed, completion ticks and claimed.
    records.push_back({"PickupCollector", 99, false, 0, false});
    records.push_back({"Lumberjack", -3, true, -5, false});
    // The save has to be written before the restart, since the new scene reads its values from
    // there.
    SaveManager::I->Achievements()->Save(true);
    ASSERT_TRUE(RestartBy(game, [] { GameManager::I->RestartScene(); }));
    // 99 comes back as the maximum of 20 and -3 as 0; the negative completion time becomes 0 as
    // well. Both repairs leave a warning.
    EXPECT_EQ(Manager().Get("PickupCollector")->Value(), 20);
    EXPECT_EQ(Manager().Get("Lumberjack")->Value(), 0);
    EXPECT_EQ(Manager().Get("Lumberjack")->CompletedAt().Ticks(), 0);
    const auto warnings = game.TakeWarnings();
    EXPECT_TRUE(Contains(warnings, "Saved value 99 of achievement PickupCollector"));
    EXPECT_TRUE(Contains(warnings, "Achievement Lumberjack was completed before year 1"));
}

TEST(Achievements, TheRecalculationRunsOnceAndAgainWhenAskedWithoutLoweringAnything) {
    TestGame game({.remote = R"({"mainMenuActive": 0})"});
    ASSERT_TRUE(game.RunUntilStarted());
    // The first start has already performed the update, so the flag is set before the test does
    // anything.
    EXPECT_TRUE(SaveManager::I->Achievements()->RetroactiveUpdatePerformed());
    EXPECT_FALSE(Manager().GetEntityToShowWhenOpened());  // nothing claimable
    Manager().Set("Lumberjack", 300);
    ASSERT_TRUE(RestartBy(game, [] {
        // Clears the flag and restarts the scene by itself; the new scene performs the update and
        // sets the flag again.
        Manager().ExecuteAdditiveRetroactiveUpdate();
        EXPECT_FALSE(SaveManager::I->Achievements()->RetroactiveUpdatePerformed());
    }));
    EXPECT_TRUE(SaveManager::I->Achievements()->RetroactiveUpdatePerformed());
    EXPECT_EQ(Manager().Get("Lumberjack")->Value(), 300);  // the wood gathered is less
}

TEST(Achievements, WithUpdatesDisallowedNothingProgressesAndTheSaveIsErased) {
    TestGame game({.remote = R"({"mainMenuActive": 0})"});
    ASSERT_TRUE(game.RunUntilStarted());
    // Gives the switch some progress to erase.
    Manager().Set("Lumberjack", 30);
    ASSERT_TRUE(RestartBy(game, [] { Manager().ToggleUpdateAllowed(); }));
    game.Advance(1);
    // The switch is a static member, so it outlives the scene and the manager that toggled it.
    EXPECT_FALSE(AchievementManager::UpdateAllowed);
    EXPECT_EQ(Manager().Get("Lumberjack")->Value(), 0);
    // Dropped without an error while updates are disallowed. The same request counts again after
    // the second toggle and starts from zero.
    AchievementManager::Execute({"ResourcePickupPickedUp", 1});
    EXPECT_EQ(Manager().Get("PickupCollector")->Value(), 0);
    ASSERT_TRUE(RestartBy(game, [] { Manager().ToggleUpdateAllowed(); }));
    AchievementManager::Execute({"ResourcePickupPickedUp", 1});
    EXPECT_EQ(Manager().Get("PickupCollector")->Value(), 1);
}

}  // namespace
