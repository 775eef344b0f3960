/*
 * Turns won puzzle pieces into filled spots of the saved daily puzzle, driven by three events. A
 * won piece first only raises a pending count; placing spreads that count over random empty spots,
 * and filling the last one completes the puzzle. Buying the puzzle sets the count to what is
 * missing and leaves the placing to a later unlock event. The progress itself lives in the daily
 * puzzle save, not in the tracker.
 */
#include "daily/puzzle/daily_puzzle_progress.h"

#include "daily/puzzle/daily_puzzle_manager.h"
#include "foundation/utilities/random_choice.h"
#include "persistence/records/daily_puzzle_save.h"
#include "persistence/save_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/events/event_manager.h"
#include "ui/core/game_ui.h"

namespace DailyPuzzle {

namespace {

DailyPuzzleSave& Save() {
    return *SaveManager::I->GetDailyPuzzleSave();
}

}  // namespace

DailyPuzzleProgressTracker::DailyPuzzleProgressTracker(std::vector<Shared<DailyPuzzleBookEntity>> puzzleBooks)
    : _puzzleBooks(std::move(puzzleBooks)) {
    auto& events = EventManager::Events;
    events.OnPuzzlePieceGathered.Add(this, &DailyPuzzleProgressTracker::PuzzlePieceGathered);
    events.OnUnlockMissingPuzzlePieces.Add(this, &DailyPuzzleProgressTracker::AddPiecesToPuzzle);
    events.OnPuzzleBought.Add(this, &DailyPuzzleProgressTracker::CompletePuzzle);
}

// Mirrors the constructor: a new subscription there needs its release here.
DailyPuzzleProgressTracker::~DailyPuzzleProgressTracker() {
    auto& events = EventManager::Events;
    events.OnPuzzlePieceGathered.RemoveOwner(this);
    events.OnUnlockMissingPuzzlePieces.RemoveOwner(this);
    events.OnPuzzleBought.RemoveOwner(this);
}

void DailyPuzzleProgressTracker::PuzzlePieceGathered() {
    Save().SetPuzzleElements(Save().PuzzleElements() + 1);
    Analytics::AnalyticsTracker::TrackPuzzlePieceGathered();
    Save().Save(true);
}

std::vector<int> DailyPuzzleProgressTracker::GetEmptyPuzzlePieceIndexes() {
    std::vector<int> empty;
    const std::vector<std::int64_t>& spots = Save().PuzzleProgress();
    for (int index = 0; index < std::ssize(spots); ++index) {
        // A filled spot holds the stamp of its placing; anything below 1 is empty.
        if (spots[index] < 1) empty.push_back(index);
    }
    return empty;
}

bool DailyPuzzleProgressTracker::CheckCurrentPuzzleCompletion() {
    return GetEmptyPuzzlePieceIndexes().empty();
}

void DailyPuzzleProgressTracker::AddPiecesToPuzzle() {
    DailyPuzzleSave& save = Save();
    for (int placed = 0; placed < save.PuzzleElements(); ++placed) {
        // Looked up anew for each piece, so a spot just stamped can't be drawn again. With 3
        // pending and 2 empty spots, two are filled and the third turn breaks out.
        const std::vector<int> empty = GetEmptyPuzzlePieceIndexes();
        // More pending pieces than spots: the spare ones have nowhere to go.
        if (empty.empty()) break;
        const int index = CollectionExt::GetRandomElement(empty);
        save.PuzzleProgress().at(index) = Stamp();
        EventManager::Events.OnPuzzlePieceUnlocked.Raise(index, placed != 0);
    }
    // Reset only after the loop, whose condition reads this count.
    save.SetPuzzleElements(0);
    save.Save(true);
    if (CheckCurrentPuzzleCompletion()) OnPuzzleCompleted();
}

void DailyPuzzleProgressTracker::OnPuzzleCompleted() {
    Analytics::AnalyticsTracker::TrackPuzzleCompleted();
    DailyPuzzleSave& save = Save();
    save.SetCompleted(Stamp());
    save.AddUnlockedPuzzle(save.CurrentPuzzleKey(), Stamp());
    // Raised once the completion is recorded, so listeners read the finished state.
    EventManager::Events.OnPuzzleCompleted.Raise();
    save.Save(true);
}

void DailyPuzzleProgressTracker::CompletePuzzle() {
    // Replaces the pending count instead of adding to it: with 13 of 20 spots filled and 2 pieces
    // pending, it becomes 7, not 9.
    Save().SetPuzzleElements(std::ssize(GetEmptyPuzzlePieceIndexes()));
    Save().Save(true);
    if (GameUI::I && GameUI::I->CurrentScreenIs(GameScreenType::Shop)) {
        GameUI::I->CloseCurrentScreen();
        GameUI::I->OpenScreen(GameScreenType::DailyPuzzleScreen);
    }
}

const Qivra::QuestSystem::PrizeChest& PuzzleChest() {
    static const Qivra::QuestSystem::PrizeChest chest(
        {.prizeType = GrandPrizeType::Puzzle, .name = "Puzzle chest", .prestigeNeedsActiveHome = false});
    return chest;
}

}  // namespace DailyPuzzle
