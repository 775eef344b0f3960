/*
 * Restores a tile of the home planet from its save record or from its starting data, and keeps its
 * state, contents and path nodes in step. Initialize loads the tile's kind before it runs the base
 * initialisation; a Setup requested earlier is held back until then. Setup settles the state and
 * stage and brings in the contents once. A tile that is not solid depends on its neighbours: it
 * stays locked until one of them is solid, which is why UpdateNeighbourStates runs Setup on such
 * tiles again. UpdatePathNodes measures which nodes are blocked and writes them to the level save.
 */
#include "home/tiles/home_ground_tile.h"

#include <cmath>

#include "audio_input/camera/camera_manager.h"
#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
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
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/pools/pool_manager.h"
#include "ui/core/game_ui.h"
#include "world/pathfinding/pathfinding.h"
#include "world/resources/resource.h"

REGISTER_COMPONENT(HomeGroundTile, GroundTile);

namespace {

constexpr float UNLOAD_DELAY = 3;  ///< Unscaled seconds.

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

// The record is found by elementIndex in the current level's save. Callers use the result without
// a check, so a record has to exist for the tile.
Shared<LevelSave::CustomTileSaveData> HomeGroundTile::Record() const {
    return SaveManager::I->CurrentLevel()->GetCustomTileSaveData(elementIndex);
}

// Null while there is no game UI, so callers must be ready for that.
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
    // A negative variant is held to the first: -1 becomes 0.
    _currentVariantIndex = std::max(0, record->variantIndex);
    _currentExtraContentIndex = record->extraContentIndex;
    if (tileSelectionEffects.Enabled()) {
        for (const Effect& effect : tileSelectionEffects.Value()) {
            if (!effect.effect) continue;
            // When a selection effect ends, its object is switched on again. The handler keeps its
            // own reference and tests it, because the object may be gone by then.
            const Ref<SceneObject> shown = effect.effect;
            const_cast<Effect&>(effect).events.onEnd.Add(this, [shown] {
                if (shown) shown->SetActive(true);
            });
        }
    }
    // The common end of every path through Initialize, run once the kind, state and stage are
    // known. The base initialisation has to come first, since Setup does nothing but raise
    // `_setupRequired` until Initialized() holds. The exchange clears that flag, so a delayed
    // Setup runs once.
    const Action<> finish(this, [this, level, onInitialized] {
        GroundTile::Initialize(level, onInitialized);
        if (std::exchange(_setupRequired, false)) Setup();
        if (billboard) _billboardPosition = billboard->LocalPosition();
    });
    // A starting tile takes its kind and stage from the fields set on it and ignores the saved
    // ones; its variant and extra content still come from the record.
    if (startingTile) {
        SetData(startingData, true, {this, [this, finish] {
                                         _state = StateType::Unavailable;
                                         _stage = startingStage;
                                         finish();
                                     }});
        return;
    }
    // No address means that no kind was saved, so there is nothing to load and the state is left
    // as it is.
    if (record->dataAddress.empty()) return finish();
    // Both are copied now, so the callbacks work with the values as they stood when the load
    // began.
    const int savedState = record->state;
    const int savedStage = record->stage;
    AssetManager::LoadAsset<GroundTileData>(
        record->dataAddress,
        {this,
         [this, finish, savedState, savedStage](Asset<GroundTileData> data) {
             // A failed load still has to finish, or `onInitialized` would not run and a waiting
             // Setup would be lost.
             if (!data) {
                 Log::Warning("Home tile {} names a kind that loads nothing; it starts unbuilt", elementIndex);
                 return finish();
             }
             SetData(data, true, {this, [this, finish, savedState, savedStage] {
                                      // Built is the fallback for a saved number outside the
                                      // enum's range, from None to Unavailable; only a number
                                      // within it is cast.
                                      _state = StateType::Built;
                                      if (savedState >= static_cast<int>(StateType::None) &&
                                          savedState <= static_cast<int>(StateType::Unavailable))
                                          _state = static_cast<StateType>(savedState);
                                      if (savedStage < DEFAULT_STAGE || savedStage > LAST_STAGE)
                                          Log::Warning("Home tile {} has stage {}; it is held to 0 to {}", elementIndex,
                                                       savedStage, LAST_STAGE);
                                      // A stage above LAST_STAGE becomes LAST_STAGE, and one below
                                      // DEFAULT_STAGE becomes DEFAULT_STAGE.
                                      _stage = std::clamp(savedStage, DEFAULT_STAGE, LAST_STAGE);
                                      finish();
                                  }});
         }},
        true);
}

// Can be called at any time and repeatedly. Before initialisation it only leaves a request, which
// Initialize carries out at its end.
void HomeGroundTile::Setup() {
    if (!Initialized()) {
        _setupRequired = true;
        return;
    }
    if (!Solid()) {
        // Returning here leaves `_setupCompleted` as it was, so a tile that is locked at first
        // still loads its contents when a later Setup finds it unlocked.
        if (!GetUnlockedState()) return SetState(StateType::Locked, true);
        _state = StateType::Unlocked;
    }
    // The state is forced because `_state` already holds this value, and SetState would otherwise
    // return without updating anything on screen.
    SetState(_state, true);
    SetStage(Solid() ? _stage : DEFAULT_STAGE, true);
    SetupContents();
    // This is set after SetupContents, which reads it to tell the first run from later ones.
    _setupCompleted = true;
}

// Starting decorations take the place of saved contents: a tile that has them never reads its
// saved decorations, resource, slave or refinery here. Either kind is brought in on the first
// completed Setup only.
void HomeGroundTile::SetupContents() {
    if (!startingDecorationDatas.empty()) {
        if (_setupCompleted) return;
        for (int i = 0; i < static_cast<int>(startingDecorationDatas.size()); ++i) {
            const StartingDecorationData& entry = startingDecorationDatas[i];
            if (!entry.decorationData) {
                Log::Error("Missing decoration data for starting decoration with index of {}", i);
                return;
            }
            // The bare subscript creates the decoration's entry before SpawnDecoration runs, so
            // the tile lists it even while it has no instance.
            _currentDecorations[entry.decorationData];
            SpawnDecoration(entry.decorationData, entry.orientation, {}, true);
        }
        return;
    }
    if (!_setupCompleted) LoadSavedContents();
}

void HomeGroundTile::LoadSavedContents() {
    const Shared<LevelSave::CustomTileSaveData> record = Record();
    // The rotation is applied before any of the contents are requested.
    if (record->contentRotation != 0) RotateTileContent(record->contentRotation, false, true);
    // The construction times must be in place before the loads start, because the decoration
    // callback reads the duration and may run at once.
    _underConstructionDuration = record->underConstructionDuration;
    _underConstructionEndTime = record->underConstructionEndTime;
    // Iterating over a copy keeps the loop valid should a finished load change the record's list.
    // The keys are requested from last to first.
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
                 // Construction is resumed from here, when there is a decoration on the tile for
                 // it to apply to.
                 if (_underConstructionDuration != 0) UnderConstructionStart();
             }},
            true);
    }
    if (!record->resourceKey.empty()) LoadSavedResource(record->resourceKey);
    if (!record->slaveKey.empty()) LoadSavedSlave(record->slaveKey);
    if (!record->refineryKey.empty()) LoadSavedRefinery(record->refineryKey);
    Pathfinding& pathfinding = GetLevel()->GetPathfinding();
    // The saved nodes are closed directly, without the physics test of UpdatePathNodes, as the
    // contents may still be loading. An index outside the level's nodes is skipped: with 100
    // nodes, 0 to 99 count.
    for (int node : record->blockedNodes) {
        if (node >= 0 && node < static_cast<int>(pathfinding.PathNodes().size()))
            pathfinding.PathNodes()[node].ToggleAvailability(false);
    }
}

void HomeGroundTile::OnDeactivated() {
    _stageChangeProcess.Kill();
    GroundTile::OnDeactivated();
    // The UI goes back to the pool under the asset that it belongs to. Dropping the reference
    // afterwards keeps the tile from using or returning it again.
    if (_ui && UIAsset) PoolManager::Return(UIAsset, _ui);
    _ui = nullptr;
}

void HomeGroundTile::Teardown() {
    // The tile's handlers are taken off its resources before the base teardown, so that a resource
    // which outlives the tile does not call into it. Entries may be null.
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
    // This must follow the base call, which puts the given material on the surface; the renderer
    // is then given a material of its own.
    SurfaceMeshRenderer()->OwnMaterial();
    _ownMaterial = true;
}

// States

void HomeGroundTile::SetData(Asset<GroundTileData> data, bool force, Action<> callback) {
    // The callback runs on every path: at once for unchanged or null data, otherwise when the
    // biome has been set. With `force` the same data is applied again, as Initialize needs.
    if (data == _data && !force) return callback();
    _data = data;
    _ownMaterial = false;
    if (!data) return callback();
    SetBiome(AssetReference{data->BiomeDataAddress()}, true, force, {this, [this, callback] {
                                                                         // Extra content fills only a tile that has no
                                                                         // content of its own, and is in place before the
                                                                         // callback runs.
                                                                         if (!HasContent()) SpawnCurrentExtraContent();
                                                                         callback();
                                                                     }});
}

// One solid neighbour is enough. Neighbours that are not home tiles are passed over.
bool HomeGroundTile::GetUnlockedState() const {
    for (const Ref<GroundTile>& neighbour : NeighbourGroundTiles()) {
        const Ref<HomeGroundTile> home = neighbour.As<HomeGroundTile>();
        if (home && home->Solid()) return true;
    }
    return false;
}

void HomeGroundTile::SetState(StateType state, bool force) {
    if (state == _state && !force) return;
    // The new state is stored first, because the update methods below take no state and have to
    // find it in the tile.
    _state = state;
    // A locked tile is switched off entirely, so its collider, outline and icon are not updated.
    // Any other state switches it on again and brings them up to date.
    if (state == StateType::Locked) return GetObject()->SetActive(false);
    GetObject()->SetActive(true);
    // An unlocked tile is made transparent and a solid one opaque; other states leave the
    // transparency alone.
    if (state == StateType::Unlocked || Solid()) ToggleTransparency(state == StateType::Unlocked);
    UpdateCollider();
    UpdateOutline(true);
    UpdatePlusIcon(true);
}

void HomeGroundTile::UpdateNeighbourStates() {
    for (const Ref<GroundTile>& neighbour : NeighbourGroundTiles()) {
        const Ref<HomeGroundTile> home = neighbour.As<HomeGroundTile>();
        // Solid tiles are left out, since their state does not depend on their neighbours.
        if (home && !home->Solid()) home->Setup();
    }
}

// Path nodes

void HomeGroundTile::UpdatePathNodes() {
    // Tests each of the tile's nodes against the colliders that stand there now, so contents must
    // be in place before this is called. The result goes to the path finder, to
    // `_resourceBlockedNodes` and to the save.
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
            // Triggers and solid colliders block by separate layer masks, so a layer may block
            // with one kind and not with the other.
            const LayerMask mask = collider->IsTrigger() ? triggers : colliders;
            if (!mask.Contains(collider->GetObject()->Layer())) continue;
            // A node closed by a resource is also listed under that resource, which records which
            // nodes depend on it. It stays in `blocked` as well.
            if (const Ref<Resource> part = collider->GetComponentInParents<Resource>()) dynamic[part].push_back(*node);
            blocked.push_back(*node);
            free = false;
            // The first blocking collider settles the node, so a node is listed once and under one
            // resource at most, even where two overlap it.
            break;
        }
        pathNode.ToggleAvailability(free);
    }
    _resourceBlockedNodes = dynamic;
    std::vector<LevelSave::CustomTileDynamicNodeData> saved;
    // The save names a resource by its element index, as a reference has no meaning in a later
    // session.
    for (const auto& [part, blockedByPart] : dynamic) saved.push_back({part->ElementIndex(), blockedByPart});
    SaveManager::I->CurrentLevel()->SetCustomTileBlockedNodes(elementIndex, blocked, false);
    SaveManager::I->CurrentLevel()->SetCustomTileDynamicNodes(elementIndex, saved, true);
}

// Asset loads

void HomeGroundTile::LogAssetLoad(const std::string& address) {
    // The count matters as much as the address: AssetUnloadingSequence releases as many instances
    // as were logged here.
    ++_assetLoads[address];
}

// Releases the logged assets that no decoration on the tile uses any more. What is in use is
// worked out after the wait, so decorations changed during the delay are judged by their latest
// level.
Routine HomeGroundTile::AssetUnloadingSequence() {
    co_yield Wait::UnscaledSeconds(UNLOAD_DELAY);
    std::set<std::string> used;
    for (const auto& [data, instances] : _currentDecorations) {
        for (const Ref<HomeDecoration>& decoration : instances) {
            if (!decoration) continue;
            // The address depends on the decoration's level and the tile's variant, so the look of
            // an earlier level is not kept. A level without a look adds nothing.
            if (const auto* look = data->GetClosestDecorationLevel(decoration->DecorationLevel()))
                used.insert(look->GetTemplateAddress(data->directory, _currentVariantIndex));
        }
    }
    for (auto entry = _assetLoads.begin(); entry != _assetLoads.end();) {
        if (used.contains(entry->first)) {
            ++entry;
            continue;
        }
        // An address logged three times is released three times over, then forgotten, so a later
        // load starts a new count.
        AssetManager::ReleaseAssetInstances(entry->first, entry->second);
        // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
        entry = _assetLoads.erase(entry);
    }
}

void HomeGroundTile::DiscoveredBySlave(int order) {
    // Tiles discovered together play one after another: with a delay of 0.2, order 0 plays at once
    // and order 3 after 0.6 seconds.
    const float delay = discoveryEffectDelay * static_cast<float>(order);
    GetLevel()->StartRoutine(Discovery(delay));
}

Routine HomeGroundTile::Discovery(float delay) {
    if (delay > 0) co_yield Wait::Seconds(delay);
    PlayEffects(discoveredBySlaveEffects);
}
