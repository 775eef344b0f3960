/*
 * Turns touch callbacks into camera calls for the simple map: a press halts whatever the camera
 * was doing, a hold feeds it a pinch or a drag, and a release or swipe ends the gesture. Setup
 * looks up the level, map and camera once, so a level without a simple map leaves the camera null
 * and the handlers then move nothing.
 */
#include "travel/maps/simple_map/simple_map_controls.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "audio_input/controls/controls_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "travel/maps/map_input.h"
#include "travel/maps/simple_map/simple_map.h"
#include "travel/maps/simple_map/simple_map_camera.h"
#include "world/level/level.h"

namespace Controls {

float SimpleMapControls::ZoomSensitivity() {
    return MapInput::ZoomSensitivity();
}

void SimpleMapControls::Setup(Ref<ControlsManager> manager) {
    ControlsBase::Setup(manager);
    _gameManager = GameManager::I;
    _level = LevelManager::CurrentLevel;
    _simpleMap = _level ? _level->GetSimpleMap() : nullptr;
    _simpleMapCamera = _simpleMap ? _simpleMap->MapCamera() : nullptr;
}

void SimpleMapControls::OnPressed(TouchData& touchData) {
    // A press while several fingers are down changes nothing, so the pan keeps the start position
    // cached by the first finger.
    if (!_gameManager || Input::TouchCount() > 1 || !_simpleMapCamera) return;
    _simpleMap->HideTooltip();
    _simpleMapCamera->StopCameraMovement();
    // By now the tooltip is hidden and the glide stopped, so a press on the interface does both
    // before it gives up control.
    if (MapInput::PressOverScreenInterface(touchData)) return controlsManager->Release(true);
    _simpleMapCamera->CacheMoveStartValues();
}

void SimpleMapControls::Holding(TouchData& touchData) {
    if (!_gameManager || !_simpleMapCamera || _gameManager->CurrentGameState() != GameState::Gameplay) return;
    OnTap.Raise();
    if (const auto pinch = MapInput::PinchChange()) {
        // Spreading by 50 at a sensitivity of 0.01 takes a size of 10 to 9.5, which zooms in. The
        // return below keeps a pinch from panning too.
        const float size = _simpleMapCamera->CurrentOrthoSize() - *pinch * ZoomSensitivity();
        ZoomAction(size);
        return;
    }
    // Below the threshold the camera keeps its last offset; above it, a delta of 0.1 becomes an
    // offset of 4.
    if (Magnitude(touchData.Delta) < MinDragThreshold) return;
    _simpleMapCamera->SetMoveOffset({touchData.Delta.x * MoveSensitivity, touchData.Delta.y * MoveSensitivity, 0});
}

void SimpleMapControls::OnReleased(TouchData& touchData) {
    OnStopedDragging.Raise();
    if (_simpleMapCamera) _simpleMapCamera->StoppedDragging();
}

void SimpleMapControls::OnSwiped(TouchData& touchData, Direction4 direction) {
    if (Input::TouchCount() <= 1 && _simpleMapCamera) _simpleMapCamera->SwipeWithInertia(touchData.Delta);
}

}  // namespace Controls
