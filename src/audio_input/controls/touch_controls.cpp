/*
 * Walks the player along the finger's drag and keeps the joystick picture in step with it. `Setup`
 * looks up the joystick and the player's movement, and either may be absent. A press is turned
 * away unless play is running and the finger is off the UI; holding then feeds the picture and the
 * movement separately, so the player walks even when no joystick is shown.
 */
#include "audio_input/controls/touch_controls.h"

#include "audio_input/controls/controls_manager.h"
#include "audio_input/joystick/joystick.h"
#include "characters/movement/pawn_movement.h"
#include "characters/player/player.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/screens/hud/gameplay_screen.h"
#include "world/level/level.h"

namespace {

constexpr float DEAD_ZONE = 0.001f;
constexpr float FULL_SPEED_DRAG = 1.0f / 128;

bool Playing() {
    return GameManager::I && !GameManager::I->Paused() && GameManager::I->CurrentGameState() == GameState::Gameplay;
}

}  // namespace

float TouchControls::SpeedMultiplier(float dragLength) {
    // Rises in a straight line up to 1/128 of the screen width: a drag of 0.00390625 gives 0.5,
    // and one of 0.01 is held at 1.
    return dragLength < DEAD_ZONE ? 0 : Math::Min(dragLength / FULL_SPEED_DRAG, 1);
}

void TouchControls::Setup(Ref<ControlsManager> manager) {
    ControlsBase::Setup(manager);
    // The screen holds two joysticks and shows the one that the remote configuration chose.
    if (const Ref<GameplayScreen> hud = GameUI::I ? GameUI::I->GetGameplayScreen<GameplayScreen>() : nullptr) {
        _joystick = hud->GetJoystick();
    }
    const Ref<Level> level = LevelManager::CurrentLevel;
    // Looked up only here, so a player that is created later needs another `Setup`.
    if (level && level->GetPlayer()) _playerMovement = level->GetPlayer()->Movement();
}

bool TouchControls::JoystickShown() const {
    return _joystick && Remotes::Config().activeUIJoystickEnabled == 1;
}

void TouchControls::OnPressed(TouchData& touchData) {
    if (touchData.touch.fromWheel) return;
    // Ends the touch in the manager itself, so a finger that went down on a button cannot start
    // walking by sliding off it.
    if (!Playing() || GameUI::IsPointerOverUI()) return controlsManager->Release(true);
    if (JoystickShown()) _joystick->Activate(touchData.ViewportPosition);
}

void TouchControls::Holding(TouchData& touchData) {
    if (touchData.touch.fromWheel || !Playing()) return;
    if (JoystickShown()) _joystick->UpdatePosition(touchData.ViewportPosition);

    const float speedMultiplier = SpeedMultiplier(Magnitude(touchData.Delta));
    if (speedMultiplier == 0 || !_playerMovement) return;
    // The drag's vertical part becomes z, because the player walks on the ground plane.
    _playerMovement->MoveInDirectionRelativeToPoint({touchData.Delta.x, 0, touchData.Delta.y},
                                                    worldCamera->GetTransform()->Position(), speedMultiplier);
}
