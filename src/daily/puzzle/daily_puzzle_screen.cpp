/*
 * Shows the daily puzzle with its pieces, progress and timers, and offers further pieces for an
 * advertisement or tickets. Initialize fills in the content and subscribes to events, Open
 * refreshes the state, pauses the game and starts the timers, and Teardown unsubscribes. The piece
 * buttons don't fill spots themselves: they raise the gathered event and then the unlock event,
 * and the progress tracker answers with an unlocked event for each piece it places. The layout
 * follows from whether the manager has an active puzzle, from _isActive and from the completion
 * stamp in the save.
 */
#include "daily/puzzle/daily_puzzle_screen.h"

#include <algorithm>
#include <cmath>

#include "audio_input/sound/sound_manager.h"
#include "daily/puzzle/daily_puzzle_drop_controller.h"
#include "daily/puzzle/daily_puzzle_manager.h"
#include "daily/puzzle/daily_puzzle_progress.h"
#include "daily/puzzle/puzzle_piece_ui_element.h"
#include "engine/animation/tween.h"
#include "engine/core/date_time.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/sprite_asset.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/time_parser.h"
#include "persistence/records/daily_puzzle_save.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/tickets/ticket_panel.h"
#include "purchases/tickets/ticket_spend.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/game/server_time.h"
#include "shell/publisher/ad_config.h"
#include "shell/publisher/remotes.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/countdown_label.h"
#include "ui/widgets/custom_button.h"

REGISTER_COMPONENT(UI::Screens::DailyPuzzleScreen::DailyPuzzleScreen, GameScreen);

namespace UI::Screens::DailyPuzzleScreen {

namespace {

constexpr char BUY_PIECE_PLACE[] = "Daily Puzzle Buy Puzzle Piece";

DailyPuzzleSave& Save() {
    return *SaveManager::I->GetDailyPuzzleSave();
}

std::int64_t Now() {
    return DailyPuzzle::ServerNow();
}

/// Grows from nothing to full size, in unscaled time.
void Grow(const Ref<Transform>& target, float duration, float delay, Action<> onComplete = {}) {
    // With no target, onComplete isn't run either.
    if (!target) return;
    // Set at once and not left to the tween: with a delay of 0.3 the target would otherwise stand
    // at its old size until the growth begins.
    target->SetLocalScale(Vector3(0));
    Tween::Scale(target, 1.0f, duration).SetEase(Ease::OutBack).SetDelay(delay).SetUnscaled().OnComplete(onComplete);
}

}  // namespace

void DailyPuzzleScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("puzzleTitle", puzzleTitle);
    fields("screenTitle", screenTitle);
    fields("timerLabels", timerLabels);
    fields("timerCountdowns", timerCountdowns);
    fields("progressLabel", progressLabel);
    fields("infoDescriptionLabel", infoDescriptionLabel);
    fields("adButtonLabel", adButtonLabel);
    fields("adButtonCountdown", adButtonCountdown);
    fields("ticketButtonLabel", ticketButtonLabel);
    fields("ticketPriceLabel", ticketPriceLabel);
    fields("bookButtonLabel", bookButtonLabel);
    fields("puzzleDisabledLabel", puzzleDisabledLabel);
    fields("wellDoneLabel", wellDoneLabel);
    fields("comingSoonLabel", comingSoonLabel);
    fields("playMoreLabel", playMoreLabel);
    fields("progressTitleLabel", progressTitleLabel);
    fields("descriptionLabel", descriptionLabel);
    fields("puzzleHolderRectTransform", puzzleHolderRectTransform);
    fields("infoHolderRectTransform", infoHolderRectTransform);
    fields("progressFillRect", progressFillRect);
    fields("puzzleBookRectTransform", puzzleBookRectTransform);
    fields("puzzleContentRectTransform", puzzleContentRectTransform);
    fields("bottomContentRectTransform", bottomContentRectTransform);
    fields("timerObject", timerObject);
    fields("completedTimerObject", completedTimerObject);
    fields("completedLabel", completedLabel);
    fields("puzzleTitleObject", puzzleTitleObject);
    fields("descriptionInfo", descriptionInfo);
    fields("activePuzzleObjects", activePuzzleObjects);
    fields("disabledPuzzleObjects", disabledPuzzleObjects);
    fields("unavailablePuzzleObjects", unavailablePuzzleObjects);
    fields("playMorePuzzleObjects", playMorePuzzleObjects);
    fields("adButton", adButton);
    fields("splashImage", splashImage);
    fields("puzzlePiece", puzzlePiece);
    fields("adButtonImage", adButtonImage);
    fields("chestImages", chestImages);
    fields("activeAd", activeAd);
    fields("disabledAd", disabledAd);
    fields("puzzlePieces", puzzlePieces);
    fields("puzzleParticles", puzzleParticles);
    fields.Inspect("currentProgressCount", _currentProgressCount);
    fields.Inspect("isActive", _isActive);
    // The strings are kept apart from the C++ names: renaming a method doesn't change the name it
    // is exposed under.
    fields.Method("CloseButton", &DailyPuzzleScreen::CloseButton);
    fields.Method("PuzzleBooksButton", &DailyPuzzleScreen::PuzzleBooksButton);
    fields.Method("InfoButton", &DailyPuzzleScreen::InfoButton);
    fields.Method("ChestInfoButtonPressed", &DailyPuzzleScreen::ChestInfoButtonPressed);
    fields.Method("AdButtonPressed", &DailyPuzzleScreen::AdButtonPressed);
    fields.Method("TicketButtonPressed", &DailyPuzzleScreen::TicketButtonPressed);
}

void DailyPuzzleScreen::Initialize(Ref<GameUI> gameUI) {
    _dailyPuzzleManager = DailyPuzzle::DailyPuzzleManager::I;
    GameScreen::Initialize(gameUI);
    AssetManager::LoadSpriteAsset("SpriteAssets/UI/Clock.asset");
    // Has to come before PuzzleContentByStatus, which reads _isActive and doesn't ask the manager
    // for it.
    _isActive = _dailyPuzzleManager->PuzzleIsActive();
    const auto& puzzle = _dailyPuzzleManager->ActivePuzzle();
    PuzzleContentByStatus(puzzle != nullptr);
    SetTextLabels();
    // Without a puzzle there are no spots or pictures to show. The events stay unsubscribed and
    // _listening isn't set, so Teardown has nothing to undo.
    if (!puzzle) return;
    const std::vector<std::int64_t>& spots = Save().PuzzleProgress();
    for (int index = 0; index < std::ssize(puzzlePieces); ++index) {
        // A piece object is visible while its spot is empty. Spots beyond the end of the saved
        // list count as empty: with 18 saved spots, pieces 18 and 19 are shown.
        const bool empty = index >= std::ssize(spots) || spots[index] < 1;
        if (puzzlePieces[index]) puzzlePieces[index]->GetObject()->SetActive(empty);
    }
    SetImages();
    // Both counters start from the same saved state: with 7 empty spots each is MaxPieceCount - 7.
    _unlockedPieceCount = _currentProgressCount = MaxPieceCount - DailyPuzzle::EmptyPuzzleSpots();
    UpdateProgressbar(false);
    RefreshTicketLogic();
    _gameUI->PreLoadUI(GameScreenType::DailyPuzzleBookScreen);
    _gameUI->PreLoadUI(GameScreenType::DailyPuzzleBookCollectionScreen);
    auto& events = EventManager::Events;
    events.OnPuzzlePieceUnlocked.Add(this, &DailyPuzzleScreen::UnlockPuzzlePiece);
    events.TicketCountChanged.Add(this, &DailyPuzzleScreen::RefreshTicketLogic);
    events.OnPuzzleCompleted.Add(this, &DailyPuzzleScreen::MarkNotActive);
    EventManager::UI.OnGrandPrizeRewardClose.Add(this, &DailyPuzzleScreen::RefreshAfterGrandPrize);
    _listening = true;
}

void DailyPuzzleScreen::Teardown() {
    if (!_listening) return;
    auto& events = EventManager::Events;
    events.OnPuzzlePieceUnlocked.RemoveOwner(this);
    events.TicketCountChanged.RemoveOwner(this);
    events.OnPuzzleCompleted.RemoveOwner(this);
    EventManager::UI.OnGrandPrizeRewardClose.RemoveOwner(this);
}

void DailyPuzzleScreen::Open(bool animate) {
    GameScreen::Open(animate);
    GameManager::I->Pause();
    SetParticlesActive(false);
    if (_gameUI->ticketPanel) _gameUI->ticketPanel->Show(true);
    BreadcrumbManager::I->Decrement(DailyPuzzle::DailyPuzzleManager::PuzzlePieceBreadcrumb);
    // Asked again at each opening, since the puzzle can have been finished or replaced after
    // Initialize.
    _isActive = _dailyPuzzleManager->PuzzleIsActive();
    PuzzleContentByStatus(_dailyPuzzleManager->ActivePuzzle() != nullptr);
    RefreshTicketLogic();

    // Turns the screen back to the picture side, whichever side it was left on. The scales are
    // reset too, because a flip leaves the hidden side narrowed to 0.1.
    _infoVisible = false;
    puzzleHolderRectTransform->GetObject()->SetActive(true);
    puzzleHolderRectTransform->SetLocalScale(Vector3(1));
    infoHolderRectTransform->SetLocalScale({0, 1, 1});
    infoHolderRectTransform->GetObject()->SetActive(false);

    StartTimer(GameManager::I->TicksTillMidnightFromEpoch(Save().Epoch()));
    // AdEpoch is the server second at which the cooldown ends: with 1000 saved, the button is
    // blocked at 999 and free at 1000.
    const bool onCooldown = Now() < Save().AdEpoch();
    SetAdButtonGraphics(onCooldown);
    if (onCooldown) StartAdTimer();
    _sequenceIndex = 0;
    AppearAnimation();
}

void DailyPuzzleScreen::OnDeactivated() {
    // Open starts the countdowns again from the save, so nothing needs to be remembered about the
    // time left.
    for (const Ref<CountdownLabel>& countdown : timerCountdowns) countdown->Stop();
    adButtonCountdown->Stop();
    GameScreen::OnDeactivated();
}

// Without a puzzle, the disabled objects show, along with the group that matches the manager's
// status. With one, an active puzzle shows its timer and active objects, while a completed and
// inactive one shows the other timer and the completed label. The description depends on
// completion alone, so it can appear while _isActive is still true.
void DailyPuzzleScreen::PuzzleContentByStatus(bool available) {
    const bool completed = Save().Completed() > 0;
    const auto status = _dailyPuzzleManager->DisabilityStatus();
    timerObject->SetActive(available && _isActive);
    completedTimerObject->SetActive(available && !_isActive && completed);
    completedLabel->SetActive(available && !_isActive && completed);
    puzzleTitleObject->SetActive(available);
    descriptionInfo->SetActive(available && completed);
    for (const Ref<SceneObject>& object : activePuzzleObjects) object->SetActive(available && _isActive);
    for (const Ref<SceneObject>& object : disabledPuzzleObjects) object->SetActive(!available);
    for (const Ref<SceneObject>& object : unavailablePuzzleObjects) {
        object->SetActive(!available && status == DailyPuzzle::PuzzleDisabilityStatus::AllCompleted);
    }
    for (const Ref<SceneObject>& object : playMorePuzzleObjects) {
        object->SetActive(!available && status == DailyPuzzle::PuzzleDisabilityStatus::PlayMore);
    }
}

void DailyPuzzleScreen::SetImages() {
    const auto& puzzle = _dailyPuzzleManager->ActivePuzzle();
    if (puzzle->PuzzleSprite) splashImage->SetSprite(puzzle->PuzzleSprite);
    // Sets the splash picture again once both pictures are there, which covers a picture that
    // wasn't loaded at the check above.
    _spriteWaitProcess.Run(WaitForChestSprite());
}

Routine DailyPuzzleScreen::WaitForChestSprite() {
    // A copy of the shared pointer, not a reference: the routine spans frames, and the manager's
    // active puzzle may change between them.
    const Shared<DailyPuzzle::DailyPuzzleEntity> puzzle = _dailyPuzzleManager->ActivePuzzle();
    while (!puzzle->RewardSprite || !puzzle->PuzzleSprite) co_yield Wait::NextFrame();
    splashImage->SetSprite(puzzle->PuzzleSprite);
    for (const Ref<Image>& image : chestImages) {
        if (image) image->SetSprite(puzzle->RewardSprite);
    }
}

void DailyPuzzleScreen::SetTextLabels() {
    screenTitle->SetText(Localize("dailyPuzzle"));
    bookButtonLabel->SetText(Localize("puzzleBooks"));
    ticketButtonLabel->SetText(Localize("buyPiece"));
    puzzleDisabledLabel->SetText(Localize("puzzleDisabledTitle"));
    playMoreLabel->SetText(Localize("playMoreLabel"));
    wellDoneLabel->SetText(Localize("wellDone"));
    comingSoonLabel->SetText(Localize("comingSoonLabel"));
    infoDescriptionLabel->SetText(Localize("puzzleInfoDescription"));
    progressTitleLabel->SetText(Localize("puzzleProgressTitleLabel"));
    adButtonLabel->SetText(Localize("freePiece"));
    const int price = _dailyPuzzleManager->TicketPuzzlePrice;
    // The bare number stands in until the ticket icon's asset has loaded; the callback then writes
    // the price again with the icon in front.
    ticketPriceLabel->SetText(Format("{0}", price));
    AssetManager::LoadSpriteAsset(
        "SpriteAssets/UI/Ticket.asset",
        {this, [this, price](Asset<SpriteAsset>) {
             ticketPriceLabel->SetText(Format("<sprite=\"{0}\" index=0>{1}", "Ticket", price));
         }});
    if (const auto& puzzle = _dailyPuzzleManager->ActivePuzzle()) {
        puzzleTitle->SetText(puzzle->Title());
        descriptionLabel->SetText(puzzle->Description());
    }
}

void DailyPuzzleScreen::UpdateProgressbar(bool animate) {
    progressLabel->SetText(Format("{0}/{1}", _currentProgressCount, MaxPieceCount));
    // The cast comes before the division, as whole numbers would give 0 until the last piece. A
    // quarter of the pieces gives a quarter of MaxProgressSize, and the clamp keeps the bar within
    // its frame.
    const float width =
        std::clamp(static_cast<float>(_currentProgressCount) / MaxPieceCount, 0.0f, 1.0f) * MaxProgressSize;
    const Vector2 size{width, progressFillRect->SizeDelta().y};
    if (animate) {
        Tween::Size(progressFillRect, size, 0.15f).SetUnscaled();
    } else {
        progressFillRect->SetSizeDelta(size);
    }
}

void DailyPuzzleScreen::StartTimer(std::int64_t ticksLeft) {
    // Stopped before the check, so that a call with no time left also ends a countdown already
    // running.
    for (const Ref<CountdownLabel>& countdown : timerCountdowns) countdown->Stop();
    if (ticksLeft < 1) return;
    const auto wording = [](int seconds) {
        // 3725 seconds become "1", "02" and "05". The hours are neither padded nor wrapped at 24.
        return Localize("newPuzzleTimer", Format("{0}", std::max(seconds / 3600, 0)),
                        Format("{0:D2}", seconds / 60 % 60), Format("{0:D2}", seconds % 60));
    };
    for (const Ref<CountdownLabel>& countdown : timerCountdowns) {
        countdown->SetWording(wording);
        // The division is a whole-number one, so a remainder of less than a second is dropped.
        countdown->CountFor(this, static_cast<double>(ticksLeft / TimeSpan::TICKS_PER_SECOND),
                            CountdownLabel::Ticking::Unscaled);
    }
}

void DailyPuzzleScreen::SetAdButtonGraphics(bool onCooldown) {
    if (onCooldown) {
        adButton->Disable(true, false);
        // When a sprite isn't assigned, the button keeps the picture it has; enabling and
        // disabling work regardless.
        if (disabledAd) adButtonImage->SetSprite(disabledAd);
        return;
    }
    adButtonLabel->SetText(Localize("freePiece"));
    adButton->Enable(true);
    if (activeAd) adButtonImage->SetSprite(activeAd);
}

void DailyPuzzleScreen::StartAdTimer() {
    adButtonCountdown->SetWording([](int seconds) { return TimeParser::HoursClockText(seconds, 2); });
    // Counted against the saved end at each new server time, so that time spent with the application in the
    // background counts too, and on the unscaled clock in between and while no server time is known.
    auto secondsLeft = [known = std::int64_t{-1}, end = 0.0]() mutable {
        const std::int64_t now = Now();
        // The first call gets in through the -1. An unchanged server time must not count as new:
        // taking it against a later Time::Real() would push the end back and hold the countdown
        // still.
        if (known < 0 || (now > 0 && now != known)) {
            known = now > 0 ? now : LastKnownServerTime();
            // With a saved end of 1000, server time 940 and a real clock at 50, the end is 110,
            // and 40 seconds are left when the clock shows 70. If server time 980 comes in at
            // clock 75, the end moves to 95 and 20 are left.
            end = Time::Real() + static_cast<double>(Save().AdEpoch() - known);
        }
        return end - Time::Real();
    };
    adButtonCountdown->Follow(this, std::move(secondsLeft), {this, [this] { SetAdButtonGraphics(false); }});
}

void DailyPuzzleScreen::SetAdOnCooldown() {
    const int cooldown = Remotes::Config().puzzlePieceAdCooldownSeconds;
    // Has to be saved before StartAdTimer, which counts down to this value: at 940 with a cooldown
    // of 60, the end is 1000.
    Save().SetAdEpoch(Now() + cooldown);
    Save().Save(true);
    SetAdButtonGraphics(true);
    StartAdTimer();
}

void DailyPuzzleScreen::AdButtonPressed() {
    if (ShowsAllPieces() || !_isActive) return;
    // An advertisement piece needs a spot of its own, as a bought one does.
    if (Save().PuzzleElements() >= DailyPuzzle::EmptyPuzzleSpots()) return;
    Remotes::ShowRewarded(AdConfig::AD_REWARDED_DAILY_PUZZLE_BUY_PIECE,
                          {this, [this] {
                               // Gathering must come first, because the unlock handler places only
                               // what the pending count holds; in the other order the new piece
                               // would stay pending. The cooldown starts in this callback too, so
                               // pressing the button alone doesn't start it.
                               EventManager::Events.OnPuzzlePieceGathered.Raise();
                               EventManager::Events.OnUnlockMissingPuzzlePieces.Raise();
                               SetAdOnCooldown();
                           }});
}

void DailyPuzzleScreen::TicketButtonPressed() {
    if (ShowsAllPieces() || !_isActive) return;
    if (Save().PuzzleElements() >= DailyPuzzle::EmptyPuzzleSpots()) return;
    // Too few tickets lead to the offer instead, and nothing is spent or gathered.
    if (!_canUseTickets) {
        _gameUI->popPopUpManager->OpenTicketPopUp(true, TICKET_OFFER_ORDER);
        return;
    }
    // Spends the tickets, then takes the same two events as an advertisement. No cooldown is set
    // on this path.
    Tickets::SpendInPlaceOfAd(_dailyPuzzleManager->TicketPuzzlePrice, BUY_PIECE_PLACE,
                              AdConfig::AD_REWARDED_DAILY_PUZZLE_BUY_PIECE);
    EventManager::Events.OnPuzzlePieceGathered.Raise();
    EventManager::Events.OnUnlockMissingPuzzlePieces.Raise();
}

void DailyPuzzleScreen::RefreshTicketLogic() {
    // Before the screen is open the call changes nothing, so Open repeats the one made in
    // Initialize. Later calls come from changes of the ticket count.
    if (!Opened()) return;
    _canUseTickets = SaveManager::I->Game()->RewardTickets() >= _dailyPuzzleManager->TicketPuzzlePrice;
}

void DailyPuzzleScreen::RefreshAfterGrandPrize() {
    // Asks again whether there is a puzzle, but uses _isActive as it stands.
    PuzzleContentByStatus(_dailyPuzzleManager->ActivePuzzle() != nullptr);
}

void DailyPuzzleScreen::AppearAnimation() {
    // The three parts overlap: the book grows from 0 to 0.2 seconds, the content from 0.1 to 0.4
    // and the bottom from 0.3 to 0.6.
    Grow(puzzleBookRectTransform, 0.2f, 0);
    // Pieces still pending, such as those set by buying the puzzle in the shop, are placed only
    // when the content has its full size, so the player sees them go in. With none pending, no
    // event is raised.
    Grow(puzzleContentRectTransform, 0.3f, 0.1f, {this, [] {
                                                      if (Save().PuzzleElements() > 0)
                                                          EventManager::Events.OnUnlockMissingPuzzlePieces.Raise();
                                                  }});
    Grow(bottomContentRectTransform, 0.3f, 0.3f);
}

void DailyPuzzleScreen::CloseButton() {
    Close(true);
    // Pairs with the Pause in Open.
    GameManager::I->Unpause();
    _gameUI->OpenScreen(GameScreenType::Gameplay);
}

void DailyPuzzleScreen::PuzzleBooksButton() {
    // There is no Unpause on this path, unlike in CloseButton: the player goes on to another
    // screen, not back to play.
    _gameUI->OpenScreen(GameScreenType::DailyPuzzleBookCollectionScreen);
    Close(true);
}

void DailyPuzzleScreen::InfoButton() {
    _infoVisible = !_infoVisible;
    if (_infoVisible) {
        SetParticlesActive(false);
        InfoAnimations(puzzleHolderRectTransform, infoHolderRectTransform);
    } else {
        InfoAnimations(infoHolderRectTransform, puzzleHolderRectTransform);
    }
}

void DailyPuzzleScreen::InfoAnimations(Ref<::RectTransform> rectToHide, Ref<::RectTransform> rectToShow) {
    // A flip in two halves of 0.25 seconds: one side narrows to a tenth of its width, then the
    // other takes over at that same width and grows to full.
    Tween::Scale(rectToHide, Vector3{0.1f, 1, 1}, 0.25f)
        .SetEase(Ease::InBack)
        .SetUnscaled()
        .OnComplete({this, [rectToHide, rectToShow] {
                         rectToShow->GetObject()->SetActive(true);
                         // Set before the second tween, which starts from the current scale;
                         // otherwise a side that is already at full width wouldn't appear to turn.
                         rectToShow->SetLocalScale({0.1f, 1, 1});
                         Tween::Scale(rectToShow, 1.0f, 0.25f).SetEase(Ease::OutBack).SetUnscaled();
                         rectToHide->GetObject()->SetActive(false);
                     }});
}

void DailyPuzzleScreen::ChestInfoButtonPressed() {
    const auto& puzzle = _dailyPuzzleManager->ActivePuzzle();
    // Without a puzzle or a chest there is nothing to preview, and the press is ignored.
    // ChestReward may be the authored chest or a remote one that has replaced it.
    if (!puzzle || !puzzle->ChestReward) return;
    _gameUI->popPopUpManager->OpenGrandPrizePopUp(PopUpType::GrandPrizeInfoPopUp, puzzle->ChestReward,
                                                  DailyPuzzle::PuzzleChest().Draw(*puzzle->ChestReward));
}

}  // namespace UI::Screens::DailyPuzzleScreen
