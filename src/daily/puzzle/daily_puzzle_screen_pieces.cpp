// How the puzzle screen places pieces: each flies to its cover, which flashes away, and the twentieth hands the
// puzzle over to the completion popup and its book.

#include <algorithm>

#include "daily/puzzle/daily_puzzle_book_screen.h"
#include "daily/puzzle/daily_puzzle_manager.h"
#include "daily/puzzle/daily_puzzle_screen.h"
#include "daily/puzzle/puzzle_piece_ui_element.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "purchases/tickets/ticket_panel.h"
#include "shell/pools/effect_manager.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/rewards/particle_settings.h"

namespace UI::Screens::DailyPuzzleScreen {

namespace {

constexpr float COMPLETE_POPUP_DELAY = 0.75f;  ///< Unscaled seconds.

}  // namespace

// The running index sets apart the pieces of one batch: a call that is not sequential restarts it
// at 0, and each sequential call after that takes the next number.
void DailyPuzzleScreen::UnlockPuzzlePiece(int index, bool sequential) {
    if (!sequential) _sequenceIndex = 0;
    PuzzlePieceUnlock(index, _sequenceIndex);
    ++_sequenceIndex;
}

// Progress counts a piece as it takes off, while `_unlockedPieceCount` rises only when it lands,
// so the bar runs ahead of the covers during a flight.
void DailyPuzzleScreen::PuzzlePieceUnlock(int index, int sequenceIndex) {
    ++_currentProgressCount;
    UpdateProgressbar(true);
    const Ref<PuzzlePieceUIElement> cover =
        index >= 0 && index < std::ssize(puzzlePieces) ? puzzlePieces[index] : nullptr;
    // With no cover to fly to, the piece counts as landed at once. Otherwise the landed count
    // would fall short of 20 and the completion would not start.
    if (!cover) return OnUnlockComplete(index);
    ResourceFlySettings settings;
    settings.rewardAmount = 1;
    settings.startWorldPosition = puzzlePiece->GetTransform()->Position();
    // The value built from the index is 0.1 for the first piece of a batch, then 0.3, 0.5 and so
    // on, so pieces placed together do not share it.
    settings.particleSettings = ParticleSettings(cover->RectTransform(), puzzlePiece->GetSprite(),
                                                 0.2f * sequenceIndex + 0.1f, 0.4f, 0.25f, 30, 6, 0.2f);
    settings.onComplete = {this, [this, index] { OnUnlockComplete(index); }};
    _gameUI->ResourceFly(settings, false);
}

void DailyPuzzleScreen::OnUnlockComplete(int index) {
    if (index >= 0 && index < std::ssize(puzzlePieces) && puzzlePieces[index]) puzzlePieces[index]->OpenPiece();
    PlayParticle(index);
    // The count rises before the comparison, so the twentieth landing takes it from 19 to 20 and
    // passes. Only the number of landings matters, not which spot was filled last.
    if (++_unlockedPieceCount > MaxPieceCount - 1) PuzzleUnlocked();
}

void DailyPuzzleScreen::SetParticlesActive(bool active) {
    for (const Ref<SceneObject>& particle : puzzleParticles) {
        if (particle) particle->SetActive(active);
    }
}

// A spot without an effect is skipped quietly; neither its cover nor the count depends on the
// effect.
void DailyPuzzleScreen::PlayParticle(int index) {
    if (index < 0 || index >= std::ssize(puzzleParticles) || !puzzleParticles[index]) return;
    const Ref<SceneObject> particle = puzzleParticles[index];
    particle->SetActive(true);
    EffectManager::Play(particle);
}

// Works out where the finished puzzle sits in its book, then leaves the rest to the delayed
// routine. If no book holds the puzzle, no breadcrumb is raised and the position stays at 1, the
// first place of the first page.
void DailyPuzzleScreen::PuzzleUnlocked() {
    PuzzleContentByStatus(true);
    const auto& puzzle = _dailyPuzzleManager->ActivePuzzle();
    if (!puzzle) return;
    const auto book = _dailyPuzzleManager->GetPuzzleBookByPuzzleId(puzzle->Id);
    int puzzleIndex = 1;
    if (book) {
        BreadcrumbManager::I->Increment(DailyPuzzle::DailyPuzzleManager::PuzzleDot(book->Id, puzzle->Id));
        const auto found = std::ranges::find_if(book->Puzzles, [&](const auto& each) { return each == puzzle; });
        if (found != book->Puzzles.end()) puzzleIndex = static_cast<int>(found - book->Puzzles.begin()) + 1;
    }
    // A page holds four puzzles, and both results count from 0. The sixth puzzle gives page (6 +
    // 3) / 4 - 1 = 1 and element (6 - 1) % 4 = 1, the second place on the second page.
    const int pageIndex = (puzzleIndex + 3) / 4 - 1;
    if (_gameUI->ticketPanel) _gameUI->ticketPanel->Hide(false);
    _completionProcess.Run(OpenCompletion(pageIndex, (puzzleIndex - 1) % 4));
}

Routine DailyPuzzleScreen::OpenCompletion(int pageIndex, int elementIndex) {
    co_yield Wait::UnscaledSeconds(COMPLETE_POPUP_DELAY);
    // Puzzle and book are looked up again after the wait, while the page and element were fixed
    // before it.
    const auto puzzle = _dailyPuzzleManager->ActivePuzzle();
    const auto book = puzzle ? _dailyPuzzleManager->GetPuzzleBookByPuzzleId(puzzle->Id) : nullptr;
    _gameUI->popPopUpManager->OpenPopUp(
        PopUpType::DailyPuzzleCompletePopUp,
        {this,
         [this, book, pageIndex, elementIndex] {
             if (book) {
                 _gameUI->OpenScreen(GameScreenType::DailyPuzzleBookScreen, {}, {},
                                     {this, [this, book, pageIndex, elementIndex] {
                                          if (const auto screen = _gameUI->FindScreen<DailyPuzzleBookScreen>(
                                                  GameScreenType::DailyPuzzleBookScreen)) {
                                              screen->Setup(book, pageIndex, elementIndex);
                                          }
                                      }});
             }
             // Outside the check for a book, so this screen closes even when there is no book to
             // open.
             Close(true);
         }},
        {}, false, 30);
}

}  // namespace UI::Screens::DailyPuzzleScreen
