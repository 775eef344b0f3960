/*
 * Turns presses, drags and taps in the home editor into a new view or a tile selection. A press
 * notes the camera override the level has at that moment, and holding rebuilds the view from that
 * note and the drag, so OnPressed has to come before Holding. A tap uses neither: it casts a ray
 * from the world camera and hands the tile it finds to the home planet.
 */
#include "home/editor/home_edit_controls.h"

#include "audio_input/controls/controls_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/events/pointers.h"
#include "home/editor/home_editor_screen.h"
#include "home/tiles/home_ground_tile.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "ui/core/game_ui.h"
#include "world/level/level.h"

namespace {

/// The tiles' own buttons float in the world, over other tiles: a touch on any interface is no tap on the ground.
bool OverInterface(const TouchData& touchData) {
    return Pointers::Raycast(touchData.touch.position).has_value();
}

}  // namespace

void HomeEditControls::Setup(Ref<ControlsManager> manager) {
    ControlsBase::Setup(manager);
    _gameManager = GameManager::I;
    _level = LevelManager::CurrentLevel;
    // Without a level the planet is null too, and the handlers below then return early.
    _homePlanet = _level ? _level->GetHomePlanet() : nullptr;
    const auto& layers = AssetManager::Assets().layers;
    _groundMask = LayerMask{layers.ground.bits | layers.selectable.bits};
}

void HomeEditControls::OnPressed(TouchData& touchData) {
    if (!_gameManager || !_level) return;
    if (_gameManager->Paused() || OverInterface(touchData)) return controlsManager->Release(true);
    _currentRotation = _level->CustomCameraOverride();
}

void HomeEditControls::Holding(TouchData& touchData) {
    if (!_gameManager || !_level || _gameManager->Paused() || _gameManager->CurrentGameState() != GameState::Gameplay)
        return;
    const Vector2 drag = touchData.Delta;
    if (Magnitude(drag) < DRAG_THRESHOLD) return;
    // The turn is built on the rotation noted at the press, not on the last one set, so an
    // unchanged Delta gives an unchanged view. A Delta of (0.5, 0.25) gives Euler(-8, 0, 16).
    _level->SetCustomCameraOverride(_currentRotation * Quat::Euler(-DRAG_DEGREES * drag.y, 0, DRAG_DEGREES * drag.x));
}

void HomeEditControls::OnTapped(TouchData& touchData) {
    if (!_gameManager || _gameManager->Paused() || !_homePlanet || !worldCamera) return;
    if (GameUI::I) {
        const Ref<GameScreen> screen = GameUI::I->CurrentScreen();
        if (screen && screen->Toggling()) return;
    }
    const std::optional<RaycastHit> hit = Physics::Raycast(worldCamera->ScreenPointToRay(touchData.ScreenPosition),
                                                           Math::INFINITE, _groundMask, Physics::Triggers::Include);
    if (!hit || !hit->collider || OverInterface(touchData)) return;
    const Ref<HomeGroundTile> tile = hit->collider->GetComponentInParents<HomeGroundTile>(true);
    if (!tile || !tile->Initialized() || tile->SelectionDisabledOverride()) return;
    // A starting tile can be selected only while its enabling override is set; the disabling
    // override has already won over both.
    if (!tile->SelectionEnabledOverride() && tile->StartingTile()) return;
    _homePlanet->SelectGroundTile(tile);
}
