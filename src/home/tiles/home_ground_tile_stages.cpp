// A tile's height stage: the surface mesh of that stage, the content's height on it, the scale that the tile's size
// gives its content, and the editor's steps up and down, which are saved.

#include "home/tiles/home_ground_tile.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "home/tiles/home_ground_tile_ui.h"
#include "persistence/records/home_save.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "ui/transitions/transitions.h"

namespace {

constexpr float STAGE_TRANSITION_DURATION = 0.1f;
constexpr Vector3 STAGE_TRANSITION_START{0.9f, 0.9f, 0.9f};

}  // namespace

void HomeGroundTile::SetStage(int stage, bool force, Action<> callback) {
    if (stage < DEFAULT_STAGE || stage > LAST_STAGE || (stage == _stage && !force)) return;
    const bool changed = stage != _stage;
    _stage = stage;
    if (_ui) _ui->UpdateExtrusionButtons();
    LoadGroundTileMesh(
        stage, {this, [this, stage, changed, callback](bool) {
                    const Ref<Transform> surface = SurfaceMeshRenderer()->GetTransform();
                    _stageChangeProcess.Run(TransitionLocalScale(surface, STAGE_TRANSITION_DURATION,
                                                                 STAGE_TRANSITION_START, Vec3::ONE, Curves::smooth)
                                                .GetTransition());
                    if (_stage != stage) return;
                    ApplyStagePosition();
                    if (changed) UpdateSurface();
                    RecomputeScaleFactor();
                    callback();
                }});
}

void HomeGroundTile::ApplyStagePosition() {
    if (!Content()) return;
    Content()->SetLocalPosition({0, TILE_BASE_HEIGHT + TILE_STAGE_HEIGHT * _stage, 0});
    // The walking graph's nodes ride on the content, also when a load puts it at its saved stage without a change.
    StorePathfindingPose();
}

void HomeGroundTile::RecomputeScaleFactor() {
    if (startingTile || !SurfaceMeshRenderer()->GetMesh()) {
        _tileScaleFactor = 1;
        return;
    }
    const Vector3 extents = SurfaceMeshRenderer()->GetMesh()->GetBounds().extents;
    const float area = 2 * extents.x * 2 * extents.z;
    if (area <= 0) return;
    const bool hexagon = Type() == GroundTileType::Hexagon;
    const float reference = hexagon ? HEXAGON_REFERENCE_SIZE : PENTAGON_REFERENCE_SIZE;
    const float weight = hexagon ? HEXAGON_SCALE_FACTOR_MULTIPLIER : PENTAGON_SCALE_FACTOR_MULTIPLIER;
    _tileScaleFactor = 1 + weight * (1 - reference / area);
}

void HomeGroundTile::LoadGroundTileMesh(int stage, Action<bool> callback) {
    if (stage < 0) return callback(false);
    const std::string address = fmt::format("HomePlanet/Stage{0}/Home{1}_{0}_{2}.mesh", stage, EnumName(Type()), index);
    if (address == _currentMeshAddress) return callback(false);
    _currentMeshAddress = address;
    AssetManager::LoadAsset<Mesh>(address,
                                  {this,
                                   [this, stage, callback](Asset<Mesh> mesh) {
                                       const bool loaded = static_cast<bool>(mesh);
                                       if (loaded && _stage == stage) SetSurfaceMesh(mesh);
                                       callback(loaded);
                                   }},
                                  true);
}

void HomeGroundTile::IncreaseStage() {
    StepStage(1);
}

void HomeGroundTile::DecreaseStage() {
    StepStage(-1);
}

void HomeGroundTile::StepStage(int step) {
    // The panel rides on the billboard and stays under the finger while the tile goes up or down; the next selection
    // puts it back over the tile's new top.
    const Vector3 shift = Vec3::UP * (-TILE_STAGE_HEIGHT * static_cast<float>(step));
    SetStage(_stage + step, false, {this, [this, shift] {
                                        if (billboard) billboard->SetLocalPosition(billboard->LocalPosition() + shift);
                                    }});
    SaveManager::I->Home()->SetTileContentData(GetCurrentContentKey(), -1, _stage);
    SaveManager::I->Home()->Save(true);
    Record()->stage = _stage;
    SaveManager::I->CurrentLevel()->Save(true);
}
