#include "audio_input/controls/skip_cutscene_control.h"

#include "engine/core/time.h"
#include "shell/game/game_manager.h"

void SkipCutsceneControl::Setup(Ref<ControlsManager> manager) {
    ControlsBase::Setup(manager);
    // TODO(travel): keep the `SkipButton` of `GameUI`, and set `_holdingTime` to its `HoldingTime`.
}

void SkipCutsceneControl::OnPressed(TouchData& touchData) {
    // TODO(travel): set `_holdingTouch` to whether the press began on the skip button.
}

void SkipCutsceneControl::Holding(TouchData& touchData) {
    if (!_holdingTouch || GameManager::I->Paused() || GameManager::I->CurrentGameState() != GameState::Gameplay) return;
    if (_timePassed >= _holdingTime) {
        EndHold();
        // TODO(travel): show the screen transition without its shutter sound, then the button's `SkipCutscene`.
        return;
    }
    _timePassed += Time::Delta();
    // TODO(travel): the button's `SetCircleProgress(_timePassed)`.
}

void SkipCutsceneControl::OnReleased(TouchData& touchData) {
    if (!_holdingTouch) return;
    EndHold();
    // TODO(travel): the button's `SkipCutscene` when `EndHold` answered true, else its `ResetCircleProgress`.
}

bool SkipCutsceneControl::EndHold() {
    _holdingTouch = false;
    return std::exchange(_timePassed, 0) >= _holdingTime;
}
