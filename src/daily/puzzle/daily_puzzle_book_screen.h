#pragma once

#include <vector>

#include "daily/puzzle/daily_puzzle_repository.h"
#include "engine/animation/tween.h"
#include "engine/math/color.h"
#include "ui/core/game_screen.h"

class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
class Text;

namespace UI::Screens::DailyPuzzleScreen {

using Data::Repositories::DailyPuzzleRepository::DailyPuzzleBookEntity;

class PuzzleUIElement;

/// One book, page by page: four cards a page, five pages, the page's chest and the book's.
class DailyPuzzleBookScreen : public GameScreen {
public:
    static constexpr int LastPageIndex = 4;
    static constexpr int MaxPuzzleCount = 20;
    static constexpr float MaxProgressSize = 640;
    static constexpr float MaxProgressNoChestSize = 709;

    void Initialize(Ref<GameUI> gameUI) override;
    void Open(bool animate) override;
    void Close(bool animate) override;
    /// Before it shows: the page to open on and the card (0 to 3, −1 for none) whose puzzle flies in.
    void Setup(Shared<DailyPuzzleBookEntity> bookEntity, int startPageIndex, int elementIndexToAnimate);
    void AnimateUnlock();
    void CloseButton();
    void BackButton();
    void OnLeftPressed();
    void OnRightPressed();
    void OnClaimPressed();
    void InfoButtonPressed();
    bool CanClaimPage() const;
    void HideTicketPanel();

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    void SetupPage();
    void RefreshProgress();
    void RefreshNavigation();
    void AlignTitle();
    void TurnPage(bool forward);
    /// The page that turns over at the spine; it is darker when turning back.
    Tween FoldPage(bool forward);

    Ref<::RectTransform> puzzleAnimationStartPoint;
    std::vector<Ref<PuzzleUIElement>> puzzleUIElement;
    Ref<Image> bookImage, planetImage, flipPageImage, fakePageImage, pageChestImage, bookChestImage;
    Ref<::RectTransform> progressBarFillRect;
    Ref<Text> progressLabel, pageLabel, screenTitleLabel, progressBarTitleLabel;
    Ref<SceneObject> claimButtonObject, leftButtonObject, rightButtonObject;
    Ref<::RectTransform> fakePageRect, pageFlipRect, bookRect, progressContentRect;
    Ref<CanvasGroup> leftButtonCanvasGroup, rightButtonCanvasGroup, pageLabelCanvasGroup, fakePageCanvasGroup;

    Color _flipPageColor;  ///< As authored; the turn shades it.
    int _pageIndex = 0;
    int _unlockedPuzzleCount = 0;
    int _elementIndexToAnimate = -1;
    Shared<DailyPuzzleBookEntity> _bookEntity;
    std::vector<Tween> _appearAnimations;
};

}  // namespace UI::Screens::DailyPuzzleScreen
