/*
 * Shows one book page by page, with its puzzle cards, progress bar and rewards. Setup stores the
 * book and the starting page and has to come before Open, which stops early without a book. Open
 * slides the book in; the arrow handlers change _pageIndex and call TurnPage, which refills the
 * same cards and plays the turn. Both keep their tweens in _appearAnimations, so that the next
 * animation or Close can kill them. The claim button is hidden while the book or page moves and
 * returns afterwards if the page can be claimed.
 */
#include "daily/puzzle/daily_puzzle_book_screen.h"

#include <algorithm>
#include <cmath>

#include "daily/puzzle/daily_puzzle_manager.h"
#include "daily/puzzle/daily_puzzle_pop_ups.h"
#include "daily/puzzle/daily_puzzle_progress.h"
#include "daily/puzzle/puzzle_book_display.h"
#include "daily/puzzle/puzzle_ui_element.h"
#include "engine/data/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "platform/texts/texts.h"
#include "purchases/tickets/ticket_panel.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "ui/core/game_ui.h"
#include "ui/orientation/screen_extension.h"
#include "ui/popups/pop_up_manager.h"

REGISTER_COMPONENT(UI::Screens::DailyPuzzleScreen::DailyPuzzleBookScreen, GameScreen);

namespace UI::Screens::DailyPuzzleScreen {

namespace {

constexpr Vector2 PortraitBookPos{602, 0};
constexpr Vector2 LandscapeBookPos{431.5f, 0};
/// Where the turning page stands on its side of the spine, before the offset outwards.
constexpr Vector2 PortraitFlipPos{235, 50};
constexpr Vector2 LandscapeFlipPos{188, 30};
constexpr float PortraitFlipOffset = 80;
constexpr float LandscapeFlipOffset = 40;
constexpr float PageTurnSeconds = 0.4f;
/// How much darker a page turning back is at the end of its turn.
constexpr float BackTurnShade = 0.3f;

}  // namespace

void DailyPuzzleBookScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("puzzleAnimationStartPoint", puzzleAnimationStartPoint);
    fields("puzzleUIElement", puzzleUIElement);
    fields("bookImage", bookImage);
    fields("planetImage", planetImage);
    fields("flipPageImage", flipPageImage);
    fields("fakePageImage", fakePageImage);
    fields("pageChestImage", pageChestImage);
    fields("bookChestImage", bookChestImage);
    fields("progressBarFillRect", progressBarFillRect);
    fields("progressLabel", progressLabel);
    fields("pageLabel", pageLabel);
    fields("screenTitleLabel", screenTitleLabel);
    fields("progressBarTitleLabel", progressBarTitleLabel);
    fields("claimButtonObject", claimButtonObject);
    fields("leftButtonObject", leftButtonObject);
    fields("rightButtonObject", rightButtonObject);
    fields("fakePageRect", fakePageRect);
    fields("pageFlipRect", pageFlipRect);
    fields("bookRect", bookRect);
    fields("progressContentRect", progressContentRect);
    fields("leftButtonCanvasGroup", leftButtonCanvasGroup);
    fields("rightButtonCanvasGroup", rightButtonCanvasGroup);
    fields("pageLabelCanvasGroup", pageLabelCanvasGroup);
    fields("fakePageCanvasGroup", fakePageCanvasGroup);
    fields.Inspect("pageIndex", _pageIndex);
    fields.Method("CloseButton", &DailyPuzzleBookScreen::CloseButton);
    fields.Method("BackButton", &DailyPuzzleBookScreen::BackButton);
    fields.Method("OnLeftPressed", &DailyPuzzleBookScreen::OnLeftPressed);
    fields.Method("OnRightPressed", &DailyPuzzleBookScreen::OnRightPressed);
    fields.Method("OnClaimPressed", &DailyPuzzleBookScreen::OnClaimPressed);
    fields.Method("InfoButtonPressed", &DailyPuzzleBookScreen::InfoButtonPressed);
}

void DailyPuzzleBookScreen::Initialize(Ref<GameUI> gameUI) {
    GameScreen::Initialize(gameUI);
    // Read once, before a turn shades the image. FoldPage works from this colour, so the shading
    // does not add up from turn to turn.
    _flipPageColor = flipPageImage->GetColor();
    EventManager::UI.OnGrandPrizeRewardClose.Add(this, &DailyPuzzleBookScreen::HideTicketPanel);
    EventManager::UI.OnOrientationChanged.Add(this, [this](Screen::Orientation) {
        if (Opened()) AlignTitle();
    });
}

void DailyPuzzleBookScreen::Teardown() {
    EventManager::UI.OnGrandPrizeRewardClose.RemoveOwner(this);
    EventManager::UI.OnOrientationChanged.RemoveOwner(this);
}

void DailyPuzzleBookScreen::HideTicketPanel() {
    if (Opened() && _gameUI->ticketPanel) _gameUI->ticketPanel->Hide(true);
}

void DailyPuzzleBookScreen::AlignTitle() {
    screenTitleLabel->SetAlignment(ScreenExtension::IsPortrait() ? TextAlignment::Center : TextAlignment::Left);
}

// Fills the parts that are the same on each page; the cards wait for SetupPage. The start page is
// clamped, so -1 becomes 0 and a page past the end becomes LastPageIndex. The element index is
// stored as it comes, and AnimateUnlock checks its range.
void DailyPuzzleBookScreen::Setup(Shared<DailyPuzzleBookEntity> book, int startPageIndex, int elementIndexToAnimate) {
    _bookEntity = std::move(book);
    _pageIndex = std::clamp(startPageIndex, 0, LastPageIndex);
    _elementIndexToAnimate = elementIndexToAnimate;
    if (_bookEntity->BookSprite) bookImage->SetSprite(_bookEntity->BookSprite);
    SetChestSprite(_bookEntity->BookReward, bookChestImage, this);
    SetChestSprite(_bookEntity->PageReward, pageChestImage, this);
    SetPlanetSprite(*_bookEntity, planetImage, this);
    AlignTitle();
    screenTitleLabel->SetText(Localize("planetBookLabel", PlanetTitle(*_bookEntity)));
    progressBarTitleLabel->SetText(Localize("puzzlesCompletedLabel"));
}

void DailyPuzzleBookScreen::SetupPage() {
    for (int slot = 0; slot < std::ssize(puzzleUIElement); ++slot) {
        const Ref<PuzzleUIElement>& card = puzzleUIElement[slot];
        // Page index 2 and slot 1 give 2 * PAGE_SIZE + 1. A null entry inside the list is treated
        // like a position past its end.
        const int position = _pageIndex * DailyPuzzleBookEntity::PAGE_SIZE + slot;
        // A short book's page holds fewer puzzles; their places stay empty.
        const bool present =
            _bookEntity && position < std::ssize(_bookEntity->Puzzles) && _bookEntity->Puzzles[position];
        if (!present) {
            card->SetupEmpty();
            continue;
        }
        card->Setup(_bookEntity->Puzzles[position], _bookEntity);
        // Filled cards start at scale zero, out of sight; Open and TurnPage call Appear on them
        // once their main tween starts.
        card->GetTransform()->SetLocalScale(Vector3(0));
    }
    pageLabel->SetText(Localize("page", _pageIndex + 1, LastPageIndex + 1));
    RefreshNavigation();
}

void DailyPuzzleBookScreen::RefreshNavigation() {
    leftButtonObject->SetActive(_pageIndex > 0);
    rightButtonObject->SetActive(_pageIndex < LastPageIndex);
}

void DailyPuzzleBookScreen::RefreshProgress() {
    _unlockedPuzzleCount = CompletedCount(*_bookEntity);
    progressLabel->SetText(Format("{0}/{1}", _unlockedPuzzleCount, MaxPuzzleCount));
    const bool claimed = BookClaimed(*_bookEntity);
    bookChestImage->GetObject()->SetActive(!claimed);
    // A claimed book has its chest hidden and gets a fixed width, whatever its count. Otherwise
    // the width follows the count: half of MaxPuzzleCount gives half of MaxProgressSize, and the
    // clamp keeps a larger count from overrunning the bar.
    const float width =
        claimed ? MaxProgressNoChestSize
                : std::clamp(static_cast<float>(_unlockedPuzzleCount) / MaxPuzzleCount, 0.0f, 1.0f) * MaxProgressSize;
    progressBarFillRect->SetSizeDelta({width, progressBarFillRect->SizeDelta().y});
}

void DailyPuzzleBookScreen::Open(bool animate) {
    // Stays hidden until the slide has finished. It comes before the early return, so it is hidden
    // without a book as well.
    claimButtonObject->SetActive(false);
    GameScreen::Open(animate);
    if (!_bookEntity) return;
    SetupPage();
    RefreshProgress();
    if (_gameUI->ticketPanel) _gameUI->ticketPanel->Hide(false);
    // A page turn cut short may not have reached the callbacks that hide these two pages.
    fakePageImage->GetObject()->SetActive(false);
    pageFlipRect->GetObject()->SetActive(false);
    // Killed before the values below are set, as a tween still running would overwrite them.
    PopUps::DailyPuzzlePopUps::KillAll(_appearAnimations);
    for (const Ref<CanvasGroup>& group : {leftButtonCanvasGroup, rightButtonCanvasGroup, pageLabelCanvasGroup}) {
        group->SetAlpha(0);
    }
    progressContentRect->SetLocalScale(Vector3(0));
    _appearAnimations.push_back(GrowTo(progressContentRect, 1, 0.25f, 0.1f));
    const bool portrait = ScreenExtension::IsPortrait();
    const Vector2 place = portrait ? PortraitBookPos : LandscapeBookPos;
    // The slide starts to the right of the resting place: at x 602 + 900 = 1502 in portrait and
    // 431.5 + 800 = 1231.5 in landscape.
    bookRect->SetAnchoredPosition(place + Vector2{portrait ? 900.0f : 800.0f, 0});
    _appearAnimations.push_back(Tween::AnchoredMove(bookRect, place, 0.4f)
                                    .SetEase(Ease::InBack)
                                    .SetDelay(0.05f)
                                    .SetUnscaled()
                                    .OnStart({this,
                                              [this] {
                                                  for (int slot = 0; slot < std::ssize(puzzleUIElement); ++slot) {
                                                      puzzleUIElement[slot]->Appear(0.2f + 0.1f * slot);
                                                  }
                                              }})
                                    .OnComplete({this, [this] { claimButtonObject->SetActive(CanClaimPage()); }}));
    // The delay is the slide's own delay plus its length, 0.05 + 0.4 = 0.45. Started sooner, the
    // punch and the slide would both be moving bookRect.
    _appearAnimations.push_back(
        Tween::PunchPosition(bookRect, {0.1f * 100, 0, 0}, 0.3f, 10, 1).SetDelay(0.45f).SetUnscaled());
    _appearAnimations.push_back(Tween::Fade(leftButtonCanvasGroup, 1, 0.2f).SetDelay(0.45f).SetUnscaled());
    _appearAnimations.push_back(Tween::Fade(rightButtonCanvasGroup, 1, 0.2f).SetDelay(0.45f).SetUnscaled());
    _appearAnimations.push_back(Tween::Fade(pageLabelCanvasGroup, 1, 0.2f).SetDelay(0.5f).SetUnscaled());
}

// Expects _pageIndex to hold the new page already. The cards are refilled at once, and the two
// page images then move over the new content.
void DailyPuzzleBookScreen::TurnPage(bool forward) {
    claimButtonObject->SetActive(false);
    // The same cards serve each page, so animations from the former page have to end before
    // SetupPage sets new puzzles and scales.
    for (const Ref<PuzzleUIElement>& card : puzzleUIElement) card->KillAnimations();
    PopUps::DailyPuzzlePopUps::KillAll(_appearAnimations);
    SetupPage();
    for (const Ref<CanvasGroup>& group : {leftButtonCanvasGroup, rightButtonCanvasGroup, pageLabelCanvasGroup}) {
        group->SetAlpha(0);
    }
    const Ref<SceneObject> page = fakePageImage->GetObject();
    page->SetActive(true);
    fakePageCanvasGroup->SetAlpha(1);
    const float width = bookRect->SizeDelta().x;
    fakePageRect->SetLocalScale({1, 1, 1});
    // Going forward the page runs from right to left, and going back from left to right: with a
    // book 800 wide, from 400 to -400 or the reverse.
    fakePageRect->SetAnchoredPosition({forward ? width / 2 : -width / 2, 0});
    const float start = forward ? 0.2f : 0.1f;
    _appearAnimations.push_back(Tween::AnchoredMoveX(fakePageRect, forward ? -width / 2 : width / 2, PageTurnSeconds)
                                    .SetUnscaled()
                                    .OnStart({this,
                                              [this, start] {
                                                  for (int slot = 0; slot < std::ssize(puzzleUIElement); ++slot) {
                                                      puzzleUIElement[slot]->Appear(start + 0.1f * slot);
                                                  }
                                              }})
                                    .OnComplete({this, [this, page] {
                                                     page->SetActive(false);
                                                     claimButtonObject->SetActive(CanClaimPage());
                                                 }}));
    _appearAnimations.push_back(FoldPage(forward));
    // The delay of 0.4 matches PageTurnSeconds, so the arrows fade in as the turn ends. It is
    // written out here, so a change to the constant does not move it.
    _appearAnimations.push_back(Tween::Fade(leftButtonCanvasGroup, 1, 0.2f).SetDelay(0.4f).SetUnscaled());
    _appearAnimations.push_back(Tween::Fade(rightButtonCanvasGroup, 1, 0.2f).SetDelay(0.4f).SetUnscaled());
    _appearAnimations.push_back(Tween::Fade(pageLabelCanvasGroup, 1, 0.2f).SetDelay(0.45f).SetUnscaled());
}

// Follows half a circle, with the cosine going from 1 to -1. Forward in portrait the reach is 235
// + 80 = 315, so x runs from 315 through 0 to -315, while y rises to 50 halfway and falls back to
// 0. In landscape the reach is 188 + 40 = 228 and the height 30.
Tween DailyPuzzleBookScreen::FoldPage(bool forward) {
    const bool portrait = ScreenExtension::IsPortrait();
    const Vector2 flip = portrait ? PortraitFlipPos : LandscapeFlipPos;
    const float reach = flip.x + (portrait ? PortraitFlipOffset : LandscapeFlipOffset);
    const float side = forward ? 1.0f : -1.0f;
    const Ref<SceneObject> page = pageFlipRect->GetObject();
    page->SetActive(true);
    // The page swings about the spine: its width shrinks to an edge over the spine and opens on the other side.
    const auto turn = [this, reach, side, flip, forward](float t) {
        const float swing = std::cos(t * Math::PI);
        pageFlipRect->SetAnchoredPosition({side * reach * swing, flip.y * std::sin(t * Math::PI)});
        // Halfway the cosine is 0; the floor of 0.02 leaves a thin edge there instead of a scale
        // of zero.
        pageFlipRect->SetLocalScale({std::max(std::abs(swing), 0.02f), 1, 1});
        // Going forward the page is darkest halfway, at 1 - 0.15 = 0.85, and ends in full light.
        // Going back it darkens steadily to 1 - 0.3 = 0.7.
        const float light = forward ? 1 - 0.15f * std::sin(t * Math::PI) : 1 - BackTurnShade * t;
        flipPageImage->SetColor(
            {_flipPageColor.r * light, _flipPageColor.g * light, _flipPageColor.b * light, _flipPageColor.a});
    };
    // Puts the page at its start before the tween's first step; otherwise it could show briefly
    // where the previous turn left it.
    turn(0);
    return Tween::Number(0, 1, PageTurnSeconds, {this, turn}).SetUnscaled().OnComplete({this, [page] {
                                                                                            page->SetActive(false);
                                                                                        }});
}

void DailyPuzzleBookScreen::OnRightPressed() {
    // The arrow is hidden on the last page, but the index must stay in range even if the handler
    // is called there. It is raised before TurnPage, which fills the cards from it.
    if (_pageIndex > LastPageIndex - 1) return;
    ++_pageIndex;
    TurnPage(true);
}

void DailyPuzzleBookScreen::OnLeftPressed() {
    if (_pageIndex <= 0) return;
    --_pageIndex;
    TurnPage(false);
}

// Decides both whether the button is shown and whether a press counts, so a press after the claim
// has gone does nothing. Without a book the answer is false.
bool DailyPuzzleBookScreen::CanClaimPage() const {
    return _bookEntity && PuzzleManager().IsBookPageClaimable(*_bookEntity, _pageIndex);
}

void DailyPuzzleBookScreen::OnClaimPressed() {
    if (!CanClaimPage()) return;
    PuzzleManager().ClaimBookPageReward(*_bookEntity, _pageIndex);
    claimButtonObject->SetActive(false);
}

// Plays at most once per Setup, because the index is set to -1 afterwards. A negative index, or
// one beyond the cards, means there is nothing to animate.
void DailyPuzzleBookScreen::AnimateUnlock() {
    if (_elementIndexToAnimate < 0 || _elementIndexToAnimate >= std::ssize(puzzleUIElement)) return;
    puzzleUIElement[_elementIndexToAnimate]->UnlockAnimation(puzzleAnimationStartPoint->Position());
    _elementIndexToAnimate = -1;
}

void DailyPuzzleBookScreen::InfoButtonPressed() {
    if (!_bookEntity || !_bookEntity->BookReward) return;
    _gameUI->popPopUpManager->OpenGrandPrizePopUp(PopUpType::GrandPrizeInfoPopUp, _bookEntity->BookReward,
                                                  DailyPuzzle::PuzzleChest().Draw(*_bookEntity->BookReward));
}

void DailyPuzzleBookScreen::Close(bool animate) {
    // An Open without a new Setup then begins at the first page of the same book.
    _pageIndex = 0;
    for (const Ref<PuzzleUIElement>& card : puzzleUIElement) card->KillAnimations();
    // A tween left running could still bring back the claim button after the screen has closed.
    PopUps::DailyPuzzlePopUps::KillAll(_appearAnimations);
    GameScreen::Close(animate);
}

void DailyPuzzleBookScreen::CloseButton() {
    Close(true);
    // Needed here because the player returns to gameplay; BackButton stays within the puzzle
    // screens and does not unpause.
    GameManager::I->Unpause();
    _gameUI->OpenScreen(GameScreenType::Gameplay);
}

void DailyPuzzleBookScreen::BackButton() {
    Close(true);
    _gameUI->OpenScreen(GameScreenType::DailyPuzzleBookCollectionScreen);
}

}  // namespace UI::Screens::DailyPuzzleScreen
