/*
 * Lists the puzzle books as tiles and shows how many puzzles are unlocked across them. Initialize
 * builds two full sets of tiles, one per orientation, so turning the device switches sets and
 * builds nothing. ChooseOrientationSet copies one set into _bookUIElements, and Open,
 * AppearAnimation and Close work on that set. Open therefore chooses the set before it scales the
 * tiles to zero and starts the animation. CloseButton and BackButton close this screen first and
 * then open the next one.
 */
#include "daily/puzzle/daily_puzzle_book_collection_screen.h"

#include <algorithm>
#include <cmath>

#include "daily/puzzle/daily_puzzle_manager.h"
#include "daily/puzzle/puzzle_book_display.h"
#include "daily/puzzle/puzzle_book_ui_element.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "persistence/records/daily_puzzle_save.h"
#include "platform/texts/texts.h"
#include "purchases/tickets/ticket_panel.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "ui/core/game_ui.h"
#include "ui/orientation/screen_extension.h"

REGISTER_COMPONENT(UI::Screens::DailyPuzzleScreen::DailyPuzzleBookCollectionScreen, GameScreen);

namespace UI::Screens::DailyPuzzleScreen {

using DailyPuzzle::DailyPuzzleManager;

namespace {

constexpr Vector2 BookPortraitSize{500, 555};
// Three quarters of the portrait size, 500 * 0.75 = 375 and 555 * 0.75 = 416.25, so a tile keeps
// its proportions.
constexpr Vector2 BookLandscapeSize{375, 416.25f};

}  // namespace

void DailyPuzzleBookCollectionScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("progressCounters", progressCounters);
    fields("screenTitleLabel", screenTitleLabel);
    fields("progressBarTitleLabels", progressBarTitleLabels);
    fields("progressFillRects", progressFillRects);
    fields("portraitBooksParent", portraitBooksParent);
    fields("landscapeBooksParent", landscapeBooksParent);
    fields("portraitScrollRectTransform", portraitScrollRectTransform);
    fields("landscapeScrollRectTransform", landscapeScrollRectTransform);
    fields("portraitProgressRectTransform", portraitProgressRectTransform);
    fields("landscapeProgressRectTransform", landscapeProgressRectTransform);
    fields("bookUIElementTemplate", bookUIElementTemplate);
    fields.Method("CloseButton", &DailyPuzzleBookCollectionScreen::CloseButton);
    fields.Method("BackButton", &DailyPuzzleBookCollectionScreen::BackButton);
}

// Fills a grid row by row and sizes the parent to hold it. columnX needs an entry for each column,
// as at() throws on a missing one. In the portrait call, index 3 falls in column 3 % 2 = 1 and row
// 3 / 2 = 1, so its tile stands at x 260 and y -380 - 600 = -980.
std::vector<Ref<PuzzleBookUIElement>> DailyPuzzleBookCollectionScreen::MakeTiles(const Ref<::RectTransform>& parent,
                                                                                 int columns,
                                                                                 const std::vector<float>& columnX,
                                                                                 float firstY, float rowStep,
                                                                                 Vector2 size, float extraHeight) {
    std::vector<Ref<PuzzleBookUIElement>> tiles;
    for (int index = 0; index < std::ssize(_puzzleBooks); ++index) {
        const Ref<PuzzleBookUIElement> tile = Instantiate(bookUIElementTemplate, parent->GetTransform());
        tile->GetObject()->SetName("book_" + _puzzleBooks[index]->Id);
        tile->Setup(_puzzleBooks[index], this, size,
                    {columnX.at(index % columns), firstY - rowStep * static_cast<float>(index / columns)});
        tiles.push_back(tile);
    }
    // Rounds up so that a part-filled last row counts: 5 books in 2 columns give (5 + 1) / 2 = 3
    // rows, and the portrait parent becomes 3 * 600 + 300 = 2100 high. Its width is kept.
    const int rows = (std::ssize(_puzzleBooks) + columns - 1) / columns;
    parent->SetSizeDelta({parent->SizeDelta().x, rows * rowStep + extraHeight});
    return tiles;
}

void DailyPuzzleBookCollectionScreen::Initialize(Ref<GameUI> gameUI) {
    GameScreen::Initialize(gameUI);
    _dailyPuzzleManager = DailyPuzzle::DailyPuzzleManager::I;
    _puzzleBooks = _dailyPuzzleManager->PuzzleBooks();
    _portraitBookUIElements = MakeTiles(portraitBooksParent, 2, {-260, 260}, -380, 600, BookPortraitSize, 300);
    _landscapeBookUIElements = MakeTiles(landscapeBooksParent, 3, {-430, 0, 430}, -315, 450, BookLandscapeSize, 200);
    _maxPuzzleCount = DailyPuzzleManager::MaxPuzzlePieces * static_cast<int>(_puzzleBooks.size());
    screenTitleLabel->SetText(Localize("puzzleBooks"));
    for (const Ref<Text>& label : progressBarTitleLabels) label->SetText(Localize("puzzlesCompletedLabel"));
    EventManager::UI.OnGrandPrizeRewardClose.Add(this, &DailyPuzzleBookCollectionScreen::HideTicketPanel);
    EventManager::UI.OnOrientationChanged.Add(this, [this](Screen::Orientation) {
        // A closed screen can skip this, since Open chooses the set anyway.
        if (Opened()) ChooseOrientationSet();
    });
}

void DailyPuzzleBookCollectionScreen::Teardown() {
    EventManager::UI.OnGrandPrizeRewardClose.RemoveOwner(this);
    EventManager::UI.OnOrientationChanged.RemoveOwner(this);
}

void DailyPuzzleBookCollectionScreen::HideTicketPanel() {
    if (Opened() && _gameUI->ticketPanel) _gameUI->ticketPanel->Hide(true);
}

void DailyPuzzleBookCollectionScreen::ChooseOrientationSet() {
    _landscape = !ScreenExtension::IsPortrait();
    screenTitleLabel->SetAlignment(_landscape ? TextAlignment::Left : TextAlignment::Center);
    _bookUIElements = _landscape ? _landscapeBookUIElements : _portraitBookUIElements;
    for (const Ref<PuzzleBookUIElement>& tile : _bookUIElements) tile->OnOpen();
}

void DailyPuzzleBookCollectionScreen::Open(bool animate) {
    GameScreen::Open(animate);
    if (_gameUI->ticketPanel) _gameUI->ticketPanel->Hide(false);
    // Has to come before the scaling below and AppearAnimation, which read the set and the
    // orientation chosen here.
    ChooseOrientationSet();
    const int count = static_cast<int>(PuzzleSave().UnlockedPuzzles().size());
    for (const Ref<PuzzleBookUIElement>& tile : _bookUIElements) tile->GetTransform()->SetLocalScale(Vector3(0));
    for (const Ref<Text>& counter : progressCounters) counter->SetText(Format("{0}/{1}", count, _maxPuzzleCount));
    // Without books the total is 0, and the test avoids dividing by it. Half of the puzzles give a
    // bar of 0.5 * 709 = 354.5.
    const float fill = _maxPuzzleCount > 0 ? std::clamp(static_cast<float>(count) / _maxPuzzleCount, 0.0f, 1.0f) : 0;
    for (const Ref<::RectTransform>& bar : progressFillRects) {
        bar->SetSizeDelta({fill * MaxProgressSize, bar->SizeDelta().y});
    }
    AppearAnimation();
}

void DailyPuzzleBookCollectionScreen::AppearAnimation() {
    const bool landscape = _landscape;
    const Ref<::RectTransform> scroll = landscape ? landscapeScrollRectTransform : portraitScrollRectTransform;
    const Ref<::RectTransform> progress = landscape ? landscapeProgressRectTransform : portraitProgressRectTransform;
    // Full width but no height, so the list unfolds vertically as the tween brings it to full
    // scale.
    scroll->SetLocalScale({1, 0, 1});
    progress->SetLocalScale(Vector3(0));
    const float first = landscape ? 0.05f : 0.1f;
    Tween::Scale(scroll, 1.0f, 0.5f)
        .SetEase(Ease::OutBack)
        .SetDelay(landscape ? 0.3f : 0.15f)
        .SetUnscaled()
        .OnStart({this, [this, first] {
                      // Tiles follow one another in steps of 0.1: in landscape the third gets 0.05
                      // + 0.2 = 0.25. The set is read when the tween starts, not when it is
                      // created.
                      for (int index = 0; index < std::ssize(_bookUIElements); ++index) {
                          _bookUIElements[index]->Appear(first + 0.1f * index);
                      }
                  }});
    GrowTo(progress, 1, 0.25f, landscape ? 0.15f : 0.5f);
}

void DailyPuzzleBookCollectionScreen::Close(bool animate) {
    for (const Ref<PuzzleBookUIElement>& tile : _bookUIElements) tile->OnClose();
    GameScreen::Close(animate);
}

// Unpauses because it returns to gameplay; BackButton goes to another puzzle screen and leaves the
// pause as it is.
void DailyPuzzleBookCollectionScreen::CloseButton() {
    Close(true);
    GameManager::I->Unpause();
    _gameUI->OpenScreen(GameScreenType::Gameplay);
}

void DailyPuzzleBookCollectionScreen::BackButton() {
    Close(true);
    _gameUI->OpenScreen(GameScreenType::DailyPuzzleScreen);
}

}  // namespace UI::Screens::DailyPuzzleScreen
