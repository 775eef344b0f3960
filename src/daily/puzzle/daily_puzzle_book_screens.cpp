/*
 * Draws the puzzle books: a collection of book tiles, and one book whose pages of cards turn at
 * the spine. Pressing a tile closes the collection and opens the book screen, which gets its book
 * through Setup; without one, Open stops early. SetupPage fills a fixed set of reused cards for
 * the current page and leaves them at zero scale until Open or TurnPage grows them with Appear, so
 * a card's running animations have to end before it is refilled. Unlocks and claims are read from
 * the save and the manager whenever something is redrawn.
 */
#include "daily/puzzle/daily_puzzle_book_screens.h"

#include <algorithm>
#include <cmath>

#include "daily/puzzle/daily_puzzle_manager.h"
#include "daily/puzzle/daily_puzzle_pop_ups.h"
#include "daily/puzzle/daily_puzzle_progress.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "persistence/records/daily_puzzle_save.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "progression/grand_prize/grand_prize_pool.h"
#include "purchases/tickets/ticket_panel.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/levels/level_record.h"
#include "shell/repositories/level_repository.h"
#include "shell/repositories/repository_collection.h"
#include "ui/breadcrumbs/bread_crumb_activator.h"
#include "ui/core/game_ui.h"
#include "ui/orientation/screen_extension.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/info_popup.h"

REGISTER_COMPONENT(UI::Screens::DailyPuzzleScreen::PuzzleUIElement);
REGISTER_COMPONENT(UI::Screens::DailyPuzzleScreen::PuzzleBookUIElement);
REGISTER_COMPONENT(UI::Screens::DailyPuzzleScreen::DailyPuzzleBookCollectionScreen, GameScreen);
REGISTER_COMPONENT(UI::Screens::DailyPuzzleScreen::DailyPuzzleBookScreen, GameScreen);

namespace UI::Screens::DailyPuzzleScreen {

namespace {

using DailyPuzzle::DailyPuzzleManager;

constexpr Vector2 BookPortraitSize{500, 555};
// Three quarters of the portrait size in both directions (500 * 0.75 = 375, 555 * 0.75 = 416.25),
// so the tile keeps its proportions when the layout changes.
constexpr Vector2 BookLandscapeSize{375, 416.25f};
// Where the open book comes to rest; Open starts it 900 units further right in portrait and 800 in
// landscape, then slides it here.
constexpr Vector2 PortraitBookPos{602, 0};
constexpr Vector2 LandscapeBookPos{431.5f, 0};
/// Where the turning page stands on its side of the spine, before the offset outwards.
constexpr Vector2 PortraitFlipPos{235, 50};
// In both flip positions x is a distance from the spine, while y is the height reached at
// mid-turn: FoldPage multiplies it by a sine that is zero at both ends.
constexpr Vector2 LandscapeFlipPos{188, 30};
// Added to the flip x to give the reach of the swing: 235 + 80 = 315 in portrait, 188 + 40 = 228
// in landscape.
constexpr float PortraitFlipOffset = 80;
constexpr float LandscapeFlipOffset = 40;
// Shared by the page sliding across in TurnPage and the fold in FoldPage, so that both finish
// together; change it in one place to keep them in step.
constexpr float PageTurnSeconds = 0.4f;
/// How much darker a page turning back is at the end of its turn.
constexpr float BackTurnShade = 0.3f;

// Dereferences the save manager and its record directly, so it may be called only once both exist.
DailyPuzzleSave& Save() {
    return *SaveManager::I->GetDailyPuzzleSave();
}

DailyPuzzleManager& Manager() {
    return *DailyPuzzle::DailyPuzzleManager::I;
}

// Counts the book's ids that the save lists as unlocked. Blank ids are gaps in the book and are
// skipped before the save is asked.
int CompletedCount(const DailyPuzzleBookEntity& book) {
    return static_cast<int>(std::ranges::count_if(
        book.PuzzleIds, [](const std::string& id) { return !id.empty() && Save().PuzzleUnlocked(id); }));
}

// The claim time doubles as the flag: zero means the book's reward has not been taken, anything
// above zero that it has.
bool BookClaimed(const DailyPuzzleBookEntity& book) {
    return Save().GetBookSave(book.Id)->claimEpoch > 0;
}

// Without a pool or an image nothing is requested and the image keeps what it shows. The callback
// is bound to the owner and tests the image again, because it may be gone by the time the sprite
// is handed over.
void SetChestSprite(const Asset<DailyPuzzle::PoolData>& pool, const Ref<Image>& image, const Tracked* owner) {
    if (!pool || !image) return;
    pool->GetChestSprite({owner, [image](Asset<Sprite> sprite) {
                              if (image && sprite) image->SetSprite(sprite);
                          }});
}

void SetPlanetSprite(const DailyPuzzleBookEntity& book, const Ref<Image>& image, const Tracked* owner) {
    if (!book.PlanetData || !image) return;
    book.PlanetData->LoadSprite({owner, [image](Asset<Sprite> sprite) {
                                     if (image && sprite) image->SetSprite(sprite);
                                 }});
}

// A book without planet data gives an empty title, so callers can put the result straight into a
// label.
std::string PlanetTitle(const DailyPuzzleBookEntity& book) {
    return book.PlanetData ? book.PlanetData->title : std::string();
}

// OutBack carries the scale a little past the target before it settles, which gives the pop.
// Unscaled time keeps it moving while game time is stopped. The growth starts from the scale the
// target has at that moment, so callers set it to zero first.
Tween GrowTo(const Ref<Transform>& target, float to, float duration, float delay) {
    return Tween::Scale(target, to, duration).SetEase(Ease::OutBack).SetDelay(delay).SetUnscaled();
}

}  // namespace

// ---- The card of one puzzle ----

void PuzzleUIElement::Describe(Fields& fields) {
    // The references are exposed under text keys and the press handlers under method names. Setup
    // and the animations use the references directly, so they must be bound before a card is
    // filled.
    fields("rectTransform", rectTransform);
    fields("canvasGroup", canvasGroup);
    fields("unlockedContent", unlockedContent);
    fields("lockedContent", lockedContent);
    fields("claimButtonObject", claimButtonObject);
    fields("particleObject", particleObject);
    fields("particleSystem", particleSystem);
    fields("chestIcon", chestIcon);
    fields("unlockedPuzzle", unlockedPuzzle);
    fields("unlockedPuzzleOutline", unlockedPuzzleOutline);
    fields("lockedPuzzle", lockedPuzzle);
    fields("unlockAnimationPuzzle", unlockAnimationPuzzle);
    fields("unlockAnimationPuzzleOutline", unlockAnimationPuzzleOutline);
    fields.Inspect("unlocked", _unlocked);
    fields.Method("OnPuzzlePressed", &PuzzleUIElement::OnPuzzlePressed);
    fields.Method("OnClaimButtonPressed", &PuzzleUIElement::OnClaimButtonPressed);
}

// Fills the card for one puzzle and shows either the locked or the unlocked content. It does not
// stop running tweens, so a card that may still be animating needs KillAnimations first, as
// TurnPage does.
void PuzzleUIElement::Setup(Shared<DailyPuzzleEntity> puzzle, Shared<DailyPuzzleBookEntity> book) {
    GetObject()->SetActive(true);
    // Cards are reused from page to page, so the burst and the flying piece of an earlier unlock
    // are put away before the new puzzle is shown.
    particleObject->SetActive(false);
    unlockAnimationPuzzleOutline->GetObject()->SetActive(false);
    _puzzleEntity = std::move(puzzle);
    _puzzleBookEntity = std::move(book);
    for (const Ref<Image>& image : {lockedPuzzle, unlockedPuzzle, unlockAnimationPuzzle}) {
        if (_puzzleEntity->PuzzleSprite) image->SetSprite(_puzzleEntity->PuzzleSprite);
    }
    for (const Ref<Image>& image : {unlockedPuzzleOutline, unlockAnimationPuzzleOutline}) {
        if (_puzzleEntity->PuzzleOutlineSprite) image->SetSprite(_puzzleEntity->PuzzleOutlineSprite);
    }
    _unlocked = Save().PuzzleUnlocked(_puzzleEntity->Id);
    if (_puzzleEntity->RewardSprite) chestIcon->SetSprite(_puzzleEntity->RewardSprite);
    lockedContent->SetActive(!_unlocked);
    unlockedContent->SetActive(_unlocked);
    // Comes last because it looks up the claim state through the puzzle stored above.
    RefreshClaimGraphics();
}

// Dropping the puzzle makes the press handlers and RefreshClaimGraphics return early, so Appear
// can still be called on an empty slot along with the others.
void PuzzleUIElement::SetupEmpty() {
    KillAnimations();
    _puzzleEntity = nullptr;
    GetObject()->SetActive(false);
}

void PuzzleUIElement::RefreshClaimGraphics() {
    // Stopped before the test for a puzzle, so an emptied card does not go on fading.
    _alphaAnimation.Kill();
    if (!_puzzleEntity) return;
    const bool claimable = Manager().PuzzleRewardAvailableToClaim(_puzzleEntity->Id);
    claimButtonObject->SetActive(claimable);
    // A card with a reward waiting is dimmed to 0.3 while the claim button shows; once nothing is
    // claimable it fades back to full.
    _alphaAnimation = Tween::Fade(canvasGroup, claimable ? 0.3f : 1.0f, 0.15f).SetEase(Ease::OutBack).SetUnscaled();
}

void PuzzleUIElement::Appear(float delay) {
    RefreshClaimGraphics();
    _appearAnimation.Kill();
    _appearAnimation = GrowTo(GetTransform(), 1, 0.25f, delay);
}

// Flies a loose copy of the piece from startPoint to the card, then switches the card to its
// unlocked content. The copy waits 0.3 s, flies for 0.3 s while shrinking from 1.5 to 1, and the
// switch follows at 0.6 s.
void PuzzleUIElement::UnlockAnimation(Vector3 startPoint) {
    claimButtonObject->SetActive(false);
    if (_puzzleEntity && _puzzleEntity->PuzzleSprite) unlockAnimationPuzzle->SetSprite(_puzzleEntity->PuzzleSprite);
    const Ref<Transform> flying = unlockAnimationPuzzleOutline->GetTransform();
    flying->SetPosition(startPoint);
    flying->GetObject()->SetActive(true);
    flying->SetLocalScale(Vector3(1.5f));
    // Setup may already have drawn the card unlocked, since the save can hold the puzzle before
    // the flight is played. The locked look is forced back so that the landing has something to
    // reveal.
    lockedContent->SetActive(true);
    unlockedContent->SetActive(false);
    // Read once, before the flight. If the card or the book moves afterwards the piece still goes
    // to this point, so call this when the book is at rest.
    const Vector3 target = lockedPuzzle->GetTransform()->Position();
    _unlockAnimation.Kill();
    _unlockAnimation =
        Tween::Sequence(this)
            .AppendInterval(0.3f)
            .Append(Tween::Move(flying, target, 0.3f).SetEase(Ease::InBack))
            .Join(Tween::Scale(flying, 1.0f, 0.3f).SetEase(Ease::InBack))
            .AppendCallback(
                {this,
                 [this, flying] {
                     // The landing: the burst replaces the flying copy, and the locked and
                     // unlocked contents change places in the same step, so neither is missing for
                     // a frame.
                     particleObject->SetActive(true);
                     particleSystem->Play();
                     flying->GetObject()->SetActive(false);
                     lockedContent->SetActive(false);
                     unlockedContent->SetActive(true);
                     // From here on OnPuzzlePressed accepts presses; during the flight it may
                     // still refuse them.
                     _unlocked = true;
                     Tween::PunchScale(unlockedContent->GetTransform(), Vector3(0.2f), 0.15f, 10, 1).SetUnscaled();
                     // The claim button was hidden for the flight; this brings it back if the
                     // piece has a reward to claim.
                     RefreshClaimGraphics();
                 }})
            .SetUnscaled();
}

void PuzzleUIElement::KillAnimations() {
    _appearAnimation.Kill();
    _alphaAnimation.Kill();
    // A flight is taken to its end instead of being killed, because stopping it midway would leave
    // the card locked and the loose piece hanging in the air.
    if (_unlockAnimation.Active()) _unlockAnimation.Complete();
}

void PuzzleUIElement::OnPuzzlePressed() {
    if (!_puzzleEntity || !_unlocked) return;
    // The callback keeps its own share of the puzzle, because a page turn can give this card
    // another one before the pop-up is ready.
    const Shared<DailyPuzzleEntity> puzzle = _puzzleEntity;
    GameUI::I->popPopUpManager->OpenPopUp(
        PopUpType::DailyPuzzleSplashArtPopUp, {},
        {this,
         [puzzle](Ref<PopUp> popUp) {
             if (const auto art = popUp.As<PopUps::DailyPuzzlePopUps::DailyPuzzleSplashArtPopUp>()) {
                 art->Setup(puzzle);
             }
         }},
        false, 30);
}

void PuzzleUIElement::OnClaimButtonPressed() {
    // Asks the manager again instead of relying on the button being visible, so a press that
    // arrives after the reward has gone does nothing.
    if (!_puzzleEntity || !_puzzleBookEntity || !Manager().PuzzleRewardAvailableToClaim(_puzzleEntity->Id)) return;
    Manager().ClaimPuzzleReward(*_puzzleBookEntity, _puzzleEntity->Id);
    RefreshClaimGraphics();
}

// ---- A book's tile ----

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

// Goes from the planet's level record to the level in the repository and asks the game save about
// that level's save id. Any link missing on the way counts as locked.
bool PuzzleBookUIElement::PlanetUnlocked() const {
    const auto& planet = _puzzleBookEntity->PlanetData;
    if (!planet || !planet->levelRecord) return false;
    const auto level = AssetManager::Repositories().levelRepository->Get(planet->levelRecord->id);
    return level && SaveManager::I->Game()->LevelUnlocked(level->saveId);
}

void PuzzleBookUIElement::Setup(Shared<DailyPuzzleBookEntity> book, Ref<DailyPuzzleBookCollectionScreen> screen,
                                Vector2 size, Vector2 position) {
    // Stored first, because the breadcrumb name, the sprites, the title and PlanetUnlocked below
    // all read it.
    _puzzleBookEntity = std::move(book);
    _puzzleBookCollectionScreen = std::move(screen);
    // Each book gets its own node below the common one, named prefix, dot, book id, so a tile's
    // marker follows its own book.
    breadCrumbActivator->SetNodeName(std::string(DailyPuzzleManager::DailyPuzzleBookBreadcrumb) + "." +
                                     _puzzleBookEntity->Id);
    rectTransform->SetSizeDelta(size);
    rectTransform->SetAnchoredPosition(position);
    SetChestSprite(_puzzleBookEntity->BookReward, chestIcon, this);
    claimLabel->SetText(Localize("claim"));
    if (_puzzleBookEntity->BookSprite) bookIcon->SetSprite(_puzzleBookEntity->BookSprite);
    SetPlanetSprite(*_puzzleBookEntity, planetIcon, this);
    bookLabel->SetText(PlanetTitle(*_puzzleBookEntity));
    const bool unlocked = PlanetUnlocked();
    activeContent->SetActive(unlocked);
    disabledContent->SetActive(!unlocked);
}

int PuzzleBookUIElement::GetUnlockedPuzzleCount() const {
    return CompletedCount(*_puzzleBookEntity);
}

// Brings the marker, counter and claim button up to date with the save; it runs when the tile's
// set is chosen and again after a claim.
void PuzzleBookUIElement::OnOpen() {
    breadCrumbActivator->UpdateValue();
    if (_puzzleBookEntity->BookSprite) bookIcon->SetSprite(_puzzleBookEntity->BookSprite);
    if (BookClaimed(*_puzzleBookEntity)) {
        claimButtonObject->SetActive(false);
        // A claimed book shows the full count without asking how many pieces are unlocked.
        counterLabel->SetText(Format("{0}/{1}", MaxPuzzleCount, MaxPuzzleCount));
        return;
    }
    claimButtonObject->SetActive(_puzzleBookEntity->IsCompleted);
    counterLabel->SetText(Format("{0}/{1}", GetUnlockedPuzzleCount(), MaxPuzzleCount));
}

void PuzzleBookUIElement::OpenBook() {
    // The book is copied out so that the callback does not depend on what this tile holds later
    // on.
    const Shared<DailyPuzzleBookEntity> book = _puzzleBookEntity;
    if (_puzzleBookCollectionScreen) _puzzleBookCollectionScreen->Close(true);
    GameUI::I->OpenScreen(GameScreenType::DailyPuzzleBookScreen, {}, {},
                          {this, [book] {
                               if (const auto screen = GameUI::I->FindScreen<DailyPuzzleBookScreen>(
                                       GameScreenType::DailyPuzzleBookScreen)) {
                                   // Starts at the first page; -1 means that no card has a piece
                                   // flying in.
                                   screen->Setup(book, 0, -1);
                               }
                           }});
}

void PuzzleBookUIElement::OnClaimedPressed() {
    // Hidden before the claim is attempted, so a second tap has no button to hit. OnOpen below
    // then redraws the tile, and once the save holds the claim time the counter reads as full.
    claimButtonObject->SetActive(false);
    if (!Manager().CanClaimBookReward(*_puzzleBookEntity)) return;
    Manager().ClaimBookReward(*_puzzleBookEntity, _index);
    OnOpen();
}

void PuzzleBookUIElement::OnDisabledPressed() {
    infoPopUp->Show(Localize("unlockPlanet", PlanetTitle(*_puzzleBookEntity)));
}

void PuzzleBookUIElement::Appear(float delay) {
    _appearAnimation.Kill();
    // Open has set the tile's scale to zero, so this grows it from nothing after its share of the
    // stagger.
    _appearAnimation = Tween::Scale(GetTransform(), 1.0f, 0.2f).SetEase(Ease::OutBack).SetDelay(delay).SetUnscaled();
}

void PuzzleBookUIElement::OnClose() {
    _appearAnimation.Kill();
}

// ---- The collection ----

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

// Creates one tile per book, row by row from the top, and sizes the parent to hold them. In the
// portrait layout index 3 falls in column 1 of row 1, at x 260 and y -380 - 600 = -980. columnX
// needs an entry for each column, as at() throws past its end.
std::vector<Ref<PuzzleBookUIElement>> DailyPuzzleBookCollectionScreen::MakeTiles(const Ref<::RectTransform>& parent,
                                                                                 int columns,
                                                                                 const std::vector<float>& columnX,
                                                                                 float firstY, float rowStep,
                                                                                 Vector2 size, float extraHeight) {
    std::vector<Ref<PuzzleBookUIElement>> tiles;
    for (int index = 0; index < std::ssize(_puzzleBooks); ++index) {
        const Ref<PuzzleBookUIElement> tile = Instantiate(bookUIElementTemplate, parent->GetTransform());
        // The division is done on integers before the cast, so all tiles of a row get the same y.
        tile->Setup(_puzzleBooks[index], this, size,
                    {columnX.at(index % columns), firstY - rowStep * static_cast<float>(index / columns)});
        tiles.push_back(tile);
    }
    // Rounds up so that a part-filled last row gets its full height: five books in two columns
    // make (5 + 1) / 2 = 3 rows, and 3 * 600 + 300 = 2100 units in portrait.
    const int rows = (std::ssize(_puzzleBooks) + columns - 1) / columns;
    parent->SetSizeDelta({parent->SizeDelta().x, rows * rowStep + extraHeight});
    return tiles;
}

void DailyPuzzleBookCollectionScreen::Initialize(Ref<GameUI> gameUI) {
    GameScreen::Initialize(gameUI);
    _dailyPuzzleManager = DailyPuzzle::DailyPuzzleManager::I;
    // Must be filled before MakeTiles, which walks this list, and before the total is worked out
    // from its size.
    _puzzleBooks = _dailyPuzzleManager->PuzzleBooks();
    // Both layouts are built once, here. Turning the device later just changes which list the
    // screen works on.
    _portraitBookUIElements = MakeTiles(portraitBooksParent, 2, {-260, 260}, -380, 600, BookPortraitSize, 300);
    _landscapeBookUIElements = MakeTiles(landscapeBooksParent, 3, {-430, 0, 430}, -315, 450, BookLandscapeSize, 200);
    _maxPuzzleCount = DailyPuzzleManager::MaxPuzzlePieces * static_cast<int>(_puzzleBooks.size());
    screenTitleLabel->SetText(Localize("puzzleBooks"));
    for (const Ref<Text>& label : progressBarTitleLabels) label->SetText(Localize("puzzlesCompletedLabel"));
    EventManager::UI.OnGrandPrizeRewardClose.Add(this, &DailyPuzzleBookCollectionScreen::HideTicketPanel);
    EventManager::UI.OnOrientationChanged.Add(this, [this](Screen::Orientation) {
        // A closed screen ignores the turn, since Open picks the layout itself.
        if (Opened()) ChooseOrientationSet();
    });
}

void DailyPuzzleBookCollectionScreen::Teardown() {
    // Both handlers refer to this screen, so they are removed before it goes away.
    EventManager::UI.OnGrandPrizeRewardClose.RemoveOwner(this);
    EventManager::UI.OnOrientationChanged.RemoveOwner(this);
}

void DailyPuzzleBookCollectionScreen::HideTicketPanel() {
    // The book screen listens for the same event, so each reacts only while it is open itself.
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
    // Has to precede the loop that shrinks the tiles, because it decides which set _bookUIElements
    // holds.
    ChooseOrientationSet();
    const int count = static_cast<int>(Save().UnlockedPuzzles().size());
    for (const Ref<PuzzleBookUIElement>& tile : _bookUIElements) tile->GetTransform()->SetLocalScale(Vector3(0));
    for (const Ref<Text>& counter : progressCounters) counter->SetText(Format("{0}/{1}", count, _maxPuzzleCount));
    // With no books the total is zero, and the test avoids dividing by it. The clamp keeps the bar
    // within its frame should the save list more pieces than the books have.
    const float fill = _maxPuzzleCount > 0 ? std::clamp(static_cast<float>(count) / _maxPuzzleCount, 0.0f, 1.0f) : 0;
    for (const Ref<::RectTransform>& bar : progressFillRects) {
        bar->SetSizeDelta({fill * MaxProgressSize, bar->SizeDelta().y});
    }
    AppearAnimation();
}

// Unfolds the list from zero height and pops in the progress bar. In portrait the list leads at
// 0.15 s and the bar follows at 0.5 s; in landscape the bar comes first at 0.15 s and the list at
// 0.3 s.
void DailyPuzzleBookCollectionScreen::AppearAnimation() {
    const bool landscape = _landscape;
    const Ref<::RectTransform> scroll = landscape ? landscapeScrollRectTransform : portraitScrollRectTransform;
    const Ref<::RectTransform> progress = landscape ? landscapeProgressRectTransform : portraitProgressRectTransform;
    scroll->SetLocalScale({1, 0, 1});
    progress->SetLocalScale(Vector3(0));
    const float first = landscape ? 0.05f : 0.1f;
    Tween::Scale(scroll, 1.0f, 0.5f)
        .SetEase(Ease::OutBack)
        .SetDelay(landscape ? 0.3f : 0.15f)
        .SetUnscaled()
        .OnStart({this, [this, first] {
                      // The tiles wait for the list to start, and their delays count from there:
                      // in portrait the third tile waits another 0.1 + 0.1 * 2 = 0.3 s.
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

void DailyPuzzleBookCollectionScreen::CloseButton() {
    Close(true);
    // Leaving for gameplay lifts the pause. BackButton stays within the puzzle screens and so
    // leaves the pause alone.
    GameManager::I->Unpause();
    _gameUI->OpenScreen(GameScreenType::Gameplay);
}

void DailyPuzzleBookCollectionScreen::BackButton() {
    Close(true);
    _gameUI->OpenScreen(GameScreenType::DailyPuzzleScreen);
}

// ---- One book ----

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
    // Taken before any page has turned. FoldPage shades from this colour; starting from the
    // image's current colour would make the page darker with each turn back.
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

// Stores the book and sets what stays the same on all its pages; the cards are filled later, by
// Open. The book must not be null.
void DailyPuzzleBookScreen::Setup(Shared<DailyPuzzleBookEntity> book, int startPageIndex, int elementIndexToAnimate) {
    _bookEntity = std::move(book);
    // A page out of range is pulled to the nearest end, for example 7 becomes 4. The card index is
    // stored as given, and AnimateUnlock checks it.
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
        // With four cards to a page, slot 3 of page index 2 is position 2 * 4 + 3 = 11.
        const int position = _pageIndex * DailyPuzzleBookEntity::PAGE_SIZE + slot;
        // A short book's page holds fewer puzzles; their places stay empty.
        const bool present =
            _bookEntity && position < std::ssize(_bookEntity->Puzzles) && _bookEntity->Puzzles[position];
        if (!present) {
            card->SetupEmpty();
            continue;
        }
        card->Setup(_bookEntity->Puzzles[position], _bookEntity);
        // Kept invisible until Appear grows it, so the new puzzles do not flash up before their
        // turn in the stagger.
        card->GetTransform()->SetLocalScale(Vector3(0));
    }
    // Pages are numbered from zero in code and from one on the label, so index 0 reads as page 1
    // of 5.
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
    // Seven of twenty pieces give 0.35 * 640 = 224. Once the reward is claimed the chest is
    // hidden, and the bar runs on to 709 over the space it leaves.
    const float width =
        claimed ? MaxProgressNoChestSize
                : std::clamp(static_cast<float>(_unlockedPuzzleCount) / MaxPuzzleCount, 0.0f, 1.0f) * MaxProgressSize;
    progressBarFillRect->SetSizeDelta({width, progressBarFillRect->SizeDelta().y});
}

void DailyPuzzleBookScreen::Open(bool animate) {
    // Hidden until the book has slid in; the slide's OnComplete decides whether it comes back.
    claimButtonObject->SetActive(false);
    GameScreen::Open(animate);
    if (!_bookEntity) return;
    SetupPage();
    RefreshProgress();
    if (_gameUI->ticketPanel) _gameUI->ticketPanel->Hide(false);
    // Closing in the middle of a turn can leave these two pages showing, as they are hidden when a
    // turn completes.
    fakePageImage->GetObject()->SetActive(false);
    pageFlipRect->GetObject()->SetActive(false);
    PopUps::DailyPuzzlePopUps::KillAll(_appearAnimations);
    for (const Ref<CanvasGroup>& group : {leftButtonCanvasGroup, rightButtonCanvasGroup, pageLabelCanvasGroup}) {
        group->SetAlpha(0);
    }
    progressContentRect->SetLocalScale(Vector3(0));
    _appearAnimations.push_back(GrowTo(progressContentRect, 1, 0.25f, 0.1f));
    const bool portrait = ScreenExtension::IsPortrait();
    const Vector2 place = portrait ? PortraitBookPos : LandscapeBookPos;
    // In portrait the book starts at 602 + 900 = 1502 and slides left to 602.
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
    // The delay is the slide's own 0.05 s plus its 0.4 s, so the jolt of 10 units begins as the
    // book arrives, together with the fading in of the arrows.
    _appearAnimations.push_back(
        Tween::PunchPosition(bookRect, {0.1f * 100, 0, 0}, 0.3f, 10, 1).SetDelay(0.45f).SetUnscaled());
    _appearAnimations.push_back(Tween::Fade(leftButtonCanvasGroup, 1, 0.2f).SetDelay(0.45f).SetUnscaled());
    _appearAnimations.push_back(Tween::Fade(rightButtonCanvasGroup, 1, 0.2f).SetDelay(0.45f).SetUnscaled());
    _appearAnimations.push_back(Tween::Fade(pageLabelCanvasGroup, 1, 0.2f).SetDelay(0.5f).SetUnscaled());
}

// Expects _pageIndex to be the new page already. The cards are refilled at once, while one page
// slides from side to side and another folds over the spine.
void DailyPuzzleBookScreen::TurnPage(bool forward) {
    claimButtonObject->SetActive(false);
    // Must come before SetupPage. A flight that landed later would open the content of whatever
    // puzzle the card holds by then.
    for (const Ref<PuzzleUIElement>& card : puzzleUIElement) card->KillAnimations();
    // Pressing an arrow during a turn drops that turn's tweens, so two of them never drive the
    // same page.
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
    // The page crosses from the centre of one half of the book to the centre of the other: for a
    // width of 1000, from 500 to -500 going forward and the reverse going back.
    fakePageRect->SetAnchoredPosition({forward ? width / 2 : -width / 2, 0});
    // Going forward the cards wait 0.1 s longer. The fourth then starts at 0.2 + 0.3 = 0.5 s, just
    // after the 0.4 s turn has ended.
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
                                                     // Asked when the turn is over, so the button
                                                     // reflects the page now showing.
                                                     claimButtonObject->SetActive(CanClaimPage());
                                                 }}));
    _appearAnimations.push_back(FoldPage(forward));
    _appearAnimations.push_back(Tween::Fade(leftButtonCanvasGroup, 1, 0.2f).SetDelay(0.4f).SetUnscaled());
    _appearAnimations.push_back(Tween::Fade(rightButtonCanvasGroup, 1, 0.2f).SetDelay(0.4f).SetUnscaled());
    _appearAnimations.push_back(Tween::Fade(pageLabelCanvasGroup, 1, 0.2f).SetDelay(0.45f).SetUnscaled());
}

Tween DailyPuzzleBookScreen::FoldPage(bool forward) {
    const bool portrait = ScreenExtension::IsPortrait();
    const Vector2 flip = portrait ? PortraitFlipPos : LandscapeFlipPos;
    const float reach = flip.x + (portrait ? PortraitFlipOffset : LandscapeFlipOffset);
    const float side = forward ? 1.0f : -1.0f;
    const Ref<SceneObject> page = pageFlipRect->GetObject();
    page->SetActive(true);
    // The page swings about the spine: its width shrinks to an edge over the spine and opens on the other side.
    const auto turn = [this, reach, side, flip, forward](float t) {
        // Runs from 1 through 0 to -1 as t goes from 0 to 1; its sign gives the side of the spine
        // and its size the visible width. In portrait a forward turn moves x from 315 through 0 to
        // -315.
        const float swing = std::cos(t * Math::PI);
        pageFlipRect->SetAnchoredPosition({side * reach * swing, flip.y * std::sin(t * Math::PI)});
        // The floor leaves a thin edge at mid-turn, where the cosine reaches zero and the page
        // would otherwise vanish.
        pageFlipRect->SetLocalScale({std::max(std::abs(swing), 0.02f), 1, 1});
        // A forward turn dips to 0.85 halfway and is back at full light when it lands. A backward
        // turn darkens steadily and ends at 0.7.
        const float light = forward ? 1 - 0.15f * std::sin(t * Math::PI) : 1 - BackTurnShade * t;
        flipPageImage->SetColor(
            {_flipPageColor.r * light, _flipPageColor.g * light, _flipPageColor.b * light, _flipPageColor.a});
    };
    // Puts the page in its starting pose at once, so the pose left by the last turn is not seen
    // before the tween's first step.
    turn(0);
    return Tween::Number(0, 1, PageTurnSeconds, {this, turn}).SetUnscaled().OnComplete({this, [page] {
                                                                                            page->SetActive(false);
                                                                                        }});
}

void DailyPuzzleBookScreen::OnRightPressed() {
    if (_pageIndex > LastPageIndex - 1) return;
    // Changed before TurnPage, which reads the index to fill the cards, the label and the arrows.
    ++_pageIndex;
    TurnPage(true);
}

void DailyPuzzleBookScreen::OnLeftPressed() {
    if (_pageIndex <= 0) return;
    --_pageIndex;
    TurnPage(false);
}

// False while no book is set, so the button code can call it at any time.
bool DailyPuzzleBookScreen::CanClaimPage() const {
    return _bookEntity && Manager().IsBookPageClaimable(*_bookEntity, _pageIndex);
}

void DailyPuzzleBookScreen::OnClaimPressed() {
    // Checked again at the press, because the page or its claim state may have changed since the
    // button was shown.
    if (!CanClaimPage()) return;
    Manager().ClaimBookPageReward(*_bookEntity, _pageIndex);
    claimButtonObject->SetActive(false);
}

// Plays the flight for the card named in Setup, counted by its slot on the page showing. -1 or a
// slot that does not exist does nothing.
void DailyPuzzleBookScreen::AnimateUnlock() {
    if (_elementIndexToAnimate < 0 || _elementIndexToAnimate >= std::ssize(puzzleUIElement)) return;
    puzzleUIElement[_elementIndexToAnimate]->UnlockAnimation(puzzleAnimationStartPoint->Position());
    // Cleared so that a second call does not replay the flight.
    _elementIndexToAnimate = -1;
}

void DailyPuzzleBookScreen::InfoButtonPressed() {
    // A book without a reward pool has nothing to show, so the pop-up stays closed.
    if (!_bookEntity || !_bookEntity->BookReward) return;
    _gameUI->popPopUpManager->OpenGrandPrizePopUp(PopUpType::GrandPrizeInfoPopUp, _bookEntity->BookReward,
                                                  DailyPuzzle::PuzzleChest().Draw(*_bookEntity->BookReward));
}

void DailyPuzzleBookScreen::Close(bool animate) {
    // The book itself is kept, so opening again without a new Setup shows the same book from its
    // first page.
    _pageIndex = 0;
    for (const Ref<PuzzleUIElement>& card : puzzleUIElement) card->KillAnimations();
    // Stopped before the screen closes, so a slide or turn still running does not bring the claim
    // button back afterwards.
    PopUps::DailyPuzzlePopUps::KillAll(_appearAnimations);
    GameScreen::Close(animate);
}

void DailyPuzzleBookScreen::CloseButton() {
    Close(true);
    GameManager::I->Unpause();
    _gameUI->OpenScreen(GameScreenType::Gameplay);
}

void DailyPuzzleBookScreen::BackButton() {
    Close(true);
    _gameUI->OpenScreen(GameScreenType::DailyPuzzleBookCollectionScreen);
}

}  // namespace UI::Screens::DailyPuzzleScreen
