#pragma once

#include <vector>

#include "daily/puzzle/daily_puzzle_repository.h"
#include "progression/grand_prize/grand_reward.h"

namespace DailyPuzzle {

using Data::Repositories::DailyPuzzleRepository::DailyPuzzleBookEntity;

/// Counts won pieces, places the pending ones on random empty spots and completes the puzzle at the twentieth.
class DailyPuzzleProgressTracker : public Tracked {
public:
    static constexpr int MaxPuzzlePieces = 20;

    explicit DailyPuzzleProgressTracker(std::vector<Shared<DailyPuzzleBookEntity>> puzzleBooks);
    ~DailyPuzzleProgressTracker() override;

    void PuzzlePieceGathered();
    /// Places every pending piece, at most one a spot, and completes the puzzle when no spot is left.
    void AddPiecesToPuzzle();
    static std::vector<int> GetEmptyPuzzlePieceIndexes();
    static bool CheckCurrentPuzzleCompletion();
    void OnPuzzleCompleted();
    /// Every spot still empty becomes pending; from the shop the puzzle screen opens to place them.
    void CompletePuzzle();

private:
    std::vector<Shared<DailyPuzzleBookEntity>> _puzzleBooks;
};

/// Turns a puzzle, page or book chest into a reward and grants it.
class DailyPuzzlePrizeController : public Tracked {
public:
    using GrandReward = Qivra::QuestSystem::GrandReward;
    using PoolData = Data::Repositories::DailyPuzzleRepository::PoolData;

    /// Draws without granting.
    static GrandReward SetupGeneratedReward(const PoolData& rewardPool);
    static void ClaimReward(const GrandReward& reward);
    /// Grants one card of the reward again and marks it in `BoostRewardIndex`; nothing for a reward without cards.
    static void BoostReward(GrandReward& reward);

private:
    static void GrantHomeItem(const GrandReward& reward);
};

}  // namespace DailyPuzzle
