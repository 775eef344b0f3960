/*
 * Runs the daily puzzle in a started game and checks piece placement, piece drops, page and chest
 * claims, chest contents and remote overrides. Pieces are first counted as pending in the save,
 * and an event then moves them into empty spots. Tests set up the save directly, raise the events
 * or call the manager, and read the outcome from the same save. Random rolls are scripted where
 * the outcome depends on them.
 */
#include <gtest/gtest.h>

#include <set>

#include "daily/activities/daily_activity_manager.h"
#include "daily/puzzle/daily_puzzle_manager.h"
#include "daily/puzzle/daily_puzzle_progress.h"
#include "engine/core/random.h"
#include "persistence/records/daily_puzzle_save.h"
#include "persistence/records/home_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "progression/grand_prize/grand_prize_pool.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/repositories/repository_collection.h"
#include "support/game/test_game.h"

namespace {

using DailyPuzzle::DailyPuzzleBookEntity;
using DailyPuzzle::DailyPuzzleEntity;
using DailyPuzzle::DailyPuzzleManager;
using Qivra::QuestSystem::GrandReward;

// Looks up the save of the running game at each call without a null check, so a game must have
// started.
DailyPuzzleSave& Save() {
    return *SaveManager::I->GetDailyPuzzleSave();
}

DailyPuzzleManager& Manager() {
    return *DailyPuzzle::DailyPuzzleManager::I;
}

/// A book of these puzzles, none completed.
DailyPuzzleBookEntity Book(const std::string& id, const std::vector<std::string>& puzzles) {
    DailyPuzzleBookEntity book;
    book.Id = id;
    book.PuzzleIds = puzzles;
    // The count, the ids and the entities describe the same puzzles and have to agree. The
    // entities get nothing but an id.
    book.PuzzleCount = static_cast<int>(puzzles.size());
    for (const std::string& puzzle : puzzles) {
        auto entity = MakeShared<DailyPuzzleEntity>();
        entity->Id = puzzle;
        book.Puzzles.push_back(entity);
    }
    return book;
}

/// A new game on Zori, in play, with the puzzle of the day chosen.
class DailyPuzzleRun : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.RunUntilStarted());
        // The puzzle of the day may be chosen some frames after the start. The listener is added
        // only after that, so `placed` starts with what the test itself causes.
        ASSERT_TRUE(game.RunUntil([] { return Manager().ActivePuzzle() != nullptr; }));
        EventManager::Events.OnPuzzlePieceUnlocked.Add(
            &_listener, [this](int index, bool sequential) { placed.emplace_back(index, sequential); });
    }

    /// Fills every spot but these.
    static void LeaveEmpty(const std::set<int>& empty) {
        // In the save a spot at 0 is empty and one at 100 is filled. Every spot is written, so
        // nothing remains from an earlier call.
        for (int spot = 0; spot < DailyPuzzleManager::MaxPuzzlePieces; ++spot) {
            Save().PuzzleProgress()[spot] = empty.contains(spot) ? 0 : 100;
        }
    }

    TestGame game{{.remote = R"({"mainMenuActive": 0})"}};
    // Spot and sequential flag of each unlocked piece, in the order of the events.
    std::vector<std::pair<int, bool>> placed;

private:
    struct Listener : Tracked {
    } _listener;
};

}  // namespace

TEST_F(DailyPuzzleRun, PendingPiecesTakeDistinctEmptySpotsAndTheLastCompletesThePuzzle) {
    const std::set<int> empty{2, 5, 7, 11, 19};
    LeaveEmpty(empty);
    Save().SetPuzzleElements(3);
    EventManager::Events.OnUnlockMissingPuzzlePieces.Raise();
    // No frame is run in between: the pieces are placed while the event is being raised.
    ASSERT_EQ(placed.size(), 3u);
    std::set<int> spots;
    for (const auto& [index, sequential] : placed) {
        EXPECT_TRUE(empty.contains(index)) << index;
        spots.insert(index);
    }
    // A set drops duplicates, so three entries mean three different spots.
    EXPECT_EQ(spots.size(), 3u);
    // Only the first piece of a batch is announced as not sequential.
    EXPECT_FALSE(placed[0].second);
    EXPECT_TRUE(placed[1].second && placed[2].second);
    EXPECT_EQ(Save().PuzzleElements(), 0);
    EXPECT_EQ(Save().Completed(), 0);

    // The two spots left, and one piece too many: the puzzle completes and the spare piece has nowhere to go.
    Save().SetPuzzleElements(3);
    EventManager::Events.OnUnlockMissingPuzzlePieces.Raise();
    EXPECT_EQ(placed.size(), 5u);
    EXPECT_GT(Save().Completed(), 0);
    EXPECT_EQ(Save().PuzzleElements(), 0);
    const std::string& key = Save().CurrentPuzzleKey();
    ASSERT_TRUE(Save().PuzzleUnlocked(key));
    // An epoch of -1 marks a finished puzzle whose chest has not been claimed, which is why the
    // reward is available below.
    EXPECT_EQ(Save().UnlockedPuzzles().Find(key)->rewardEpoch, -1);
    EXPECT_TRUE(Manager().PuzzleRewardAvailableToClaim(key));
    EXPECT_FALSE(Manager().PuzzleIsActive());
}

TEST_F(DailyPuzzleRun, NoPieceDropsWhileEveryEmptySpotIsSpokenFor) {
    Manager().ActivateDailyPuzzle();
    LeaveEmpty({4});
    Save().SetPuzzleElements(1);
    // The one pending piece already matches the one empty spot, so nothing drops. The next try,
    // also on rolls of 0, does drop a piece once none is pending.
    Random::Script({0});
    EventManager::Events.OnTryDropPuzzlePiece.Raise({0, 30, 0});
    EXPECT_EQ(Save().PuzzleElements(), 1);

    Save().SetPuzzleElements(0);
    Random::Script({0, 0});
    EventManager::Events.OnTryDropPuzzlePiece.Raise({0, 30, 0});
    EXPECT_EQ(Save().PuzzleElements(), 1);
    // The cool-down of game time holds the next try back.
    LeaveEmpty({4, 8});
    // Two empty spots against one pending piece leave room for another, so the count alone would
    // not refuse this drop. No game time has passed since the last one.
    EventManager::Events.OnTryDropPuzzlePiece.Raise({0, 30, 0});
    EXPECT_EQ(Save().PuzzleElements(), 1);
}

TEST_F(DailyPuzzleRun, APageIsClaimableOnceWhenAllItsPuzzlesAreDoneAndAPageBeyondAShortBookUntilItIsClaimed) {
    const DailyPuzzleBookEntity book = Book("ShortBook", {"ShortA", "ShortB", "ShortC", "ShortD", "ShortE", "ShortF"});
    EXPECT_FALSE(Manager().IsBookPageClaimable(book, 0));
    for (const char* id : {"ShortA", "ShortB", "ShortC", "ShortD", "ShortE"}) Save().AddUnlockedPuzzle(id, 100);
    EXPECT_TRUE(Manager().IsBookPageClaimable(book, 0));
    // ShortF is still open, and it belongs to this page.
    EXPECT_FALSE(Manager().IsBookPageClaimable(book, 1));
    Save().AddUnlockedPuzzle("ShortF", 100);
    // The second page holds two puzzles; the pages beyond the book hold none to wait for.
    EXPECT_TRUE(Manager().IsBookPageClaimable(book, 1));
    for (int page : {2, 3, 4}) EXPECT_TRUE(Manager().IsBookPageClaimable(book, page)) << page;
    // A negative page is refused, unlike a page past the end.
    EXPECT_FALSE(Manager().IsBookPageClaimable(book, -1));

    Manager().ClaimBookPageReward(book, 0);
    // Claims are kept page by page: taking 0 and 3 closes those two and leaves page 1 open.
    Manager().ClaimBookPageReward(book, 3);
    EXPECT_FALSE(Manager().IsBookPageClaimable(book, 0));
    EXPECT_FALSE(Manager().IsBookPageClaimable(book, 3));
    EXPECT_TRUE(Manager().IsBookPageClaimable(book, 1));
    // Empties the error list without checking it, so this test says nothing about what the calls
    // logged.
    game.TakeErrors();
}

TEST_F(DailyPuzzleRun, AClaimedPuzzleChestIsNotPaidTwice) {
    DailyPuzzleBookEntity book = Book("ClaimBook", {"ClaimA"});
    Save().AddUnlockedPuzzle("ClaimA", 100);
    ASSERT_TRUE(Manager().PuzzleRewardAvailableToClaim("ClaimA"));
    Manager().ClaimPuzzleReward(book, "ClaimA");
    // The claim is recorded in the save, and that record is what closes the chest to a second
    // claim.
    EXPECT_TRUE(Save().PuzzleRewardClaimed("ClaimA"));
    EXPECT_FALSE(Manager().PuzzleRewardAvailableToClaim("ClaimA"));
    // An id that the book lacks claims nothing.
    Save().AddUnlockedPuzzle("Elsewhere", 100);
    Manager().ClaimPuzzleReward(book, "Elsewhere");
    EXPECT_FALSE(Save().PuzzleRewardClaimed("Elsewhere"));
}

TEST_F(DailyPuzzleRun, TheBoostGrantsTheCardItMarks) {
    GrandReward reward;
    reward.Resources = {{ResourceType::Wood, 7}, {ResourceType::Rock, 4}};
    ResourceSave& resources = *SaveManager::I->Resources();
    const int rock = resources.GetResourceAmount(ResourceType::Rock);
    const int wood = resources.GetResourceAmount(ResourceType::Wood);
    // A roll of 0.99 lands on the last of the two cards, index 1, which is Rock. Boost pays out
    // that card alone: 4 rock are added and the 7 wood are not.
    Random::Script({0.99f});
    DailyPuzzle::PuzzleChest().Boost(reward);
    EXPECT_EQ(reward.BoostRewardIndex, 1);
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::Rock), rock + 4);
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::Wood), wood);

    GrandReward nothing;
    DailyPuzzle::PuzzleChest().Boost(nothing);
    // An empty reward also reads 0, so the index alone does not tell that a first card was
    // boosted.
    EXPECT_EQ(nothing.BoostRewardIndex, 0);
}

// Prestige is the player's, so a puzzle chest holds it before the home planet is active; the activity chest does not.
TEST_F(DailyPuzzleRun, APuzzleChestDrawsAndGrantsPrestigeWithoutTheHomePlanet) {
    ASSERT_FALSE(SaveManager::I->Home()->Activated());
    const auto& pool = Manager().ActivePuzzle()->ChestReward;
    ASSERT_TRUE(pool);
    const RangeI range = pool->PrestigeAmountRange();
    // With a minimum of at least 1, a drawn amount of 0 cannot come from the range. The 0 of the
    // activity chest below therefore means that prestige was left out.
    ASSERT_GE(range.min, 1);

    const GrandReward reward = DailyPuzzle::PuzzleChest().Draw(*pool);
    EXPECT_GE(reward.PrestigeAmount, range.min);
    EXPECT_LE(reward.PrestigeAmount, range.max);
    const auto* activities = DailyActivities::DailyActivityManager::I->ActivityPrizeController();
    ASSERT_NE(activities, nullptr);
    // Draws from the very same pool, so the difference lies in the chest and not in its contents.
    EXPECT_EQ(activities->Chest().Draw(*pool).PrestigeAmount, 0);

    PrestigeSave& prestige = *SaveManager::I->Prestige();
    const int before = prestige.PrestigeExperience();
    DailyPuzzle::PuzzleChest().Grant(reward);
    EXPECT_EQ(prestige.PrestigeExperience(), before + reward.PrestigeAmount);
}

TEST(DailyPuzzleRepository, ARemoteChestReplacesThePuzzlesOwnAndTheFirstRecordOfAnIdWins) {
    // The reward list is JSON inside a JSON string, hence the escaped quotes. It names ZoriOak
    // twice and gives ZoriWell a blank chest key.
    TestGame game(
        {.remote =
             R"({"mainMenuActive": 0, "dailyPuzzleRewards": )"
             R"("[{\"id\": \"ZoriOak\", \"rk\": \"GoldenPuzzleChest\"}, {\"id\": \"ZoriOak\", \"rk\": \"Missing\"}, )"
             R"({\"id\": \"ZoriWell\", \"rk\": \" \"}]"})"});
    ASSERT_TRUE(game.RunUntilStarted());
    const std::vector<std::string> errors = game.TakeErrors();
    // The duplicate is the one error reported; the blank key passes silently and leaves ZoriWell
    // its own chest.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Duplicate remote found: ZoriOak"), std::string::npos) << errors[0];

    Shared<DailyPuzzleEntity> oak, well;
    auto& repository = *AssetManager::Repositories().dailyPuzzleRepository;
    repository.Get("ZoriOak", Action<Shared<DailyPuzzleEntity>>::Unowned([&](auto entity) { oak = entity; }));
    repository.Get("ZoriWell", Action<Shared<DailyPuzzleEntity>>::Unowned([&](auto entity) { well = entity; }));
    ASSERT_TRUE(game.RunUntil([&] { return oak && well && oak->RewardSprite && well->RewardSprite; }));
    // Waits for the chest's name, not just for a chest, since the entity may be handed over before
    // the remote one has replaced its own.
    ASSERT_TRUE(game.RunUntil([&] { return oak->ChestReward && oak->ChestReward->Name() == "GoldenPuzzleChest"; }, 5));
    EXPECT_EQ(well->ChestReward->Name(), "Puzzle");
    // A second request gets the same entity.
    Shared<DailyPuzzleEntity> again;
    // The result is compared without running a frame, so an entity already loaded has to arrive
    // within the call.
    repository.Get("ZoriOak", Action<Shared<DailyPuzzleEntity>>::Unowned([&](auto entity) { again = entity; }));
    EXPECT_EQ(again.Get(), oak.Get());
}
