/*
 * Turns touches on the level map into calls on the map camera: a drag becomes a move offset that
 * turns the view, a pinch becomes a new orthographic size. A pinch also locks rotation, and the
 * lock outlasts the release by a short unscaled time, so a finger left over from the pinch does
 * not spin the globe. Setup takes the map and its camera from the current level, and without a
 * camera the handlers send it nothing.
 */
#include "travel/maps/level_map/level_map_controls.h"

#include "audio_input/controls/controls_manager.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "travel/maps/level_map/level_map.h"
#include "travel/maps/level_map/level_map_camera.h"
#include "travel/maps/map_input.h"
#include "world/level/level.h"

namespace Controls {

float LevelMapControls::ZoomSensitivity() {
    return MapInput::ZoomSensitivity();
}

void LevelMapControls::Setup(Ref<ControlsManager> manager) {
    ControlsBase::Setup(manager);
    _gameManager = GameManager::I;
    _level = LevelManager::CurrentLevel;
    _levelMap = _level ? _level->Map() : nullptr;
    _levelMapCamera = _levelMap ? _levelMap->MapCamera() : nullptr;
}

void LevelMapControls::OnPressed(TouchData& touchData) {
    if (!_gameManager || !_levelMapCamera) return;
    if (MapInput::PressOverScreenInterface(touchData)) return controlsManager->Release(true);
    _levelMapCamera->CacheMoveStartValues();
    _levelMapCamera->SetMoveOffset(Vec3::ZERO);
    EventManager::Events.OnLevelMapControlsPressed.Raise();
}

void LevelMapControls::Holding(TouchData& touchData) {
    if (!_gameManager || !_levelMapCamera || _gameManager->CurrentGameState() != GameState::Gameplay) return;
    // The lock ends here, during a hold, not by a timer of its own: after a release at 10.0 s a
    // new drag turns the globe from 10.25 s on.
    if (_unlockTime >= 0 && Time::Unscaled() >= _unlockTime) {
        _rotationLocked = false;
        _unlockTime = -1;
    }
    GameSave& save = *SaveManager::I->Game();
    if (!save.LevelMapTutorial()) {
        save.SetLevelMapTutorial(true);
        EventManager::Events.OnLevelMapTutorialCompleted.Raise();
    }
    if (const auto pinch = MapInput::PinchChange()) {
        _rotationLocked = true;
        _unlockTime = -1;
        // Counts from the size the camera has now, and a positive pinch shrinks it: size 10, pinch
        // 0.1 and sensitivity 20 give 8.
        _levelMapCamera->SetOrthoSize(worldCamera->orthographicSize - *pinch * ZoomSensitivity(), false);
        return;
    }
    if (_rotationLocked || Magnitude(touchData.Delta) < MinDragThreshold) return;
    _levelMapCamera->SetMoveOffset({touchData.Delta.x * RotateSensitivity, touchData.Delta.y * RotateSensitivity, 0});
}

void LevelMapControls::OnReleased(TouchData& touchData) {
    if (_levelMapCamera) _levelMapCamera->StoppedDragging();
    if (_rotationLocked) _unlockTime = Time::Unscaled() + RotateLockDuration;
    EventManager::Events.OnLevelMapControlsReleased.Raise();
}

}  // namespace Controls
