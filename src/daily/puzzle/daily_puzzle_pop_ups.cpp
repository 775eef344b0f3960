/*
 * Provides the daily puzzle's pop-ups and the small interface parts around them. Both pop-ups fill
 * in a puzzle's picture and texts, open, then let their blocks grow in one after another through a
 * shared helper, and stop those animations on closing. The HUD button follows the connection
 * events, and the dot counter follows the breadcrumb tree while it is active. The activator raises
 * the event that the puzzle manager listens to for switching the feature on.
 */
#include "daily/puzzle/daily_puzzle_pop_ups.h"

#include "daily/puzzle/daily_puzzle_book_screen.h"
#include "daily/puzzle/daily_puzzle_manager.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "persistence/records/daily_puzzle_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"

REGISTER_COMPONENT(UI::PopUps::DailyPuzzlePopUps::DailyPuzzleCompletePopUp, PopUp);
REGISTER_COMPONENT(UI::PopUps::DailyPuzzlePopUps::DailyPuzzleSplashArtPopUp, PopUp);
REGISTER_COMPONENT(UI::Elements::DailyPuzzleButton, GameplayButton);
REGISTER_COMPONENT(DailyPuzzleBreadcrumpActivator);
REGISTER_COMPONENT(Misc::DailyPuzzleActivator);

namespace UI::PopUps::DailyPuzzlePopUps {

namespace {

/// Each block grows from nothing after its delay, in unscaled time.
void Appear(std::vector<Tween>& animations, const std::vector<std::pair<Ref<RectTransform>, float>>& blocks) {
    // Animations from an earlier opening are stopped first, so that two of them never drive the
    // scale of the same block.
    KillAll(animations);
    for (const auto& [block, delay] : blocks) {
        // A block that is not assigned is skipped and the others keep their delays.
        if (!block) continue;
        // Set at once rather than when the delay ends, so the block stays invisible while it
        // waits.
        block->SetLocalScale(Vector3(0));
        // A delay of 0.75 means the block starts at 0.75 s and settles at 1.0 s. OutBack
        // overshoots full size slightly before coming back, and unscaled time keeps it moving
        // while the game is paused through the time scale.
        animations.push_back(Tween::Scale(block, 1.0f, 0.25f).SetEase(Ease::OutBack).SetDelay(delay).SetUnscaled());
    }
}

void ShowPicture(const Ref<Image>& image, const Shared<DailyPuzzleEntity>& puzzle) {
    // Without a puzzle or a loaded sprite the image keeps what it already shows.
    if (puzzle && puzzle->PuzzleSprite) image->SetSprite(puzzle->PuzzleSprite);
}

}  // namespace

void KillAll(std::vector<Tween>& animations) {
    for (const Tween& animation : animations) animation.Kill();
    animations.clear();
}

void DailyPuzzleCompletePopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("splashArt", splashArt);
    fields("titleLabel", titleLabel);
    fields("descriptionLabel", descriptionLabel);
    fields("screenTitleLabel", screenTitleLabel);
    fields("completeLabel", completeLabel);
    fields("buttonLabel", buttonLabel);
    fields("popUpTitleRect", popUpTitleRect);
    fields("progressTitleRect", progressTitleRect);
    fields("puzzleRect", puzzleRect);
    fields("puzzleTitleRect", puzzleTitleRect);
    fields("descriptionTitleRect", descriptionTitleRect);
    fields("buttonRect", buttonRect);
    fields.Method("OnAddButtonPressed", &DailyPuzzleCompletePopUp::OnAddButtonPressed);
}

void DailyPuzzleCompletePopUp::Initialize(Ref<PopUpManager> popUpManager) {
    PopUp::Initialize(popUpManager);
    // The puzzle is taken here, not in Open, so the manager must exist by now. The shared handle
    // keeps this puzzle for the pop-up even if the manager later moves on to another.
    _puzzleEntity = DailyPuzzle::DailyPuzzleManager::I->ActivePuzzle();
}

void DailyPuzzleCompletePopUp::Open(bool onTop, int orderInLayer) {
    // Picture and texts are filled in before the base class opens the pop-up, so it does not
    // appear with old content.
    ShowPicture(splashArt, _puzzleEntity);
    SetTextLabels();
    PopUp::Open(onTop, orderInLayer);
    AppearSequence();
}

void DailyPuzzleCompletePopUp::SetTextLabels() {
    // Without a puzzle the title and description keep their present text, while the fixed labels
    // below are still set.
    if (_puzzleEntity) {
        titleLabel->SetText(_puzzleEntity->Title());
        descriptionLabel->SetText(_puzzleEntity->Description());
    }
    screenTitleLabel->SetText(Localize("dailyPuzzle"));
    completeLabel->SetText("100% " + Localize("complete"));
    buttonLabel->SetText(Localize("addToTheBookLabel"));
}

void DailyPuzzleCompletePopUp::AppearSequence() {
    // The delays are shorter than the 0.25 s each block takes, so neighbours overlap: the progress
    // title runs from 0.3 to 0.55 s and the picture from 0.35 to 0.6 s. The button comes last and
    // is done after 1.0 s.
    Appear(_appearAnimations, {{popUpTitleRect, 0.15f},
                               {progressTitleRect, 0.3f},
                               {puzzleRect, 0.35f},
                               {puzzleTitleRect, 0.5f},
                               {descriptionTitleRect, 0.6f},
                               {buttonRect, 0.75f}});
}

void DailyPuzzleCompletePopUp::OnAddButtonPressed() {
    // Closed first, so the book behind is uncovered when its unlock animation starts. If the book
    // screen is not found, the press only closes the pop-up.
    Close();
    if (const auto book = GameUI::I->FindScreen<Screens::DailyPuzzleScreen::DailyPuzzleBookScreen>(
            GameScreenType::DailyPuzzleBookScreen)) {
        book->AnimateUnlock();
    }
}

void DailyPuzzleCompletePopUp::Close() {
    // Stopped before the base class closes the pop-up, so no animation goes on scaling its blocks
    // afterwards.
    KillAll(_appearAnimations);
    PopUp::Close();
}

void DailyPuzzleSplashArtPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("splashArt", splashArt);
    fields("titleLabel", titleLabel);
    fields("descriptionLabel", descriptionLabel);
    fields("buttonLabel", buttonLabel);
    fields("screenTitleLabel", screenTitleLabel);
    fields("popUpTitleRect", popUpTitleRect);
    fields("puzzleRect", puzzleRect);
    fields("puzzleTitleRect", puzzleTitleRect);
    fields("descriptionTitleRect", descriptionTitleRect);
    fields("buttonRect", buttonRect);
    fields.Method("OnReturnButtonPressed", &DailyPuzzleSplashArtPopUp::OnReturnButtonPressed);
}

// Must be called before Open, which sets only the picture; the texts are written here. Calling it
// again replaces the puzzle for the next opening.
void DailyPuzzleSplashArtPopUp::Setup(Shared<DailyPuzzleEntity> puzzleEntity) {
    _puzzleEntity = std::move(puzzleEntity);
    SetTextLabels();
}

void DailyPuzzleSplashArtPopUp::SetTextLabels() {
    if (_puzzleEntity) {
        titleLabel->SetText(_puzzleEntity->Title());
        descriptionLabel->SetText(_puzzleEntity->Description());
    }
    screenTitleLabel->SetText(Localize("dailyPuzzle"));
    buttonLabel->SetText(Localize("returnToTheBookLabel"));
}

void DailyPuzzleSplashArtPopUp::Open(bool onTop, int orderInLayer) {
    ShowPicture(splashArt, _puzzleEntity);
    PopUp::Open(onTop, orderInLayer);
    AppearSequence();
}

void DailyPuzzleSplashArtPopUp::AppearSequence() {
    // One block fewer than the completion pop-up, as there is no progress title, so it ends
    // sooner: the button starts at 0.7 s and is done at 0.95 s.
    Appear(_appearAnimations, {{popUpTitleRect, 0.15f},
                               {puzzleRect, 0.3f},
                               {puzzleTitleRect, 0.45f},
                               {descriptionTitleRect, 0.55f},
                               {buttonRect, 0.7f}});
}

void DailyPuzzleSplashArtPopUp::OnReturnButtonPressed() {
    Close();
}

void DailyPuzzleSplashArtPopUp::Close() {
    KillAll(_appearAnimations);
    PopUp::Close();
}

}  // namespace UI::PopUps::DailyPuzzlePopUps

namespace UI::Elements {

void DailyPuzzleButton::Describe(Fields& fields) {
    GameplayButton::Describe(fields);
    fields("noInternetObject", noInternetObject);
    fields.Method("OpenDailyPuzzleScreen", &DailyPuzzleButton::OpenDailyPuzzleScreen);
}

void DailyPuzzleButton::OnCreated() {
    GameplayButton::OnCreated();
    // Both events lead to the same handler, which reads the current state again instead of
    // trusting which event fired.
    EventManager::Events.OnInternetAvailable.Add(this, &DailyPuzzleButton::Refresh);
    EventManager::Events.OnInternetUnavailable.Add(this, &DailyPuzzleButton::Refresh);
    // The events report only later changes, so the state at creation has to be read once here.
    Refresh();
}

void DailyPuzzleButton::Teardown() {
    EventManager::Events.OnInternetAvailable.RemoveOwner(this);
    EventManager::Events.OnInternetUnavailable.RemoveOwner(this);
}

void DailyPuzzleButton::Refresh() {
    // A missing game manager counts as offline.
    UpdateAvailabilityGraphics(GameManager::I && GameManager::I->InternetIsOn());
}

void DailyPuzzleButton::UpdateAvailabilityGraphics(bool internetIsOn) {
    noInternetObject->SetActive(!internetIsOn);
}

void DailyPuzzleButton::OpenDailyPuzzleScreen() {
    // The base class call runs online and offline alike; only the daily puzzle screen itself
    // depends on the connection.
    OpenScreen();
    if (GameManager::I->InternetIsOn()) {
        GameUI::I->OpenScreen(GameScreenType::DailyPuzzleScreen);
    }
}

}  // namespace UI::Elements

void DailyPuzzleBreadcrumpActivator::Describe(Fields& fields) {
    fields("breadPoint", breadPoint);
    fields("breadCrumbAmount", breadCrumbAmount);
}

void DailyPuzzleBreadcrumpActivator::OnCreated() {
    // Looked up once. If there is no breadcrumb manager at this moment the reference stays empty,
    // and Refresh then shows a count of 0.
    _breadcrumbManager = BreadcrumbManager::I;
}

// Listens only while active. The closing Refresh catches up with changes that happened while the
// object was inactive.
void DailyPuzzleBreadcrumpActivator::OnActivated() {
    EventManager::Events.OnPuzzlePieceIncremented.Add(this, &DailyPuzzleBreadcrumpActivator::PuzzlePieceReached);
    if (_breadcrumbManager) {
        _breadcrumbManager->GetBreadcrumbSystem().OnLeafValueChanged.Add(this,
                                                                         &DailyPuzzleBreadcrumpActivator::Refresh);
    }
    Refresh();
}

void DailyPuzzleBreadcrumpActivator::OnDeactivated() {
    EventManager::Events.OnPuzzlePieceIncremented.RemoveOwner(this);
    if (_breadcrumbManager) _breadcrumbManager->GetBreadcrumbSystem().OnLeafValueChanged.RemoveOwner(this);
}

void DailyPuzzleBreadcrumpActivator::Teardown() {
    // Covers an object that is torn down while still active, so no event keeps a handler of a
    // destroyed component.
    OnDeactivated();
}

void DailyPuzzleBreadcrumpActivator::PuzzlePieceReached() {
    // Builds "DailyPuzzle.PuzzlePiece", the same path the manager lights at start-up for saved
    // pieces; the two spellings must stay equal. Inside this class DailyPuzzle means the string
    // constant, not the namespace.
    if (_breadcrumbManager) _breadcrumbManager->Increment(std::string(DailyPuzzle) + "." + PuzzlePiece);
    Refresh();
}

void DailyPuzzleBreadcrumpActivator::Refresh() {
    const int lit = _breadcrumbManager ? _breadcrumbManager->GetBreadcrumbSystem().GetValue(DailyPuzzle) : 0;
    // Skips SetActive when the point is already on and should stay on. With 3 lit, an inactive
    // point is switched on and an active one is left alone; with 0 lit it is switched off.
    if (!breadPoint->IsActive() || lit < 1) breadPoint->SetActive(lit > 0);
    // The number is shown from 1 upwards; at 0 the text is cleared so that no old count remains.
    breadCrumbAmount->SetText(lit >= 1 ? Format("{0}", lit) : "");
}

namespace Misc {

void DailyPuzzleActivator::Describe(Fields& fields) {
    fields.Method("ActivateDailyPuzzles", &DailyPuzzleActivator::ActivateDailyPuzzles);
}

void DailyPuzzleActivator::ActivateDailyPuzzles() {
    // An activated save raises nothing, which protects the stored moment, because the manager's
    // handler writes a new stamp every time it runs. The manager hears the event only after its
    // Initialize has subscribed.
    if (SaveManager::I->GetDailyPuzzleSave()->Activated() < 1 && Remotes::Config().puzzleEventEnabled != 0) {
        EventManager::Events.OnActivateDailyPuzzle.Raise();
    }
}

}  // namespace Misc
