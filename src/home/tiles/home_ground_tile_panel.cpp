/*
 * Decides when a ground tile has its world-space panel and which of its buttons show. OnLateStep
 * drives it: it asks UIVisible about distance, has SpawnUI take a panel from the pool when the
 * viewer is near, and gives it back through ReturnUI when the viewer leaves. Other code asks for a
 * panel with ValidateUI and a callback. The shared state is _ui, null while the tile has no panel,
 * and _spawningUI with _uiCallbacks, which hold requests made during a spawn. RefreshUI maps the
 * edit mode and the tile's state to buttons.
 */
#include "home/tiles/home_ground_tile.h"

#include "audio_input/camera/camera_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "home/tiles/home_ground_tile_ui.h"
#include "home/tiles/under_construction_ui.h"
#include "shell/pools/pool_manager.h"
#include "world/level/level.h"

namespace {

// Added to a squared distance, not to a distance. With a squared limit of 100, the panel appears
// within 10 units and goes back beyond about 10.25 (the root of 105), so a viewer standing on the
// edge does not make it flicker.
constexpr float UI_RETURN_MARGIN = 5;

}  // namespace

// The world-space panel

bool HomeGroundTile::UIVisible(float additionalDistance) const {
    if (!GetObject()->ActiveInHierarchy() || startingTile || !Content()) return false;
    const Vector3 place = Content()->Position();
    // While editing, the camera's distance counts, with its own limit; in normal play it is the
    // player's distance.
    if (_editMode != HomePlanet::EditModeType::None) {
        if (!_cameraManager) return false;
        return SqrDistance(place, _cameraManager->WorldCameraPosition()) < UILoadDistanceSqrCamera + additionalDistance;
    }
    return SqrDistance(place, GetLevel()->PlayerPosition()) < UILoadDistanceSqrPlayer + additionalDistance;
}

// Runs the callback at once if the panel is there and otherwise spawns one first. If the tile is
// out of range, the callback is dropped, not kept for later, so it must not carry work that has to
// happen.
void HomeGroundTile::ValidateUI(Action<> callback) {
    if (_ui) return callback();
    if (UIVisible(0)) SpawnUI(std::move(callback));
}

void HomeGroundTile::SpawnUI(Action<> callback) {
    // A request that arrives while a panel is being set up waits in the queue instead of taking a
    // second panel from the pool.
    if (_spawningUI) {
        if (callback) _uiCallbacks.push_back(std::move(callback));
        return;
    }
    if (!UIAsset || !billboard) return;
    _spawningUI = true;
    _ui = PoolManager::Spawn(Ref<HomeGroundTileUI>(UIAsset), 10, 1, 0, false);
    _ui->Initialize();
    _ui->GetTransform()->SetParent(billboard, false);
    _ui->GetTransform()->SetLocalPosition(Vec3::ZERO);
    _ui->GetTransform()->SetLocalRotation(Quat::IDENTITY);
    _ui->Setup(this);
    // A pooled panel may still show the buttons of its last use, so they are set before any
    // callback touches the panel.
    RefreshUI();
    callback();
    // The loop looks at the queue afresh on each pass, so a callback that asks for the panel again
    // is still served. Each entry leaves the queue before it runs.
    while (!_uiCallbacks.empty()) {
        Action<> waiting = std::move(_uiCallbacks.front());
        _uiCallbacks.pop_front();
        waiting();
    }
    _spawningUI = false;
}

// Needs a live _ui, which it does not check, and only switches buttons on; hiding them is left to
// RefreshUI and HideUI.
void HomeGroundTile::ShowBuiltButtons() {
    _ui->ToggleDestroyButton(true, false);
    if (!GetCurrentExtraContents().empty()) _ui->ToggleExtraButtons(true, false);
    if (HasMultipleVariants()) _ui->ToggleVariantButtons(true, false);
    _ui->ToggleContentButtons(true, false);
    _ui->ToggleExtrusionButtons(true, false);
    _ui->UpdateExtrusionButtons();
}

void HomeGroundTile::RefreshUI() {
    if (!_ui) return;
    const bool built = _state == StateType::Built;
    switch (_editMode) {
        case HomePlanet::EditModeType::Destroy:
            _ui->MoveDestroyButton(true);
            _ui->ToggleDestroyButton(built, false);
            _ui->ToggleVariantButtons(false, false);
            _ui->ToggleExtraButtons(false, false);
            _ui->ToggleContentButtons(false, false);
            _ui->ToggleExtrusionButtons(false, false);
            _ui->ToggleUpgradeButton(false, false);
            break;
        case HomePlanet::EditModeType::Build:
            // In build mode just the selected tile offers buttons; a panel on another tile stays
            // spawned but empty.
            if (!_selected) return HideUI();
            _ui->MoveDestroyButton(false);
            _ui->ToggleDestroyButton(built, false);
            _ui->ToggleVariantButtons(HasMultipleVariants() && !UnderConstruction(), false);
            _ui->ToggleExtraButtons(!GetCurrentExtraContents().empty(), false);
            _ui->ToggleContentButtons(true, false);
            _ui->ToggleExtrusionButtons(true, false);
            _ui->UpdateExtrusionButtons();
            _ui->ToggleUpgradeButton(false, false);
            break;
        case HomePlanet::EditModeType::None:
            _ui->MoveDestroyButton(false);
            _ui->ToggleDestroyButton(false, false);
            _ui->ToggleVariantButtons(false, false);
            _ui->ToggleExtraButtons(false, false);
            _ui->ToggleContentButtons(false, false);
            _ui->ToggleExtrusionButtons(false, false);
            _ui->ToggleUpgradeButton(UpgradeButtonDue(), false);
            break;
    }
}

void HomeGroundTile::HideUI() {
    if (!_ui) return;
    _ui->ToggleDestroyButton(false, false);
    _ui->ToggleVariantButtons(false, false);
    _ui->ToggleExtraButtons(false, false);
    _ui->ToggleContentButtons(false, false);
    _ui->ToggleExtrusionButtons(false, false);
    _ui->ToggleUpgradeButton(false, false);
}

void HomeGroundTile::ReturnUI() {
    if (!_ui) return;
    HideUI();
    PoolManager::Return(UIAsset, _ui);
    // Null tells OnLateStep that it may spawn a panel again.
    _ui = nullptr;
}

void HomeGroundTile::OnLateStep(float deltaTime, bool force) {
    if (startingTile || !billboard) return;
    const Quaternion facing = _cameraManager ? _cameraManager->WorldCameraRotation() : Quat::IDENTITY;
    // The billboard turns to the camera only while it carries a panel or the construction label.
    if (_ui) {
        billboard->SetRotation(facing);
        if (!UIVisible(UI_RETURN_MARGIN)) ReturnUI();
        return;
    }
    // The construction label rides on the billboard too, and shows from afar, where the panel has gone.
    if (_constructionLabel) billboard->SetRotation(facing);
    if (UIVisible(0)) SpawnUI({});
}
