/*
 * Measures how long a finger stays on the skip button and skips the cutscene when the time is
 * reached. The press decides whether the touch counts, holding adds up game time and fills the
 * circle, and the release either skips or empties the circle again.
 */
#include "audio_input/controls/skip_cutscene_control.h"

#include "engine/core/time.h"
#include "shell/game/game_manager.h"
#include "travel/cutscenes/skip_button.h"
#include "ui/core/game_ui.h"

void SkipCutsceneControl::Setup(Ref<ControlsManager> manager) {
    ControlsBase::Setup(manager);
    _skipButton = GameUI::I->skipButton;
    _holdingTime = _skipButton->HoldingTime();
}

void SkipCutsceneControl::OnPressed(TouchData& touchData) {
    _holdingTouch = _skipButton->SkipTracker()->IsHoldingTouch();
}

void SkipCutsceneControl::Holding(TouchData& touchData) {
    if (!_holdingTouch || GameManager::I->Paused() || GameManager::I->CurrentGameState() != GameState::Gameplay) return;
    if (_timePassed >= _holdingTime) {
        // Clears `_holdingTouch` before the skip, so the release that follows does not skip a
        // second time.
        EndHold();
        GameUI::I->ShowTransition(false);
        _skipButton->SkipCutscene();
        return;
    }
    _timePassed += Time::Delta();
    _skipButton->SetCircleProgress(_timePassed);
}

void SkipCutsceneControl::OnReleased(TouchData& touchData) {
    if (!_holdingTouch) return;
    if (EndHold()) {
        _skipButton->SkipCutscene();
    } else {
        _skipButton->ResetCircleProgress();
    }
}

bool SkipCutsceneControl::EndHold() {
    _holdingTouch = false;
    // Compares the old time while setting the timer to zero, so the next hold starts afresh.
    return std::exchange(_timePassed, 0) >= _holdingTime;
}
