#include "home/tiles/home_ground_tile.h"

#include <cmath>

#include "audio_input/camera/camera_manager.h"
#include "audio_input/haptics/vibration.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "home/editor/home_editor_screen.h"
#include "home/items/ground_tile_data.h"
#include "home/items/home_decoration.h"
#include "home/items/home_decoration_data.h"
#include "home/level/home_level.h"
#include "home/tiles/home_ground_tile_ui.h"
#include "home/tiles/under_construction_ui.h"
#include "home/workers/home_slave_base.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/pools/pool_manager.h"
#include "travel/environment/shader_hash.h"
#include "ui/core/game_ui.h"
#include "ui/transitions/transitions.h"
#include "world/pathfinding/pathfinding.h"
#include "world/resources/resource.h"

REGISTER_COMPONENT(HomeGroundTile, GroundTile);

namespace {

constexpr float STAGE_TRANSITION_DURATION = 0.1f;
constexpr Vector3 STAGE_TRANSITION_START{0.9f, 0.9f, 0.9f};
constexpr float SELECTED_OUTLINE_POSITION = 0.85f;
constexpr float SELECTED_OUTLINE_THICKNESS = 0.12f;
constexpr float OUTLINE_POSITION = 0.8f;
constexpr float OUTLINE_THICKNESS = 0.05f;
constexpr float OUTLINE_DURATION = 0.1f;
constexpr float SELECTION_CAMERA_TILT = -5;
constexpr float UNLOAD_DELAY = 3;  ///< Unscaled seconds.
constexpr float UI_RETURN_MARGIN = 5;
const ShaderProperty COLOR{"_Color"};
const ShaderProperty RENDER_MODE{"_RenderMode"};

}  // namespace

void HomeGroundTile::StartingDecorationData::Describe(Fields& fields) {
    fields("decorationData", decorationData);
    fields("orientation", orientation);
}

void HomeGroundTile::Describe(Fields& fields) {
    GroundTile::Describe(fields);
    fields("index", index);
    fields("elementIndex", elementIndex);
    fields("billboard", billboard);
    fields("plusIconRenderer", plusIconRenderer);
    fields("startingTile", startingTile);
    fields("startingStage", startingStage);
    fields.Optional("startingData", startingData);
    fields("startingDecorationDatas", startingDecorationDatas);
    fields("resourceSpawnPoints", resourceSpawnPoints);
    fields("UIAsset", UIAsset);
    fields("UILoadDistanceSqrPlayer", UILoadDistanceSqrPlayer);
    fields("UILoadDistanceSqrCamera", UILoadDistanceSqrCamera);
    fields("discoveryEffectDelay", discoveryEffectDelay);
    fields("dashedOutlineColor", dashedOutlineColor);
    fields("tileBuildEffects", tileBuildEffects);
    fields("tileSelectionEffects", tileSelectionEffects);
    fields("tileDestroyEffects", tileDestroyEffects);
    fields("tileContentDestroyEffects", tileContentDestroyEffects);
    fields("decorationSpawnEffects", decorationSpawnEffects);
    fields("resourceSpawnEffects", resourceSpawnEffects);
    fields("slaveSpawnEffects", slaveSpawnEffects);
    fields("slaveUpgradeEffects", slaveUpgradeEffects);
    fields.Inspect("resourceAdded", _resourceAdded);
    fields.Inspect("resourceTier", _currentResourceTier);
    fields.Inspect("slaveAdded", _slaveAdded);
    fields.Inspect("slaveSpawned", _slaveSpawned);
    fields.Inspect("resourceUpgrade", _currentResourceUpgrade);
    fields("discoveredBySlaveEffects", discoveredBySlaveEffects);
    fields("refinerySpawnEffects", refinerySpawnEffects);
    fields("refineryUpgradeEffects", refineryUpgradeEffects);
    fields.Inspect("refineryAdded", _refineryAdded);
    fields.Inspect("refinerySpawned", _refinerySpawned);
    fields("underConstructionSkipEffects", underConstructionSkipEffects);
    fields.Inspect("underConstructionEndTime", _underConstructionEndTime);
    fields.Inspect("state", _state);
    fields.Inspect("stage", _stage);
    fields.Inspect("selected", _selected);
    fields.Inspect("dashedOutline", _dashedOutline);
    fields.Inspect("decorationAdded", _decorationAdded);
    fields.Inspect("variantIndex", _currentVariantIndex);
    fields.Method("IncreaseStage", &HomeGroundTile::IncreaseStage);
    fields.Method("DecreaseStage", &HomeGroundTile::DecreaseStage);
}

Shared<LevelSave::CustomTileSaveData> HomeGroundTile::Record() const {
    return SaveManager::I->CurrentLevel()->GetCustomTileSaveData(elementIndex);
}

Ref<HomeEditorScreen> HomeGroundTile::EditorScreen() const {
    return GameUI::I ? GameUI::I->FindScreen<HomeEditorScreen>(GameScreenType::HomeEditor) : nullptr;
}

// Initialisation and set-up

void HomeGroundTile::Initialize(Ref<Level> level, Action<> onInitialized) {
    SetLevel(level);
    _homeLevel = level.As<HomeLevel>();
    _homePlanet = level->GetHomePlanet();
    _cameraManager = CameraManager::I;
    const Shared<LevelSave::CustomTileSaveData> record = Record();
    if (record->variantIndex < 0)
        Log::Warning("Home tile {} has the variant {}; it shows the first", elementIndex, record->variantIndex);
    _currentVariantIndex = std::max(0, record->variantIndex);
    _currentExtraContentIndex = record->extraContentIndex;
    if (tileSelectionEffects.Enabled()) {
        for (const Effect& effect : tileSelectionEffects.Value()) {
            if (!effect.effect) continue;
            const Ref<SceneObject> shown = effect.effect;
            const_cast<Effect&>(effect).events.onEnd.Add(this, [shown] {
                if (shown) shown->SetActive(true);
            });
        }
    }
    const Action<> finish(this, [this, level, onInitialized] {
        GroundTile::Initialize(level, onInitialized);
        if (std::exchange(_setupRequired, false)) Setup();
        if (billboard) _billboardPosition = billboard->LocalPosition();
    });
    if (startingTile) {
        SetData(startingData, true, {this, [this, finish] {
                                         _state = StateType::Unavailable;
                                         _stage = startingStage;
                                         finish();
                                     }});
        return;
    }
    if (record->dataAddress.empty()) return finish();
    const int savedState = record->state;
    const int savedStage = record->stage;
    AssetManager::LoadAsset<GroundTileData>(
        record->dataAddress,
        {this,
         [this, finish, savedState, savedStage](Asset<GroundTileData> data) {
             if (!data) {
                 Log::Warning("Home tile {} names a kind that loads nothing; it starts unbuilt", elementIndex);
                 return finish();
             }
             SetData(data, true, {this, [this, finish, savedState, savedStage] {
                                      _state = StateType::Built;
                                      if (savedState >= static_cast<int>(StateType::None) &&
                                          savedState <= static_cast<int>(StateType::Unavailable))
                                          _state = static_cast<StateType>(savedState);
                                      if (savedStage < DEFAULT_STAGE || savedStage > LAST_STAGE)
                                          Log::Warning("Home tile {} has stage {}; it is held to 0 to {}", elementIndex,
                                                       savedStage, LAST_STAGE);
                                      _stage = std::clamp(savedStage, DEFAULT_STAGE, LAST_STAGE);
                                      finish();
                                  }});
         }},
        true);
}

void HomeGroundTile::Setup() {
    if (!Initialized()) {
        _setupRequired = true;
        return;
    }
    if (!Solid()) {
        if (!GetUnlockedState()) return SetState(StateType::Locked, true);
        _state = StateType::Unlocked;
    }
    SetState(_state, true);
    SetStage(Solid() ? _stage : DEFAULT_STAGE, true);
    SetupContents();
    _setupCompleted = true;
}

void HomeGroundTile::SetupContents() {
    if (!startingDecorationDatas.empty()) {
        if (_setupCompleted) return;
        for (int i = 0; i < static_cast<int>(startingDecorationDatas.size()); ++i) {
            const StartingDecorationData& entry = startingDecorationDatas[i];
            if (!entry.decorationData) {
                Log::Error("Missing decoration data for starting decoration with index of {}", i);
                return;
            }
            _currentDecorations[entry.decorationData];
            SpawnDecoration(entry.decorationData, entry.orientation, {}, true);
        }
        return;
    }
    if (!_setupCompleted) LoadSavedContents();
}

void HomeGroundTile::LoadSavedContents() {
    const Shared<LevelSave::CustomTileSaveData> record = Record();
    if (record->contentRotation != 0) RotateTileContent(record->contentRotation, false, true);
    _underConstructionDuration = record->underConstructionDuration;
    _underConstructionEndTime = record->underConstructionEndTime;
    const std::vector<std::string> decorationKeys = record->decorationKeys;
    for (auto key = decorationKeys.rbegin(); key != decorationKeys.rend(); ++key) {
        AssetManager::LoadAsset<HomeDecorationData>(
            "Decorations/" + *key + ".asset",
            {this,
             [this, name = *key](Asset<HomeDecorationData> data) {
                 if (!data)
                     return Log::Warning("Home tile {} names a decoration {} that loads nothing", elementIndex, name);
                 _currentDecorations[data];
                 SpawnDecoration(data, std::nullopt, {}, true);
                 if (_underConstructionDuration != 0) UnderConstructionStart();
             }},
            true);
    }
    if (!record->resourceKey.empty()) LoadSavedResource(record->resourceKey);
    if (!record->slaveKey.empty()) LoadSavedSlave(record->slaveKey);
    if (!record->refineryKey.empty()) LoadSavedRefinery(record->refineryKey);
    Pathfinding& pathfinding = GetLevel()->GetPathfinding();
    for (int node : record->blockedNodes) {
        if (node >= 0 && node < static_cast<int>(pathfinding.PathNodes().size()))
            pathfinding.PathNodes()[node].ToggleAvailability(false);
    }
}

void HomeGroundTile::OnDeactivated() {
    _stageChangeProcess.Kill();
    GroundTile::OnDeactivated();
    if (_ui && UIAsset) PoolManager::Return(UIAsset, _ui);
    _ui = nullptr;
}

void HomeGroundTile::Teardown() {
    for (const Ref<Resource>& node : _currentResources) {
        if (!node) continue;
        node->OnGathered().RemoveOwner(this);
        node->OnRegenerated().RemoveOwner(this);
    }
    GroundTile::Teardown();
}

void HomeGroundTile::OnPlayerEnterTile() {
    GroundTile::OnPlayerEnterTile();
    if (_currentSlaveBase) _currentSlaveBase->OnPlayerEnterTile();
}

void HomeGroundTile::OnPlayerExitTile() {
    GroundTile::OnPlayerExitTile();
    if (_currentSlaveBase) _currentSlaveBase->OnPlayerExitTile();
}

void HomeGroundTile::SetSurfaceMaterial(const Asset<Material>& material) {
    GroundTile::SetSurfaceMaterial(material);
    SurfaceMeshRenderer()->OwnMaterial();
    _ownMaterial = true;
}

// States

void HomeGroundTile::SetData(Asset<GroundTileData> data, bool force, Action<> callback) {
    if (data == _data && !force) return callback();
    _data = data;
    _ownMaterial = false;
    if (!data) return callback();
    SetBiome(AssetReference{data->BiomeDataAddress()}, true, force, {this, [this, callback] {
                                                                         if (!HasContent()) SpawnCurrentExtraContent();
                                                                         callback();
                                                                     }});
}

bool HomeGroundTile::GetUnlockedState() const {
    for (const Ref<GroundTile>& neighbour : NeighbourGroundTiles()) {
        const Ref<HomeGroundTile> home = neighbour.As<HomeGroundTile>();
        if (home && home->Solid()) return true;
    }
    return false;
}

void HomeGroundTile::SetState(StateType state, bool force) {
    if (state == _state && !force) return;
    _state = state;
    if (state == StateType::Locked) return GetObject()->SetActive(false);
    GetObject()->SetActive(true);
    if (state == StateType::Unlocked || Solid()) ToggleTransparency(state == StateType::Unlocked);
    UpdateCollider();
    UpdateOutline(true);
    UpdatePlusIcon(true);
}

void HomeGroundTile::UpdateNeighbourStates() {
    for (const Ref<GroundTile>& neighbour : NeighbourGroundTiles()) {
        const Ref<HomeGroundTile> home = neighbour.As<HomeGroundTile>();
        if (home && !home->Solid()) home->Setup();
    }
}

// Stage and mesh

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
    if (Content()) Content()->SetLocalPosition({0, TILE_BASE_HEIGHT + TILE_STAGE_HEIGHT * _stage, 0});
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
    // The panel rides on the billboard and stays where it stood over the tile.
    const Vector3 shift = Vec3::UP * (-TILE_STAGE_HEIGHT * static_cast<float>(step));
    const int before = _stage;
    SetStage(_stage + step, false, {this, [this, shift] {
                                        if (billboard) billboard->SetLocalPosition(billboard->LocalPosition() + shift);
                                    }});
    if (_stage != before) _billboardPosition += shift;
    SaveManager::I->Home()->SetTileContentData(GetCurrentContentKey(), -1, _stage);
    SaveManager::I->Home()->Save(true);
    Record()->stage = _stage;
    SaveManager::I->CurrentLevel()->Save(true);
}

// Edit mode, collider and look

void HomeGroundTile::EditModeChanged(HomePlanet::EditModeType mode, HomePlanet::EditModeType previousMode) {
    _editMode = mode;
    const bool editable = _state == StateType::Built && !startingTile;
    if (_ui) {
        switch (mode) {
            case HomePlanet::EditModeType::Destroy:
                _ui->ToggleUpgradeButton(false, false);
                if (editable) {
                    _ui->MoveDestroyButton(true);
                    _ui->ToggleDestroyButton(true, false);
                }
                break;
            case HomePlanet::EditModeType::Build:
                _ui->ToggleUpgradeButton(false, false);
                if (editable) {
                    _ui->MoveDestroyButton(false);
                    _ui->ToggleDestroyButton(false, false);
                }
                break;
            case HomePlanet::EditModeType::None:
                _ui->ToggleUpgradeButton(UpgradeButtonDue(), false);
                if (editable) {
                    _ui->MoveDestroyButton(false);
                    _ui->ToggleDestroyButton(false, false);
                }
                break;
        }
    }
    ToggleConstructionLabel();
    UpdateCollider();
    UpdateOutline(false);
    UpdatePlusIcon(false);
}

void HomeGroundTile::UpdateCollider() {
    if (Solid()) {
        SetCurrentLayer();
        ToggleCollider(true, false);
        return;
    }
    SetLayer(AssetManager::Assets().layers.selectable);
    const bool build = _editMode == HomePlanet::EditModeType::Build;
    ToggleCollider(build && _state == StateType::Unlocked, true);
}

void HomeGroundTile::UpdateOutline(bool force) {
    if (_editMode == HomePlanet::EditModeType::None || _selectionDisabledOverride || startingTile)
        return SetOutline(0, 0, Color(0, 0, 0, 0), 0, force);
    if (_selected && _homePlanet) {
        return SetOutline(SELECTED_OUTLINE_POSITION, SELECTED_OUTLINE_THICKNESS,
                          _homePlanet->TileOutlineColorSelected(), OUTLINE_DURATION, force);
    }
    const Color color =
        _dashedOutline ? dashedOutlineColor : (_homePlanet ? _homePlanet->TileOutlineColorDeselected() : Color{});
    const bool unlocked = _state == StateType::Unlocked;
    if (_selectionEnabledOverride || _state == StateType::Built ||
        (unlocked && _editMode == HomePlanet::EditModeType::Build)) {
        return SetOutline(OUTLINE_POSITION, OUTLINE_THICKNESS, color, OUTLINE_DURATION, force);
    }
    if (unlocked && _editMode == HomePlanet::EditModeType::Destroy) SetOutline(0, 0, Color(0, 0, 0, 0), 0, force);
}

void HomeGroundTile::EnsureOwnMaterial() {
    if (_ownMaterial) return;
    SurfaceMeshRenderer()->OwnMaterial();
    _ownMaterial = true;
}

void HomeGroundTile::SetOutline(float position, float thickness, Color color, float duration, bool force) {
    if (!GetObject()->ActiveInHierarchy()) return;
    const PropertyBlock& block = SurfaceMeshRenderer()->Properties();
    const float currentPosition = block.GetFloat(ShaderHash::OUTLINE_POSITION);
    const float currentThickness = block.GetFloat(ShaderHash::OUTLINE_THICKNESS);
    const Vector4 difference = block.GetColor(ShaderHash::OUTLINE_COLOR).ToVector() - color.ToVector();
    if (!force && currentPosition == position && currentThickness == thickness && Dot(difference, difference) < 1e-10f)
        return;
    if (SurfaceMeshRenderer()->SharedMaterial()->GetFloat(ShaderHash::OUTLINE_TOGGLE) != 1) {
        EnsureOwnMaterial();
        SurfaceMeshRenderer()->OwnMaterial()->SetFloat(ShaderHash::OUTLINE_TOGGLE, 1);
    }
    _outlineRoutine.Stop();
    if (duration <= 0) {
        PropertyBlock& values = SurfaceMeshRenderer()->Properties();
        values.SetFloat(ShaderHash::OUTLINE_POSITION, position);
        values.SetFloat(ShaderHash::OUTLINE_THICKNESS, thickness);
        values.SetColor(ShaderHash::OUTLINE_COLOR, color);
        return;
    }
    _outlineRoutine = StartRoutine(OutlineTransition(position, thickness, color, duration));
}

Routine HomeGroundTile::OutlineTransition(float position, float thickness, Color color, float duration) {
    PropertyBlock& values = SurfaceMeshRenderer()->Properties();
    const float startPosition = values.GetFloat(ShaderHash::OUTLINE_POSITION);
    const float startThickness = values.GetFloat(ShaderHash::OUTLINE_THICKNESS);
    const Color startColor = values.GetColor(ShaderHash::OUTLINE_COLOR);
    for (float t = 0;; t += Time::Delta() / duration) {
        const float eased = Curves::smooth.Evaluate(std::clamp(t, 0.0f, 1.0f));
        PropertyBlock& now = SurfaceMeshRenderer()->Properties();
        now.SetFloat(ShaderHash::OUTLINE_POSITION, std::lerp(startPosition, position, eased));
        now.SetFloat(ShaderHash::OUTLINE_THICKNESS, std::lerp(startThickness, thickness, eased));
        now.SetColor(ShaderHash::OUTLINE_COLOR, Lerp(startColor, color, eased));
        if (t >= 1) break;
        co_yield Wait::NextFrame();
    }
}

void HomeGroundTile::UpdatePlusIcon(bool force) {
    const bool shown = _selected && _state == StateType::Unlocked && _editMode == HomePlanet::EditModeType::Build;
    SetPlusIcon(shown && _homePlanet ? _homePlanet->TileOutlineColorSelected() : Color(0, 0, 0, 0), 0, force);
}

void HomeGroundTile::SetPlusIcon(Color color, float duration, bool force) {
    if (!plusIconRenderer || !GetObject()->ActiveInHierarchy()) return;
    const Vector4 difference = plusIconRenderer->Properties().GetColor(COLOR).ToVector() - color.ToVector();
    if (!force && plusIconRenderer->Properties().Has(COLOR) && Dot(difference, difference) < 1e-10f) return;
    _plusIconRoutine.Stop();
    plusIconRenderer->Properties().SetColor(COLOR, color);
    plusIconRenderer->GetObject()->SetActive(color.a > 0);
}

void HomeGroundTile::ToggleOutlineDash(bool enable) {
    if (!GetObject()->ActiveInHierarchy()) return;
    _dashedOutline = enable;
    PropertyBlock& values = SurfaceMeshRenderer()->Properties();
    values.SetFloat(ShaderHash::OUTLINE_DASH_TOGGLE, enable ? 1 : 0);
    if (enable) {
        values.SetFloat(ShaderHash::OUTLINE_DASH_AMOUNT, 10);
        values.SetFloat(ShaderHash::OUTLINE_DASH_WIDTH, 0.2f);
        values.SetFloat(ShaderHash::OUTLINE_DASH_SPEED, 0.2f);
    }
    UpdateOutline(false);
}

void HomeGroundTile::ToggleTransparency(bool enable) {
    const float mode = SurfaceMeshRenderer()->SharedMaterial()->GetFloat(RENDER_MODE);
    if (enable && mode == 0) {
        EnsureOwnMaterial();
        const Asset<Material>& material = SurfaceMeshRenderer()->OwnMaterial();
        material->EnableKeyword(ShaderHash::OVERRIDE_ALPHA_KEYWORD);
        material->SetFloat(ShaderHash::ZWRITE, 0);
        material->SetFloat(RENDER_MODE, 1);
        material->SetFloat(ShaderHash::SRC_BLEND, 5);
        material->SetFloat(ShaderHash::DST_BLEND, 10);
        material->SetRenderQueue(Material::TRANSPARENT_QUEUE);
    } else if (!enable && mode == 1) {
        const Asset<Material>& material = SurfaceMeshRenderer()->OwnMaterial();
        material->DisableKeyword(ShaderHash::OVERRIDE_ALPHA_KEYWORD);
        material->SetFloat(ShaderHash::ZWRITE, 1);
        material->SetFloat(RENDER_MODE, 0);
        material->SetFloat(ShaderHash::SRC_BLEND, 1);
        material->SetFloat(ShaderHash::DST_BLEND, 0);
        material->SetRenderQueue(Material::OPAQUE_QUEUE);
    }
    SurfaceMeshRenderer()->Properties().SetFloat(ShaderHash::TRANSPARENCY, enable ? 1 : 0);
}

void HomeGroundTile::PlayEffects(const Optional<std::vector<Effect>>& effects) const {
    if (!effects.Enabled() || !Content()) return;
    EffectManager::Spawn(effects.Value(), {Content()->Position(), Content()->Rotation(), Content()}, false);
}

// Selection

bool HomeGroundTile::Select() {
    if (!_homePlanet || _selected || _homePlanet->EditMode() != HomePlanet::EditModeType::Build) return false;
    if (const Ref<HomeEditorScreen> screen = EditorScreen()) screen->SelectTile(this);
    _selected = true;
    Pellucor::Vibration::Vibrate(Pellucor::HapticTypes::LightImpact);
    UpdateOutline(false);
    UpdatePlusIcon(false);
    if (tileSelectionEffects.Enabled()) {
        for (const Effect& effect : tileSelectionEffects.Value()) {
            if (effect.effect) effect.effect->SetActive(true);
        }
        EffectManager::Play(tileSelectionEffects.Value());
    }
    if (_slaveSpawned) ToggleSlaveSelectionEffects(true);
    if (_decorationAdded && SoundManager::I) SoundManager::I->TabNavigate();
    SetSelectionCameraOverride();
    if (_state == StateType::Built && !UnderConstruction()) {
        ValidateUI({this, [this] {
                        _ui->ToggleDestroyButton(true, false);
                        if (!GetCurrentExtraContents().empty()) _ui->ToggleExtraButtons(true, false);
                        if (HasMultipleVariants()) _ui->ToggleVariantButtons(true, false);
                        _ui->ToggleContentButtons(true, false);
                        _ui->ToggleExtrusionButtons(true, false);
                        _ui->UpdateExtrusionButtons();
                    }});
    }
    if (_constructionLabel) {
        _constructionLabel->Show();
        _constructionLabel->UpdateSkip(true);
    }
    _assetUnloadingProcess.Kill();
    if (billboard) billboard->SetLocalPosition(_billboardPosition);
    return true;
}

void HomeGroundTile::Deselect() {
    if (!_selected) return;
    _selected = false;
    UpdateOutline(false);
    UpdatePlusIcon(false);
    if (tileSelectionEffects.Enabled()) EffectManager::Stop(tileSelectionEffects.Value());
    if (_slaveSpawned) ToggleSlaveSelectionEffects(false);
    if (_state == StateType::Built && _ui) {
        _ui->ToggleDestroyButton(false, false);
        _ui->ToggleExtraButtons(false, false);
        _ui->ToggleVariantButtons(false, false);
        _ui->ToggleContentButtons(false, false);
        _ui->ToggleExtrusionButtons(false, false);
    }
    if (_constructionLabel) {
        _constructionLabel->UpdateSkip(true);
        if (_editMode == HomePlanet::EditModeType::Build) _constructionLabel->Hide();
    }
    _assetUnloadingProcess.Run(AssetUnloadingSequence());
}

void HomeGroundTile::SetSelectionCameraOverride() {
    const Ref<Level> level = GetLevel();
    const Ref<Transform> pivot = level->CameraPivot();
    const Vector3 up = Content() ? Content()->Up() : GetTransform()->Up();
    const Quaternion towards = Quat::FromToRotation(pivot->Up(), up);
    const Quaternion look = Quat::LookRotation(towards * pivot->Forward(), up);
    level->SetCustomCameraOverride(look * Quat::Euler(SELECTION_CAMERA_TILT, 0, 0));
}

// The world-space panel

bool HomeGroundTile::UIVisible(float additionalDistance) const {
    if (!GetObject()->ActiveInHierarchy() || startingTile || !Content()) return false;
    const Vector3 place = Content()->Position();
    if (_editMode != HomePlanet::EditModeType::None) {
        if (!_cameraManager) return false;
        return SqrDistance(place, _cameraManager->WorldCameraPosition()) < UILoadDistanceSqrCamera + additionalDistance;
    }
    return SqrDistance(place, GetLevel()->PlayerPosition()) < UILoadDistanceSqrPlayer + additionalDistance;
}

void HomeGroundTile::ValidateUI(Action<> callback) {
    if (_ui) return callback();
    if (UIVisible(0)) SpawnUI(std::move(callback));
}

void HomeGroundTile::SpawnUI(Action<> callback) {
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
    RefreshUI();
    callback();
    while (!_uiCallbacks.empty()) {
        Action<> waiting = std::move(_uiCallbacks.front());
        _uiCallbacks.pop_front();
        waiting();
    }
    _spawningUI = false;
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
    _ui = nullptr;
}

void HomeGroundTile::OnLateStep(float deltaTime, bool force) {
    if (startingTile || !billboard) return;
    const Quaternion facing = _cameraManager ? _cameraManager->WorldCameraRotation() : Quat::IDENTITY;
    if (_ui) {
        billboard->SetRotation(facing);
        if (!UIVisible(UI_RETURN_MARGIN)) ReturnUI();
        return;
    }
    if (UIVisible(0)) SpawnUI({});
}

// Path nodes

void HomeGroundTile::UpdatePathNodes() {
    Pathfinding& pathfinding = GetLevel()->GetPathfinding();
    const LayerMask triggers = AssetManager::Assets().layers.pathNodeBlockTriggers;
    const LayerMask colliders = AssetManager::Assets().layers.pathNodeBlockColliders;
    std::vector<int> blocked;
    std::unordered_map<Ref<Resource>, std::vector<int>> dynamic;
    const std::vector<int>& nodes = PathNodeIndexes();
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        if (*node < 0 || *node >= static_cast<int>(pathfinding.PathNodes().size())) continue;
        PathNode& pathNode = pathfinding.PathNodes()[*node];
        bool free = true;
        for (const Ref<Collider>& collider : Physics::OverlapSphere(pathNode.Positon(), pathfinding.PathNodeRadius(),
                                                                    LayerMask::All(), Physics::Triggers::Include)) {
            const LayerMask mask = collider->IsTrigger() ? triggers : colliders;
            if (!mask.Contains(collider->GetObject()->Layer())) continue;
            if (const Ref<Resource> part = collider->GetComponentInParents<Resource>()) dynamic[part].push_back(*node);
            blocked.push_back(*node);
            free = false;
            break;
        }
        pathNode.ToggleAvailability(free);
    }
    _resourceBlockedNodes = dynamic;
    std::vector<LevelSave::CustomTileDynamicNodeData> saved;
    for (const auto& [part, blockedByPart] : dynamic) saved.push_back({part->ElementIndex(), blockedByPart});
    SaveManager::I->CurrentLevel()->SetCustomTileBlockedNodes(elementIndex, blocked, false);
    SaveManager::I->CurrentLevel()->SetCustomTileDynamicNodes(elementIndex, saved, true);
}

// Asset loads

void HomeGroundTile::LogAssetLoad(const std::string& address) {
    ++_assetLoads[address];
}

Routine HomeGroundTile::AssetUnloadingSequence() {
    co_yield Wait::UnscaledSeconds(UNLOAD_DELAY);
    std::set<std::string> used;
    for (const auto& [data, instances] : _currentDecorations) {
        for (const Ref<HomeDecoration>& decoration : instances) {
            if (!decoration) continue;
            if (const auto* look = data->GetClosestDecorationLevel(decoration->DecorationLevel()))
                used.insert(look->GetTemplateAddress(data->directory, _currentVariantIndex));
        }
    }
    for (auto entry = _assetLoads.begin(); entry != _assetLoads.end();) {
        if (used.contains(entry->first)) {
            ++entry;
            continue;
        }
        AssetManager::ReleaseAssetInstances(entry->first, entry->second);
        entry = _assetLoads.erase(entry);
    }
}

void HomeGroundTile::DiscoveredBySlave(int order) {
    const float delay = discoveryEffectDelay * static_cast<float>(order);
    GetLevel()->StartRoutine(Discovery(delay));
}

Routine HomeGroundTile::Discovery(float delay) {
    if (delay > 0) co_yield Wait::Seconds(delay);
    PlayEffects(discoveredBySlaveEffects);
}
