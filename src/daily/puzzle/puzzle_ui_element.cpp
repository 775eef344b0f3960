/*
 * Shows one puzzle's place in the book, either locked or unlocked, and plays the flight that turns
 * the first into the second. Setup binds a puzzle and its book and reads the lock state from the
 * save; SetupEmpty clears the place, and a missing puzzle then turns presses and claim refreshes
 * into no-ops. The manager decides whether a reward can be claimed and is asked again on each
 * refresh and press. Three tweens are held separately, so entrance, fade and flight can be stopped
 * on their own.
 */
#include "daily/puzzle/puzzle_ui_element.h"

#include <algorithm>
#include <cmath>

#include "daily/puzzle/daily_puzzle_manager.h"
#include "daily/puzzle/daily_puzzle_pop_ups.h"
#include "daily/puzzle/puzzle_book_display.h"
#include "engine/data/fields.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "persistence/records/daily_puzzle_save.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"

REGISTER_COMPONENT(UI::Screens::DailyPuzzleScreen::PuzzleUIElement);

namespace UI::Screens::DailyPuzzleScreen {

void PuzzleUIElement::Describe(Fields& fields) {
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

// The puzzle must exist, as it is read without a check. The object is activated because SetupEmpty
// may have switched it off, and leftovers of an earlier flight are hidden.
void PuzzleUIElement::Setup(Shared<DailyPuzzleEntity> puzzle, Shared<DailyPuzzleBookEntity> book) {
    GetObject()->SetActive(true);
    particleObject->SetActive(false);
    unlockAnimationPuzzleOutline->GetObject()->SetActive(false);
    _puzzleEntity = std::move(puzzle);
    _puzzleBookEntity = std::move(book);
    for (const Ref<Image>& image : {lockedPuzzle, unlockedPuzzle, unlockAnimationPuzzle}) {
        // Without a sprite the images keep what they showed before.
        if (_puzzleEntity->PuzzleSprite) image->SetSprite(_puzzleEntity->PuzzleSprite);
    }
    for (const Ref<Image>& image : {unlockedPuzzleOutline, unlockAnimationPuzzleOutline}) {
        if (_puzzleEntity->PuzzleOutlineSprite) image->SetSprite(_puzzleEntity->PuzzleOutlineSprite);
    }
    _unlocked = PuzzleSave().PuzzleUnlocked(_puzzleEntity->Id);
    if (_puzzleEntity->RewardSprite) chestIcon->SetSprite(_puzzleEntity->RewardSprite);
    lockedContent->SetActive(!_unlocked);
    unlockedContent->SetActive(_unlocked);
    RefreshClaimGraphics();
}

void PuzzleUIElement::SetupEmpty() {
    // Runs while the puzzle is still bound, since finishing a flight may refresh the claim
    // graphics, which need it.
    KillAnimations();
    _puzzleEntity = nullptr;
    GetObject()->SetActive(false);
}

void PuzzleUIElement::RefreshClaimGraphics() {
    // Stopped even when no puzzle is bound, so no old fade goes on in an empty place.
    _alphaAnimation.Kill();
    if (!_puzzleEntity) return;
    const bool claimable = PuzzleManager().PuzzleRewardAvailableToClaim(_puzzleEntity->Id);
    claimButtonObject->SetActive(claimable);
    // The picture dims to 0.3 while its reward waits, and returns to full once there is nothing to
    // claim.
    _alphaAnimation = Tween::Fade(canvasGroup, claimable ? 0.3f : 1.0f, 0.15f).SetEase(Ease::OutBack).SetUnscaled();
}

void PuzzleUIElement::Appear(float delay) {
    RefreshClaimGraphics();
    _appearAnimation.Kill();
    _appearAnimation = GrowTo(GetTransform(), 1, 0.25f, delay);
}

// Replays the unlock for a puzzle the save may already count as unlocked. The locked face is
// therefore put back and the claim button hidden until the landing.
void PuzzleUIElement::UnlockAnimation(Vector3 startPoint) {
    claimButtonObject->SetActive(false);
    if (_puzzleEntity && _puzzleEntity->PuzzleSprite) unlockAnimationPuzzle->SetSprite(_puzzleEntity->PuzzleSprite);
    const Ref<Transform> flying = unlockAnimationPuzzleOutline->GetTransform();
    flying->SetPosition(startPoint);
    flying->GetObject()->SetActive(true);
    // Starts at one and a half times its size and shrinks to normal during the move, as both
    // tweens run side by side. With the wait of 0.3 seconds and the flight of 0.3, it lands after
    // 0.6.
    flying->SetLocalScale(Vector3(1.5f));
    lockedContent->SetActive(true);
    unlockedContent->SetActive(false);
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
                     particleObject->SetActive(true);
                     particleSystem->Play();
                     flying->GetObject()->SetActive(false);
                     lockedContent->SetActive(false);
                     unlockedContent->SetActive(true);
                     // Set at the landing, as Setup may have run before the unlock was saved; from
                     // here a press opens the picture.
                     _unlocked = true;
                     Tween::PunchScale(unlockedContent->GetTransform(), Vector3(0.2f), 0.15f, 10, 1).SetUnscaled();
                     RefreshClaimGraphics();
                 }})
            .SetUnscaled();
}

void PuzzleUIElement::KillAnimations() {
    _appearAnimation.Kill();
    _alphaAnimation.Kill();
    // Completed rather than killed: the contents are swapped only at the landing, so a flight
    // simply dropped midway would leave the locked face and the flying picture on show.
    if (_unlockAnimation.Active()) _unlockAnimation.Complete();
}

void PuzzleUIElement::OnPuzzlePressed() {
    if (!_puzzleEntity || !_unlocked) return;
    // The popup gets the puzzle that was pressed, even if this place is bound to another before it
    // opens.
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
    // Asked again at the press, because the button may still show a state that has since changed.
    if (!_puzzleEntity || !_puzzleBookEntity || !PuzzleManager().PuzzleRewardAvailableToClaim(_puzzleEntity->Id))
        return;
    PuzzleManager().ClaimPuzzleReward(*_puzzleBookEntity, _puzzleEntity->Id);
    RefreshClaimGraphics();
}

}  // namespace UI::Screens::DailyPuzzleScreen
