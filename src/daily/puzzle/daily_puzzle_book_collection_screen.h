/*
 * Declares a screen that keeps a tile set for each orientation beside the set in use, along with
 * the books and the puzzle total that Initialize works out for later openings.
 */
#pragma once

#include <vector>

#include "daily/puzzle/daily_puzzle_repository.h"
#include "engine/math/vector.h"
#include "ui/core/game_screen.h"

class RectTransform;
class Text;
namespace DailyPuzzle {
class DailyPuzzleManager;
}

namespace UI::Screens::DailyPuzzleScreen {

using Data::Repositories::DailyPuzzleRepository::DailyPuzzleBookEntity;

class PuzzleBookUIElement;

/// Every book of the puzzle, as tiles in two columns upright and three sideways, with the progress of all books.
class DailyPuzzleBookCollectionScreen : public GameScreen {
public:
    // Width of the progress fill when everything is unlocked; Open multiplies it by a fraction
    // between 0 and 1.
    static constexpr float MaxProgressSize = 709;

    void Initialize(Ref<GameUI> gameUI) override;
    void Open(bool animate) override;
    void Close(bool animate) override;
    void CloseButton();
    void BackButton();
    void HideTicketPanel();

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    void ChooseOrientationSet();
    void AppearAnimation();
    std::vector<Ref<PuzzleBookUIElement>> MakeTiles(const Ref<::RectTransform>& parent, int columns,
                                                    const std::vector<float>& columnX, float firstY, float rowStep,
                                                    Vector2 size, float extraHeight);

    std::vector<Ref<Text>> progressCounters;
    Ref<Text> screenTitleLabel;
    std::vector<Ref<Text>> progressBarTitleLabels;
    std::vector<Ref<::RectTransform>> progressFillRects;
    Ref<::RectTransform> portraitBooksParent, landscapeBooksParent, portraitScrollRectTransform,
        landscapeScrollRectTransform, portraitProgressRectTransform, landscapeProgressRectTransform;
    Template<PuzzleBookUIElement> bookUIElementTemplate;

    // MaxPuzzlePieces times the number of books; it is 0 before Initialize and when there are no
    // books.
    int _maxPuzzleCount = 0;
    Ref<DailyPuzzle::DailyPuzzleManager> _dailyPuzzleManager;
    std::vector<Shared<DailyPuzzleBookEntity>> _puzzleBooks;
    // The first list is a copy of one of the other two, replaced by ChooseOrientationSet and empty
    // until its first call.
    std::vector<Ref<PuzzleBookUIElement>> _bookUIElements, _portraitBookUIElements, _landscapeBookUIElements;
    // Set together with _bookUIElements, so that the animation moves the layout whose tiles are in
    // use.
    bool _landscape = false;
};

}  // namespace UI::Screens::DailyPuzzleScreen
