#pragma once

#include <vector>

#include "daily/puzzle/daily_puzzle_repository.h"
#include "progression/grand_prize/prize_chest.h"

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

/// The chest of puzzles, pages and books: drawn and granted at once, it keeps nothing between claims.
const Qivra::QuestSystem::PrizeChest& PuzzleChest();

}  // namespace DailyPuzzle
