#pragma once

#include <cstdint>
#include <vector>

#include "foundation/processes/process_handle.h"
#include "ui/core/game_screen.h"

class CountdownLabel;
class CustomButton;
class Image;
class RectTransform;
class SceneObject;
class Sprite;
class Text;
namespace DailyPuzzle {
class DailyPuzzleManager;
}

namespace UI::Screens::DailyPuzzleScreen {

class PuzzlePieceUIElement;

/// The day's picture under its 20 covers, the pieces placed out of 20, the time until the next puzzle, its chest and
/// two ways to add a piece. Opening it places the pending pieces; the twentieth hands over to the completion popup
/// and the book. The game stays paused while it is open.
class DailyPuzzleScreen : public GameScreen {
public:
    static constexpr int MaxPieceCount = 20;
    static constexpr float MaxProgressSize = 465.0f;
    static constexpr int TICKET_OFFER_ORDER = 30;

    void Initialize(Ref<GameUI> gameUI) override;
    void Open(bool animate) override;

    void CloseButton();
    void PuzzleBooksButton();
    void InfoButton();
    void ChestInfoButtonPressed();
    void AdButtonPressed();
    void TicketButtonPressed();

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    void Teardown() override;

    void UnlockPuzzlePiece(int index, bool sequential);
    void RefreshTicketLogic();
    void MarkNotActive() { _isActive = false; }
    void RefreshAfterGrandPrize();
    void PuzzleContentByStatus(bool available);
    void SetImages();
    void SetTextLabels();
    void UpdateProgressbar(bool animate);
    /// The countdown to the next puzzle, in unscaled seconds; the labels keep their last text at its end.
    void StartTimer(std::int64_t ticksLeft);
    /// The advertisement button's cool-down until the saved end, after which the button is ready again.
    void StartAdTimer();
    Routine WaitForChestSprite();
    Routine OpenCompletion(int pageIndex, int elementIndex);
    void SetAdButtonGraphics(bool onCooldown);
    void SetAdOnCooldown();
    void AppearAnimation();
    void InfoAnimations(Ref<::RectTransform> rectToHide, Ref<::RectTransform> rectToShow);
    void PuzzlePieceUnlock(int index, int sequenceIndex);
    void OnUnlockComplete(int index);
    void PuzzleUnlocked();
    void SetParticlesActive(bool active);
    void PlayParticle(int index);
    bool ShowsAllPieces() const { return _currentProgressCount > MaxPieceCount - 1; }

    Ref<Text> puzzleTitle, screenTitle, progressLabel, infoDescriptionLabel, adButtonLabel, ticketButtonLabel,
        ticketPriceLabel, bookButtonLabel, puzzleDisabledLabel, wellDoneLabel, comingSoonLabel, playMoreLabel,
        progressTitleLabel, descriptionLabel;
    std::vector<Ref<Text>> timerLabels;
    std::vector<Ref<CountdownLabel>> timerCountdowns;  ///< On `timerLabels`.
    Ref<CountdownLabel> adButtonCountdown;             ///< On `adButtonLabel`.
    Ref<::RectTransform> puzzleHolderRectTransform, infoHolderRectTransform, progressFillRect, puzzleBookRectTransform,
        puzzleContentRectTransform, bottomContentRectTransform;
    Ref<SceneObject> timerObject, completedTimerObject, completedLabel, puzzleTitleObject, descriptionInfo;
    std::vector<Ref<SceneObject>> activePuzzleObjects, disabledPuzzleObjects, unavailablePuzzleObjects,
        playMorePuzzleObjects;
    Ref<CustomButton> adButton;
    Ref<Image> splashImage, puzzlePiece, adButtonImage;
    std::vector<Ref<Image>> chestImages;
    Asset<Sprite> activeAd, disabledAd;
    std::vector<Ref<PuzzlePieceUIElement>> puzzlePieces;
    std::vector<Ref<SceneObject>> puzzleParticles;

    int _currentProgressCount = 0;
    int _unlockedPieceCount = 0;
    int _sequenceIndex = 0;
    bool _infoVisible = false;
    bool _canUseTickets = false;
    bool _isActive = false;
    bool _listening = false;
    Ref<DailyPuzzle::DailyPuzzleManager> _dailyPuzzleManager;
    ProcessManagement::ProcessHandle _spriteWaitProcess{"DailyPuzzleScreen/SpriteWait"};
    ProcessManagement::ProcessHandle _completionProcess{"DailyPuzzleScreen/Completion"};
};

}  // namespace UI::Screens::DailyPuzzleScreen
