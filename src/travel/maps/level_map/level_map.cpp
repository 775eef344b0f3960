/*
 * Runs the small planet copy of the level-map screen and keeps it in step with the real level.
 * Initialize settles the saved activations, indexes the map constructions, places the map, builds
 * its camera and subscribes to events before it adds the player and waypoint markers. From then on
 * construction events carry an element index, which finds the matching map construction to update.
 * The player marker is moved in each late frame. Waypoint markers are kept in one ordered list
 * that the lookups by index, biome and player position work with or fall back from. Teardown
 * undoes the subscriptions and drops the references.
 */
#include "travel/maps/level_map/level_map.h"
#include "travel/rendering/static_batcher.h"

#include "audio_input/camera/camera_manager.h"
#include "characters/movement/pawn_movement.h"
#include "characters/player/player.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "shell/config/resource_data.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"
#include "travel/environment/biome_data.h"
#include "travel/maps/data/level_map_camera_data.h"
#include "travel/maps/data/map_legend_data.h"
#include "travel/maps/level_map/level_map_camera.h"
#include "travel/maps/level_map/map_construction.h"
#include "travel/maps/level_map/map_markers.h"
#include "travel/maps/level_map/map_planet_progress_tracker.h"
#include "travel/maps/level_map/travel_waypoint.h"
#include "travel/maps/map_activation.h"
#include "world/construction/construction.h"
#include "world/level/level.h"
#include "world/tiles/ground_tile.h"

namespace World::LevelMap {

REGISTER_COMPONENT(LevelMap);
REGISTER_COMPONENT(MapPoleAxis);

void MapResource::Describe(Fields& fields) {
    fields("elementIndex", elementIndex);
    fields.Optional("resourceData", resourceData);
    fields.Optional("image", image);
    fields.Optional("spriteRenderer", spriteRenderer);
}

void LevelMap::Describe(Fields& fields) {
    fields("spawnPosition", spawnPosition);
    fields("spawnScale", spawnScale);
    fields("cameraSettings", cameraSettings);
    fields("mapPlayerTemplate", mapPlayerTemplate);
    fields.Optional("mapWaypointTemplate", mapWaypointTemplate);
    fields.Optional("mapConstructionUIReference", mapConstructionUIReference);
    fields.Optional("mapPlanetTrackerUIReference", mapPlanetTrackerUIReference);
    fields.Optional("mapResources", mapResources);
    fields.Optional("mapConstructions", mapConstructions);
    fields.Optional("mapPlanetTrackers", mapPlanetTrackers);
    fields.Optional("cachedSceneObjects", cachedSceneObjects);
    fields("legendData", legendData);
    fields.Optional("poleAxis", poleAxis);
    // These three values are run-time state, set by Initialize and by later events.
    fields.Inspect("LevelMapActive", _levelMapActive);
    fields.Inspect("FastTravelActivate", _fastTravelActivate);
    fields.Inspect("waypoints", _mapWaypointsCache);
}

// Only answers the question and changes nothing; Initialize does the activation. A stored value of
// 1 or more means already active, since activation stores the server's epoch time, and the check
// of the construction is then skipped.
bool LevelMap::ForceActivateMap() {
    if (SaveManager::I->Game()->LevelMapActive() >= 1) return false;
    const auto& remote = Remotes::Config();
    return ActivationConstructionBuilt(remote.mapActivationLevelKey, remote.mapActivationElementIndex, false);
}

bool LevelMap::ForceActivateFastTravel() {
    if (SaveManager::I->Game()->FastTravelActive() >= 1) return false;
    const auto& remote = Remotes::Config();
    return ActivationConstructionBuilt(remote.fastTravelActivationLevelKey, remote.fastTravelActivationElementIndex,
                                       false);
}

void LevelMap::Initialize(Ref<Level> level) {
    _level = level;
    GameSave& save = *SaveManager::I->Game();
    // Covers a save in which the required construction stands but the activation was not recorded.
    // It must come before the flags are read below, or the map would count as inactive until the
    // next Initialize.
    if (ForceActivateMap()) {
        ShowHudMapButton();
        save.SetLevelMapActive(GameManager::I->ServerEpochTime());
        save.Save(true);
    }
    if (ForceActivateFastTravel()) {
        save.SetFastTravelActive(GameManager::I->ServerEpochTime());
        save.Save(true);
    }
    _levelMapActive = save.LevelMapActive() > 0;
    _fastTravelActivate = save.FastTravelActive() > 0;

    // The cache must be filled before the constructions are initialized from it, before events
    // arrive and before waypoints are registered, since all of these look constructions up in it.
    CacheMapConstructions();
    for (const auto& [index, construction] : _mapConstructionsCache) construction->Initialize(level, this);
    ListenToConstructions(true);
    for (const Ref<MapPlanetProgressTracker>& tracker : mapPlanetTrackers) {
        if (tracker) tracker->Initialize(this);
    }

    // Position and scale come before the camera is made: the camera rig is a child of this
    // transform, and its follow offset is divided by the resulting scale.
    GetTransform()->SetPosition(spawnPosition);
    GetTransform()->SetLocalScale(Vector3(spawnScale));
    const Ref<SceneObject> rig = SceneObject::Create("LevelMapCamera", GetTransform());
    _mapCamera = rig->AddComponent<LevelMapCamera>();
    _mapCamera->Initialize(CameraManager::I->DefaultCameras().levelMap, this, cameraSettings);
    StaticBatcher::Combine(cachedSceneObjects, *GetObject());

    EventManager::Events.OnFinishedPlayerSetting.Add(this, &LevelMap::SetupPlayerDependentObjects);
    EventManager::Events.OnActivateLevelMap.Add(this, &LevelMap::ActivateLevelMap);
    EventManager::Events.OnActivateFastTravel.Add(this, &LevelMap::ActivateFastTravel);
    // The player may exist already or arrive later. This call handles the first case and the
    // OnFinishedPlayerSetting subscription the second.
    if (level->GetPlayer()) SetupMapPlayer();
    RegisterCachedWaypoints();
}

void LevelMap::CacheMapConstructions() {
    for (const Ref<MapConstruction>& construction : mapConstructions) {
        // Keyed by element index, the number that the construction events carry. Empty slots in
        // the list are skipped.
        if (construction) _mapConstructionsCache.emplace(construction->ElementIndex(), construction);
    }
}

/// The waypoints initialised before the level made the map, so the map takes them over itself, in cache order.
void LevelMap::RegisterCachedWaypoints() {
    for (const Ref<TravelWaypoint>& waypoint : _level->TravelWaypointCache()) {
        // A waypoint that already has a marker is passed over, so it does not get a second one.
        if (waypoint && !waypoint->GetMapWaypoint()) CreateMapWaypoint(waypoint);
    }
    // Runs once after the whole loop, because it reverses the full list.
    OrderWaypoints();
}

// One function adds and removes, so both directions cover the same set of events. The events
// belong to the Construction class and not to one construction, so they go on firing for handlers
// that are still attached.
void LevelMap::ListenToConstructions(bool listen) {
    const auto wire = [&](SceneEvent<int>& event, void (LevelMap::*handler)(int)) {
        if (listen) {
            event.Add(this, handler);
        } else {
            event.Remove(this, handler);
        }
    };
    wire(Construction::OnConstructionUnlockedInitially, &LevelMap::OnConstructionUnlockedInitially);
    wire(Construction::OnConstructionUnlocked, &LevelMap::OnConstructionUnlocked);
    wire(Construction::OnConstructionUnlock, &LevelMap::OnConstructionUnlock);
    wire(Construction::OnConstructionConstructStart, &LevelMap::OnConstructionConstructStart);
    wire(Construction::OnConstructionComplete, &LevelMap::OnConstructionComplete);
    wire(Construction::OnConstructionCompleted, &LevelMap::OnConstructionCompleted);
    wire(Construction::OnConstructionSetupAndCompleted, &LevelMap::OnConstructionSetupAndCompleted);
    wire(Construction::OnUpdateRequirements, &LevelMap::OnUpdateRequirements);
    // Wired apart from the others because its handler takes a bool besides the index, which the
    // helper's handler type does not fit.
    if (listen) {
        Construction::OnToggleInteractableVisibility.Add(this, &LevelMap::OnToggleInteractableVisibility);
    } else {
        Construction::OnToggleInteractableVisibility.Remove(this, &LevelMap::OnToggleInteractableVisibility);
    }
}

// Handlers are removed before the references are cleared. Otherwise an event could still reach,
// for example, SetupMapPlayer, which uses _level without a null check.
void LevelMap::Teardown() {
    ListenToConstructions(false);
    EventManager::Events.OnFinishedPlayerSetting.Remove(this, &LevelMap::SetupPlayerDependentObjects);
    EventManager::Events.OnActivateLevelMap.Remove(this, &LevelMap::ActivateLevelMap);
    EventManager::Events.OnActivateFastTravel.Remove(this, &LevelMap::ActivateFastTravel);
    _mapWaypointsCache.clear();
    _mapConstructionsCache.clear();
    _mapCamera = nullptr;
    _mapPlayer = nullptr;
    _level = nullptr;
    Component::Teardown();
}

// Handles activation during play: the time is saved at once and the flag is set directly, as
// Initialize reads the save only once.
void LevelMap::ActivateLevelMap() {
    ShowHudMapButton();
    SaveManager::I->Game()->SetLevelMapActive(GameManager::I->ServerEpochTime());
    SaveManager::I->Game()->Save(true);
    _levelMapActive = true;
}

void LevelMap::ActivateFastTravel() {
    SaveManager::I->Game()->SetFastTravelActive(GameManager::I->ServerEpochTime());
    SaveManager::I->Game()->Save(true);
    _fastTravelActivate = true;
}

// Adds no marker if the template, the waypoint's parent construction or the matching map
// construction is absent. A new marker goes to the end of the list, and the order is left to
// OrderWaypoints.
void LevelMap::CreateMapWaypoint(Ref<TravelWaypoint> waypoint) {
    if (!mapWaypointTemplate || !waypoint->ParentConstruction()) return;
    const Ref<MapConstruction> construction =
        _mapConstructionsCache.ValueOr(waypoint->ParentConstruction()->ElementIndex());
    if (!construction) return;
    // Parented to the map construction's content, so the marker sits at the site its waypoint
    // belongs to.
    const Ref<MapWaypoint> marker = Instantiate(mapWaypointTemplate, construction->Content()->GetTransform());
    marker->Setup(waypoint, GetTransform());
    _mapWaypointsCache.push_back(marker);
    // With fast travel disabled the marker is inactive but stays in the list, so it still counts
    // for ContainsWaypoints and for indices.
    marker->GetObject()->SetActive(Remotes::Config().fastTravelEnabled == 1);
}

// Reverses in place and does not sort: A, B, C becomes C, B, A, and a second call restores A, B,
// C.
void LevelMap::OrderWaypoints() {
    std::ranges::reverse(_mapWaypointsCache);
}

// Returns -1 for a marker that is not in the list. GetWaypointByIndex would read that as the last
// marker, so callers must test for it first.
int LevelMap::GetWaypointIndex(Ref<MapWaypoint> marker) const {
    const auto found = std::ranges::find(_mapWaypointsCache, marker);
    return found == _mapWaypointsCache.end() ? -1 : static_cast<int>(found - _mapWaypointsCache.begin());
}

Ref<MapWaypoint> LevelMap::GetWaypointByIndex(int index) const {
    // Must come first: back() on an empty list is undefined, and so is the remainder by a count of
    // zero.
    if (_mapWaypointsCache.empty()) return nullptr;
    const int count = static_cast<int>(_mapWaypointsCache.size());
    // Negative indices do not wrap further: with three markers -1 and -5 both give the last one,
    // while 7 gives 7 % 3 = 1, the second.
    if (index < 0) return _mapWaypointsCache.back();
    return _mapWaypointsCache[index % count];
}

// If several markers share a biome, the first in list order wins.
Ref<MapWaypoint> LevelMap::GetWaypointByBiomeKey(const std::string& biomeName) const {
    for (const Ref<MapWaypoint>& marker : _mapWaypointsCache) {
        if (marker->Waypoint() && marker->Waypoint()->BiomeName() == biomeName) return marker;
    }
    return nullptr;
}

// The level measures the distance among its real waypoints; the result is null if there is none or
// if the closest has no marker.
Ref<MapWaypoint> LevelMap::GetWaypointClosestToPlayer() const {
    const Ref<TravelWaypoint> closest = _level->GetClosestTravelWaypoint(_level->PlayerPosition());
    return closest ? closest->GetMapWaypoint() : nullptr;
}

// Falls back to the closest waypoint when the player, the ground tile, its biome data or a marker
// for that biome is missing. The result can therefore still be null.
Ref<MapWaypoint> LevelMap::GetWaypointByPlayerBiome() const {
    const Ref<Player> player = _level->GetPlayer();
    const Ref<GroundTile> tile = player ? player->Movement()->GetGroundTile() : nullptr;
    if (tile && tile->GetBiomeData()) {
        if (const Ref<MapWaypoint> marker = GetWaypointByBiomeKey(tile->GetBiomeData()->BiomeName())) return marker;
    }
    return GetWaypointClosestToPlayer();
}

void LevelMap::SetupPlayerDependentObjects() {
    SetupMapPlayer();
}

void LevelMap::SetupMapPlayer() {
    // Removes the earlier marker, since this can run from Initialize and again when the player has
    // been set up.
    if (_mapPlayer) Destroy(_mapPlayer->GetObject());
    const Ref<Player> player = _level->GetPlayer();
    if (!player) return;
    _mapPlayer = Instantiate(mapPlayerTemplate, GetTransform());
    _mapPlayer->Initialize(player);
    // Passes false for smooth at the first placement, whereas the late-frame update passes true.
    UpdateMapPlayers(false);
}

void LevelMap::UpdateMapPlayers(bool smooth) {
    if (_mapPlayer) _mapPlayer->UpdateMapPlayer(smooth);
}

void LevelMap::OnLateFrame() {
    UpdateMapPlayers(true);
}

// The state is updated before the event is fired, so listeners on the map construction find it up
// to date. An index without a map construction is ignored, as a level may have sites that the map
// does not show.
template <class Fire>
void LevelMap::Mirror(int index, Fire fire) {
    const Ref<MapConstruction> construction = _mapConstructionsCache.ValueOr(index);
    if (!construction) return;
    construction->UpdateMapConstruction(false);
    fire(*construction);
}

void LevelMap::OnConstructionUnlockedInitially(int index) {
    // Updates the map construction but raises no event on it, unlike the handlers below.
    Mirror(index, [](MapConstruction&) {});
}

void LevelMap::OnConstructionUnlocked(int index) {
    Mirror(index, [](MapConstruction& construction) { construction.onUnlocked.Raise(); });
}

void LevelMap::OnConstructionUnlock(int index) {
    Mirror(index, [](MapConstruction& construction) { construction.onUnlock.Raise(); });
}

void LevelMap::OnConstructionConstructStart(int index) {
    Mirror(index, [](MapConstruction& construction) { construction.onConstructStart.Raise(); });
}

void LevelMap::OnConstructionComplete(int index) {
    Mirror(index, [](MapConstruction& construction) { construction.onComplete.Raise(); });
}

void LevelMap::OnConstructionCompleted(int index) {
    Mirror(index, [](MapConstruction& construction) { construction.onCompleted.Raise(); });
}

void LevelMap::OnConstructionSetupAndCompleted(int index) {
    Mirror(index, [](MapConstruction& construction) { construction.onSetupAndCompleted.Raise(); });
}

// This handler and the next one skip Mirror: they change one aspect and need neither the full
// update nor an event.
void LevelMap::OnToggleInteractableVisibility(int index, bool toggle) {
    if (const Ref<MapConstruction> construction = _mapConstructionsCache.ValueOr(index)) {
        construction->ToggleInteractable(toggle);
    }
}

void LevelMap::OnUpdateRequirements(int index) {
    if (const Ref<MapConstruction> construction = _mapConstructionsCache.ValueOr(index)) {
        construction->UpdateRequirements();
    }
}

}  // namespace World::LevelMap
