/*
 * Stores the daily puzzle in progress, the collection of unlocked puzzles and the puzzle books.
 * Initialize loads the fields first, then pads the piece list and rebuilds the key caches of both
 * lists for the lookups by id. Only claiming a puzzle's reward saves here; unlocking a puzzle or
 * adding a book leaves that to the caller.
 */
#include "persistence/records/daily_puzzle_save.h"

#include "engine/data/fields.h"
#include "persistence/stored_values.h"

void DailyPuzzle::DailyPuzzleSaveEntity::Describe(Fields& fields) {
    fields("id", id);
    fields("ue", unlockEpoch);
    fields("re", rewardEpoch);
}

void DailyPuzzle::DailyPuzzleBookPageSaveEntity::Describe(Fields& fields) {
    fields("i", index).AtLeast(0);
    fields("ce", claimEpoch);
}

void DailyPuzzle::DailyPuzzleBookSaveEntity::Describe(Fields& fields) {
    fields("id", id);
    fields("p", pages);
    fields("ce", claimEpoch);
}

void DailyPuzzleSave::Describe(Fields& fields) {
    SaveBase::Describe(fields);
    fields("k", _currentPuzzleKey);
    fields("e", _epoch);
    fields("p", _puzzleProgress);
    fields("pe", _puzzleElements).AtLeast(0);
    fields("c", _completed);
    fields("ae", _adEpoch);
    fields.Carried("re", _reserved);
    fields("a", _activated);
    fields("hp", _unlockedHomePrizes.Stored());
    fields("up", _unlockedPuzzles.Stored());
    fields("pb", _puzzleBooks.Stored());
}

void DailyPuzzleSave::Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data) {
    HomePrizeSave::Initialize(manager, fileInfo, data);
    // A stored list may be shorter than PIECE_COUNT, and each piece needs its slot.
    PadToLength(_puzzleProgress, PIECE_COUNT);
    _unlockedPuzzles.RebuildCache();
    _puzzleBooks.RebuildCache();
}

// A puzzle that is already unlocked keeps its first epoch, and its reward state is untouched.
void DailyPuzzleSave::AddUnlockedPuzzle(const std::string& key, std::int64_t epoch) {
    if (!PuzzleUnlocked(key)) GetOrCreate(_unlockedPuzzles, key)->unlockEpoch = epoch;
}

// False both for a puzzle that is not unlocked and for one whose reward epoch is still -1.
bool DailyPuzzleSave::PuzzleRewardClaimed(const std::string& key) const {
    const auto puzzle = _unlockedPuzzles.Find(key);
    return puzzle && puzzle->rewardEpoch > 0;
}

void DailyPuzzleSave::ClaimPuzzleReward(const std::string& key, std::int64_t epoch) {
    _unlockedPuzzles.Find(key)->rewardEpoch = epoch;
    Save(true);
}

// Creates the book when it is missing, which is all that AddBook relies on; use ContainsBooks to
// ask without adding one.
Shared<DailyPuzzle::DailyPuzzleBookSaveEntity> DailyPuzzleSave::GetBookSave(const std::string& key) {
    return GetOrCreate(_puzzleBooks, key);
}
