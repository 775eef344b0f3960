#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "persistence/records/home_prize_save.h"

namespace DailyPuzzle {

/// A completed puzzle of the collection.
struct DailyPuzzleSaveEntity {
    std::string id;
    std::int64_t unlockEpoch = 0;   ///< "ue": 0 for none
    std::int64_t rewardEpoch = -1;  ///< "re": -1 until claimed

    void Describe(Fields& fields);
};

/// A claimed page of a puzzle book.
struct DailyPuzzleBookPageSaveEntity {
    int index = 0;                ///< "i"
    std::int64_t claimEpoch = 0;  ///< "ce": 0 for none

    void Describe(Fields& fields);
};

/// A puzzle book that the player has started.
struct DailyPuzzleBookSaveEntity {
    std::string id;
    std::vector<DailyPuzzleBookPageSaveEntity> pages;  ///< "p"
    std::int64_t claimEpoch = 0;                       ///< "ce": of the whole book; 0 until then

    /// True while no claimed page carries the index.
    bool PageRewardClaimed(int pageIndex) const {
        return std::ranges::none_of(pages, [pageIndex](const auto& page) { return page.index == pageIndex; });
    }
    bool IsClaimed() const { return claimEpoch > 0; }
    void Describe(Fields& fields);
};

}  // namespace DailyPuzzle

/// The daily puzzle and the collection. Epochs are server Unix seconds, 0 when unset; setters only store.
class DailyPuzzleSave : public HomePrizeSave {
public:
    static constexpr SaveFormat FORMAT{"DailyPuzzleSave", "", "DailyPuzzleSaveData", "1.0.0"};
    static constexpr int PIECE_COUNT = 20;

    DailyPuzzleSave() : HomePrizeSave(FORMAT) {}

    void Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data) override;
    void Describe(Fields& fields) override;

    void AddUnlockedPuzzle(const std::string& key, std::int64_t epoch);
    bool CanUsePuzzle(const std::string& key) const { return !PuzzleUnlocked(key); }
    bool PuzzleUnlocked(const std::string& key) const { return _unlockedPuzzles.Contains(key); }
    bool PuzzleRewardClaimed(const std::string& key) const;
    /// The puzzle must be unlocked.
    void ClaimPuzzleReward(const std::string& key, std::int64_t epoch);

    void AddBook(const std::string& id) { GetBookSave(id); }
    bool ContainsBooks(const std::string& key) const { return _puzzleBooks.Contains(key); }
    Shared<DailyPuzzle::DailyPuzzleBookSaveEntity> GetBookSave(const std::string& key);

    /// "k"
    const std::string& CurrentPuzzleKey() const { return _currentPuzzleKey; }
    void SetCurrentPuzzleKey(std::string value) { _currentPuzzleKey = std::move(value); }
    /// "e": when the puzzle was generated
    std::int64_t Epoch() const { return _epoch; }
    void SetEpoch(std::int64_t value) { _epoch = value; }
    /// "p": when each piece was placed
    std::vector<std::int64_t>& PuzzleProgress() { return _puzzleProgress; }
    /// "pe": pieces gathered and not yet placed
    int PuzzleElements() const { return _puzzleElements; }
    void SetPuzzleElements(int value) { _puzzleElements = value; }
    /// "c": server epoch seconds of the completion; 0 for none
    std::int64_t Completed() const { return _completed; }
    void SetCompleted(std::int64_t value) { _completed = value; }
    /// "ae": server epoch seconds of the end of the advertisement's cooldown; 0 for none
    std::int64_t AdEpoch() const { return _adEpoch; }
    void SetAdEpoch(std::int64_t value) { _adEpoch = value; }
    /// "a": server epoch seconds of the activation; 0 for none
    std::int64_t Activated() const { return _activated; }
    void SetActivated(std::int64_t value) { _activated = value; }
    /// "up"
    const auto& UnlockedPuzzles() const { return _unlockedPuzzles; }
    /// "pb"
    const auto& PuzzleBooks() const { return _puzzleBooks; }

private:
    std::string _currentPuzzleKey;
    std::int64_t _epoch = 0;  ///< Server epoch seconds; 0 for none.
    std::vector<std::int64_t> _puzzleProgress = std::vector<std::int64_t>(PIECE_COUNT);  ///< 0 for an empty slot.
    int _puzzleElements = 0;
    std::int64_t _completed = 0;  ///< Server epoch seconds; 0 for none.
    std::int64_t _adEpoch = 0;    ///< Server epoch seconds; 0 for none.
    int _reserved = 0;
    std::int64_t _activated = 0;  ///< Server epoch seconds; 0 for none.
    KeyedList<DailyPuzzle::DailyPuzzleSaveEntity, &DailyPuzzle::DailyPuzzleSaveEntity::id> _unlockedPuzzles;
    KeyedList<DailyPuzzle::DailyPuzzleBookSaveEntity, &DailyPuzzle::DailyPuzzleBookSaveEntity::id> _puzzleBooks;
};
