#pragma once

#include <memory>
#include <string>
#include <vector>

#include "daily/puzzle/daily_puzzle_repository.h"
#include "foundation/processes/process_handle.h"

namespace DailyPuzzle {

using Data::Repositories::DailyPuzzleRepository::DailyPuzzleBookCollection;
using Data::Repositories::DailyPuzzleRepository::DailyPuzzleBookEntity;
using Data::Repositories::DailyPuzzleRepository::DailyPuzzleEntity;

/// The book's planet is unlocked.
bool BookPlanetUnlocked(const DailyPuzzleBookEntity& book);

/// Loads books and puzzles through the repositories; a book is filled by a process of its own.
class DailyPuzzleBuilder : public Tracked {
public:
    using OnPuzzle = Action<Shared<DailyPuzzleEntity>>;
    using OnBook = Action<Shared<DailyPuzzleBookEntity>, int>;

    ~DailyPuzzleBuilder() override;

    void BuildPuzzle(const std::string& id, OnPuzzle onComplete);
    /// Calls back with the book and its position once all its puzzles are in.
    void BuildPuzzleBook(const std::string& id, int index, OnBook onComplete);

private:
    Routine FillPuzzleBook(Shared<DailyPuzzleBookEntity> book);

    std::vector<std::unique_ptr<ProcessManagement::ProcessHandle>> _buildPuzzleBooksProcessCollection;
};

/// Builds every book of the collection and picks the puzzle of a new day.
class DailyPuzzleGenerator : public Tracked {
public:
    using OnBooks = Action<std::vector<Shared<DailyPuzzleBookEntity>>>;
    using OnPuzzle = Action<Shared<DailyPuzzleEntity>>;

    DailyPuzzleGenerator(Asset<DailyPuzzleBookCollection> collection, OnBooks onBooksGenerated);
    /// Starts building the books. A book whose puzzles are all cached is built inside this call.
    void Build();

    /// Resets the progress and starts a fresh puzzle, another than the saved one unless it is the last candidate.
    void Generate(OnPuzzle onPuzzleReady);
    /// The saved puzzle, with its progress.
    void Load(OnPuzzle onPuzzleReady);
    bool HaveAvailablePuzzle() const { return !_availablePuzzles.empty(); }
    void ResetProgress() const;

private:
    void AddPuzzleBookToList(Shared<DailyPuzzleBookEntity> book, int index);
    void CollectAvailablePuzzles();

    DailyPuzzleBuilder _dailyPuzzleBuilder;
    Asset<DailyPuzzleBookCollection> _puzzleBookCollection;
    OnBooks _onBooksGenerated;
    OnPuzzle _onPuzzleReady;
    std::vector<Shared<DailyPuzzleBookEntity>> _availablePuzzleBooks;
    std::vector<Shared<DailyPuzzleBookEntity>> _puzzleBooks;
    std::vector<Shared<DailyPuzzleEntity>> _availablePuzzles;
};

}  // namespace DailyPuzzle
