/*
 * Fills and drives one book's tile in the collection. Setup binds the book and decides between the
 * open and the locked face; it has to come first, as the other methods read the bound book without
 * checking it. OnOpen then redraws what progress can change: breadcrumb, counter and claim button.
 * A press either opens the book's own screen, claims the book's reward through the manager or
 * explains which planet is still locked.
 */
#include "daily/puzzle/puzzle_book_ui_element.h"

#include <algorithm>
#include <cmath>

#include "daily/puzzle/daily_puzzle_book_collection_screen.h"
#include "daily/puzzle/daily_puzzle_book_screen.h"
#include "daily/puzzle/daily_puzzle_manager.h"
#include "daily/puzzle/puzzle_book_display.h"
#include "engine/data/fields.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "shell/levels/level_planet_data.h"
#include "shell/repositories/level_repository.h"
#include "shell/repositories/repository_collection.h"
#include "ui/breadcrumbs/bread_crumb_activator.h"
#include "ui/core/game_ui.h"
#include "ui/widgets/info_popup.h"

REGISTER_COMPONENT(UI::Screens::DailyPuzzleScreen::PuzzleBookUIElement);

namespace UI::Screens::DailyPuzzleScreen {

using DailyPuzzle::DailyPuzzleManager;

void PuzzleBookUIElement::Describe(Fields& fields) {
    fields("rectTransform", rectTransform);
    fields("bookIcon", bookIcon);
    fields("planetIcon", planetIcon);
    fields("chestIcon", chestIcon);
    fields("counterLabel", counterLabel);
    fields("bookLabel", bookLabel);
    fields("claimLabel", claimLabel);
    fields("activeContent", activeContent);
    fields("disabledContent", disabledContent);
    fields("claimButtonObject", claimButtonObject);
    fields("infoPopUp", infoPopUp);
    fields("breadCrumbActivator", breadCrumbActivator);
    fields.Method("OpenBook", &PuzzleBookUIElement::OpenBook);
    fields.Method("OnClaimedPressed", &PuzzleBookUIElement::OnClaimedPressed);
    fields.Method("OnDisabledPressed", &PuzzleBookUIElement::OnDisabledPressed);
}

// Follows the planet's level record to the repository's level, because the game save knows levels
// by `saveId` and not by the record's id. A gap anywhere along that path counts as locked.
bool PuzzleBookUIElement::PlanetUnlocked() const {
    const auto& planet = _puzzleBookEntity->PlanetData;
    if (!planet || !planet->levelRecord) return false;
    const auto level = AssetManager::Repositories().levelRepository->Get(planet->levelRecord->id);
    return level && SaveManager::I->Game()->LevelUnlocked(level->saveId);
}

void PuzzleBookUIElement::Setup(Shared<DailyPuzzleBookEntity> book, Ref<DailyPuzzleBookCollectionScreen> screen,
                                Vector2 size, Vector2 position) {
    // Moved in before anything else, since every line below reads the member and `book` is empty
    // from here on.
    _puzzleBookEntity = std::move(book);
    _puzzleBookCollectionScreen = std::move(screen);
    // Each book has its own node below the shared one, so the name must be set before OnOpen
    // updates the breadcrumb.
    breadCrumbActivator->SetNodeName(std::string(DailyPuzzleManager::DailyPuzzleBookBreadcrumb) + "." +
                                     _puzzleBookEntity->Id);
    rectTransform->SetSizeDelta(size);
    rectTransform->SetAnchoredPosition(position);
    SetChestSprite(_puzzleBookEntity->BookReward, chestIcon, this);
    claimLabel->SetText(Localize("claim"));
    if (_puzzleBookEntity->BookSprite) bookIcon->SetSprite(_puzzleBookEntity->BookSprite);
    SetPlanetSprite(*_puzzleBookEntity, planetIcon, this);
    bookLabel->SetText(PlanetTitle(*_puzzleBookEntity));
    // The face is chosen only here; a planet unlocked later shows once Setup runs again, not
    // through OnOpen.
    const bool unlocked = PlanetUnlocked();
    activeContent->SetActive(unlocked);
    disabledContent->SetActive(!unlocked);
}

int PuzzleBookUIElement::GetUnlockedPuzzleCount() const {
    return CompletedCount(*_puzzleBookEntity);
}

void PuzzleBookUIElement::OnOpen() {
    breadCrumbActivator->UpdateValue();
    // Set again for a cover sprite that was not yet there during Setup.
    if (_puzzleBookEntity->BookSprite) bookIcon->SetSprite(_puzzleBookEntity->BookSprite);
    if (BookClaimed(*_puzzleBookEntity)) {
        claimButtonObject->SetActive(false);
        // A claimed book shows 20/20 without counting its puzzles, and the return keeps its claim
        // button hidden.
        counterLabel->SetText(Format("{0}/{1}", MaxPuzzleCount, MaxPuzzleCount));
        return;
    }
    claimButtonObject->SetActive(_puzzleBookEntity->IsCompleted);
    counterLabel->SetText(Format("{0}/{1}", GetUnlockedPuzzleCount(), MaxPuzzleCount));
}

void PuzzleBookUIElement::OpenBook() {
    // The callback keeps its own hold on the book, so it shows the one that was pressed even if
    // the tile is bound to another before the screen opens.
    const Shared<DailyPuzzleBookEntity> book = _puzzleBookEntity;
    if (_puzzleBookCollectionScreen) _puzzleBookCollectionScreen->Close(true);
    GameUI::I->OpenScreen(GameScreenType::DailyPuzzleBookScreen, {}, {},
                          {this, [book] {
                               if (const auto screen = GameUI::I->FindScreen<DailyPuzzleBookScreen>(
                                       GameScreenType::DailyPuzzleBookScreen)) {
                                   // Opens on the first page with -1, which is no valid place,
                                   // whereas the completion of a puzzle passes the place of the
                                   // new one.
                                   screen->Setup(book, 0, -1);
                               }
                           }});
}

void PuzzleBookUIElement::OnClaimedPressed() {
    // Hidden before the manager is asked, so the button is gone even when the claim is refused.
    // After a claim, OnOpen redraws button and counter from the save.
    claimButtonObject->SetActive(false);
    if (!PuzzleManager().CanClaimBookReward(*_puzzleBookEntity)) return;
    PuzzleManager().ClaimBookReward(*_puzzleBookEntity, _index);
    OnOpen();
}

void PuzzleBookUIElement::OnDisabledPressed() {
    infoPopUp->Show(Localize("unlockPlanet", PlanetTitle(*_puzzleBookEntity)));
}

void PuzzleBookUIElement::Appear(float delay) {
    // Ends an earlier run first, so two tweens never pull at the same scale.
    _appearAnimation.Kill();
    _appearAnimation = Tween::Scale(GetTransform(), 1.0f, 0.2f).SetEase(Ease::OutBack).SetDelay(delay).SetUnscaled();
}

void PuzzleBookUIElement::OnClose() {
    _appearAnimation.Kill();
}

}  // namespace UI::Screens::DailyPuzzleScreen
