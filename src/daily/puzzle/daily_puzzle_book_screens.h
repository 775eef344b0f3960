#pragma once

#include <vector>

#include "daily/puzzle/daily_puzzle_repository.h"
#include "engine/animation/tween.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "ui/core/game_screen.h"

class BreadCrumbActivator;
class CanvasGroup;
class Image;
class InfoPopup;
class ParticleSystem;
class RectTransform;
class SceneObject;
class Text;
namespace DailyPuzzle {
class DailyPuzzleManager;
}

namespace UI::Screens::DailyPuzzleScreen {

using Data::Repositories::DailyPuzzleRepository::DailyPuzzleBookEntity;
using Data::Repositories::DailyPuzzleRepository::DailyPuzzleEntity;

class DailyPuzzleBookCollectionScreen;

/// One puzzle's place on a page of the book: locked, or its picture with the claim of its chest.
class PuzzleUIElement : public Component {
public:
    void Setup(Shared<DailyPuzzleEntity> puzzleEntity, Shared<DailyPuzzleBookEntity> puzzleBookEntity);
    /// A place without a puzzle shows nothing.
    void SetupEmpty();
    void RefreshClaimGraphics();
    void Appear(float delay);
    /// The new puzzle flies in from the start point.
    void UnlockAnimation(Vector3 startPoint);
    void OnClose() { KillAnimations(); }
    void KillAnimations();
    void OnPuzzlePressed();
    void OnClaimButtonPressed();

    Ref<::RectTransform> RectTransform() const { return rectTransform; }
    bool Unlocked() const { return _unlocked; }

    void Describe(Fields& fields) override;

private:
    Ref<::RectTransform> rectTransform;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> unlockedContent, lockedContent, claimButtonObject, particleObject;
    Ref<ParticleSystem> particleSystem;  ///< Under `particleObject`; bursts as the picture lands.
    Ref<Image> chestIcon, unlockedPuzzle, unlockedPuzzleOutline, lockedPuzzle, unlockAnimationPuzzle,
        unlockAnimationPuzzleOutline;
    Shared<DailyPuzzleEntity> _puzzleEntity;
    Shared<DailyPuzzleBookEntity> _puzzleBookEntity;
    Tween _appearAnimation, _alphaAnimation, _unlockAnimation;
    bool _unlocked = false;
};

/// A book's tile in the collection: cover, planet, chest and progress, or the locked face.
class PuzzleBookUIElement : public Component {
public:
    static constexpr int MaxPuzzleCount = 20;

    void Setup(Shared<DailyPuzzleBookEntity> book, Ref<DailyPuzzleBookCollectionScreen> screen, Vector2 size,
               Vector2 position);
    void OnOpen();
    void OnClose();
    void Appear(float delay);
    int GetUnlockedPuzzleCount() const;
    int GetPuzzleCount() const { return MaxPuzzleCount; }
    void OpenBook();
    void OnClaimedPressed();
    void OnDisabledPressed();

    Ref<::RectTransform> RectTransform() const { return rectTransform; }

    void Describe(Fields& fields) override;

private:
    bool PlanetUnlocked() const;

    Ref<::RectTransform> rectTransform;
    Ref<Image> bookIcon, planetIcon, chestIcon;
    Ref<Text> counterLabel, bookLabel, claimLabel;
    Ref<SceneObject> activeContent, disabledContent, claimButtonObject;
    Ref<InfoPopup> infoPopUp;
    Ref<BreadCrumbActivator> breadCrumbActivator;
    Shared<DailyPuzzleBookEntity> _puzzleBookEntity;
    Ref<DailyPuzzleBookCollectionScreen> _puzzleBookCollectionScreen;
    Tween _appearAnimation;
    int _index = 0;
};

/// Every book of the puzzle, as tiles in two columns upright and three sideways, with the progress of all books.
class DailyPuzzleBookCollectionScreen : public GameScreen {
public:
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

    int _maxPuzzleCount = 0;
    Ref<DailyPuzzle::DailyPuzzleManager> _dailyPuzzleManager;
    std::vector<Shared<DailyPuzzleBookEntity>> _puzzleBooks;
    std::vector<Ref<PuzzleBookUIElement>> _bookUIElements, _portraitBookUIElements, _landscapeBookUIElements;
    bool _landscape = false;
};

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
