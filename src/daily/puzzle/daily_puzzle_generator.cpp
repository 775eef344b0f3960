/*
 * Loads the puzzle books of a collection side by side and picks a new puzzle from them. Build
 * requests the books, a process per book waits for its puzzles, and the last book to arrive fixes
 * the list of candidates and reports the finished books. Generate draws on that list, so it is of
 * use from that report on. Load fetches the saved puzzle by its key and does not need the books.
 */
#include "daily/puzzle/daily_puzzle_generator.h"

#include <algorithm>

#include "daily/puzzle/daily_puzzle_manager.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "foundation/utilities/random_choice.h"
#include "persistence/level_save_ids.h"
#include "persistence/records/daily_puzzle_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/levels/level_record.h"
#include "shell/repositories/repository_collection.h"

namespace DailyPuzzle {

namespace {

DailyPuzzleSave& Save() {
    return *SaveManager::I->GetDailyPuzzleSave();
}

const Data::Repositories::RepositoryCollection& Repositories() {
    return AssetManager::Repositories();
}

}  // namespace

// A book without a planet or whose planet has no level record counts as locked.
bool BookPlanetUnlocked(const DailyPuzzleBookEntity& book) {
    return book.PlanetData && book.PlanetData->levelRecord && LevelIdUnlocked(book.PlanetData->levelRecord->id);
}

DailyPuzzleBuilder::~DailyPuzzleBuilder() {
    // Ends the fills that are still waiting for puzzles, so their routines do not resume once the
    // builder is gone.
    for (const auto& process : _buildPuzzleBooksProcessCollection) process->Kill();
    _buildPuzzleBooksProcessCollection.clear();
}

void DailyPuzzleBuilder::BuildPuzzle(const std::string& id, OnPuzzle onComplete) {
    Repositories().dailyPuzzleRepository->Get(id, onComplete);
}

void DailyPuzzleBuilder::BuildPuzzleBook(const std::string& id, int index, OnBook onComplete) {
    Repositories().dailyPuzzleBookRepository->Get(
        id, {this, [this, id, index, onComplete](Shared<DailyPuzzleBookEntity> book) {
                 // The handle lives on the heap, so this reference stays valid even if the vector
                 // grows while Run is under way.
                 auto& process = *_buildPuzzleBooksProcessCollection.emplace_back(
                     std::make_unique<ProcessManagement::ProcessHandle>("DailyPuzzleBuilder/" + id));
                 process.Run(FillPuzzleBook(book), {this, [book, index, onComplete] { onComplete(book, index); }});
             }});
}

Routine DailyPuzzleBuilder::FillPuzzleBook(Shared<DailyPuzzleBookEntity> book) {
    book->ClearPuzzleList();
    // Shared by the routine and the load callbacks, so the counter stays valid whichever of them
    // ends last.
    auto loaded = MakeShared<int>(0);
    // Blank ids are taken off because no load is started for them: a count of 20 with 3 blank ids
    // waits for 17. The wait can end only if PuzzleCount is not larger than the number of ids
    // listed.
    int toLoad = book->PuzzleCount;
    for (int index = 0; index < std::ssize(book->PuzzleIds); ++index) {
        const std::string& id = book->PuzzleIds[index];
        if (IsBlank(id)) {
            --toLoad;
            continue;
        }
        Repositories().dailyPuzzleRepository->Get(id, {this, [book, index, loaded](Shared<DailyPuzzleEntity> puzzle) {
                                                           // A puzzle that failed to load leaves its slot empty.
                                                           if (!puzzle->Empty())
                                                               book->AddPuzzleEntityToList(puzzle, index);
                                                           // Failed loads count too; otherwise one missing
                                                           // puzzle would keep the book waiting for good.
                                                           ++*loaded;
                                                       }});
    }
    while (*loaded < toLoad) co_yield Wait::NextFrame();
}

DailyPuzzleGenerator::DailyPuzzleGenerator(Asset<DailyPuzzleBookCollection> collection, OnBooks onBooksGenerated)
    : _puzzleBookCollection(std::move(collection)), _onBooksGenerated(std::move(onBooksGenerated)) {}

void DailyPuzzleGenerator::Build() {
    _availablePuzzleBooks.clear();
    const auto& records = _puzzleBookCollection->puzzleBooks;
    // A null slot means a book still on its way. The list gets its full size before the first
    // request because a cached book reports back inside the loop, and a shorter list would look
    // complete too early.
    _puzzleBooks.assign(records.size(), nullptr);
    for (int index = 0; index < std::ssize(records); ++index) {
        // A record that is missing still takes its place, as an empty book.
        const std::string id = records[index] ? records[index]->Id() : std::string();
        _dailyPuzzleBuilder.BuildPuzzleBook(id, index, {this, &DailyPuzzleGenerator::AddPuzzleBookToList});
    }
}

// Books may arrive in any order, and the index keeps them in the order of the collection. With
// three records arriving as 2, 0, 1, the first two calls return at the null check and the third
// one finishes the build.
void DailyPuzzleGenerator::AddPuzzleBookToList(Shared<DailyPuzzleBookEntity> book, int index) {
    if (book->Empty()) {
        Log::Warning("The puzzle book at {0} did not load and is left out", index);
    } else if (BookPlanetUnlocked(*book)) {
        _availablePuzzleBooks.push_back(book);
    }
    // Done for locked books too, and before the candidates are collected.
    if (!book->Empty()) book->CheckCompletion();
    _puzzleBooks.at(index) = book;
    if (std::ranges::any_of(_puzzleBooks, [](const auto& slot) { return !slot; })) return;
    CollectAvailablePuzzles();
    std::vector<Shared<DailyPuzzleBookEntity>> books;
    for (const auto& slot : _puzzleBooks) {
        // Dropping failed books closes the gaps, so a position in the reported list may differ
        // from that in the collection: if book 1 of 0 to 2 fails, book 2 moves to position 1.
        if (!slot->Empty()) books.push_back(slot);
    }
    _onBooksGenerated(std::move(books));
}

// Takes a snapshot when the last book is in; Generate does not refresh it. Books with a claim time
// and puzzles the save rules out give no candidates.
void DailyPuzzleGenerator::CollectAvailablePuzzles() {
    _availablePuzzles.clear();
    DailyPuzzleSave& save = Save();
    for (const auto& book : _availablePuzzleBooks) {
        if (save.GetBookSave(book->Id)->claimEpoch >= 1) continue;
        for (const Shared<DailyPuzzleEntity>& puzzle : book->Puzzles) {
            if (puzzle && save.CanUsePuzzle(puzzle->Id)) _availablePuzzles.push_back(puzzle);
        }
    }
}

// Leaves the current puzzle key and the epoch alone; Generate sets those afterwards.
void DailyPuzzleGenerator::ResetProgress() const {
    DailyPuzzleSave& save = Save();
    save.PuzzleProgress().assign(DailyPuzzleManager::MaxPuzzlePieces, 0);
    save.SetPuzzleElements(0);
    save.SetCompleted(0);
    save.Save(true);
}

void DailyPuzzleGenerator::Generate(OnPuzzle onPuzzleReady) {
    _onPuzzleReady = std::move(onPuzzleReady);
    // Without candidates the callback is not called and the save stays as it was, so the caller
    // can ask HaveAvailablePuzzle first.
    if (_availablePuzzles.empty()) return;
    DailyPuzzleSave& save = Save();
    Shared<DailyPuzzleEntity> candidate = _availablePuzzles.front();
    if (_availablePuzzles.size() > 1) {
        std::vector<Shared<DailyPuzzleEntity>> others;
        for (const auto& puzzle : _availablePuzzles) {
            // Compared before the new key is stored below. With A, B and C available and B saved,
            // the draw is between A and C; a sole candidate skips this and may repeat the saved
            // puzzle.
            if (puzzle->Id != save.CurrentPuzzleKey()) others.push_back(puzzle);
        }
        candidate = CollectionExt::GetRandomElement(others);
    }
    ResetProgress();
    save.SetCurrentPuzzleKey(candidate->Id);
    save.SetEpoch(ServerNow());
    save.Save(true);
    // Called after the save is written, so the receiver already finds the new key and cleared
    // progress there.
    _onPuzzleReady(candidate);
}

void DailyPuzzleGenerator::Load(OnPuzzle onPuzzleReady) {
    _onPuzzleReady = std::move(onPuzzleReady);
    _dailyPuzzleBuilder.BuildPuzzle(Save().CurrentPuzzleKey(), {this, [this](Shared<DailyPuzzleEntity> puzzle) {
                                                                    // A saved puzzle that is gone means none today.
                                                                    if (puzzle->Empty()) return;
                                                                    _onPuzzleReady(puzzle);
                                                                }});
}

}  // namespace DailyPuzzle
