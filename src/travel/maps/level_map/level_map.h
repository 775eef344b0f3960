#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/ordered_map.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

class Level;
class ResourceData;
class Sprite;
class SpriteRenderer;
class Transform;
namespace Data::LevelMap {
class LevelMapCameraData;
class MapLegendData;
}  // namespace Data::LevelMap

namespace World::LevelMap {

class LevelMapCamera;
class MapConstruction;
class MapPlanetProgressTracker;
class MapPlayer;
class MapWaypoint;
class TravelWaypoint;

/// An authoring note of a resource node on the map; the map does nothing with it.
struct MapResource {
    void Describe(Fields& fields);

    int elementIndex = 0;
    Asset<ResourceData> resourceData;
    Asset<Sprite> image;
    Ref<SpriteRenderer> spriteRenderer;
};

/// An editor marker of the planet's axis.
class MapPoleAxis : public Component {
public:
    void Describe(Fields& fields) override {}
};

/// A small copy of the current planet that the level-map screen shows: a map construction per site that follows the
/// real one, the player's marker, planet progress labels and a marker per travel waypoint for fast travel.
class LevelMap : public Component {
public:
    void Initialize(Ref<Level> level);
    /// Whether a save that lacks the activation should be activated now.
    static bool ForceActivateMap();
    static bool ForceActivateFastTravel();
    void ActivateLevelMap();
    void ActivateFastTravel();

    void CreateMapWaypoint(Ref<TravelWaypoint> waypoint);
    void OrderWaypoints();
    bool ContainsWaypoints() const { return !_mapWaypointsCache.empty(); }
    int GetWaypointIndex(Ref<MapWaypoint> marker) const;
    /// Wraps: -1 is the last marker, the count the first. None without markers.
    Ref<MapWaypoint> GetWaypointByIndex(int index) const;
    Ref<MapWaypoint> GetWaypointByBiomeKey(const std::string& biomeName) const;
    Ref<MapWaypoint> GetWaypointClosestToPlayer() const;
    Ref<MapWaypoint> GetWaypointByPlayerBiome() const;
    const std::vector<Ref<MapWaypoint>>& MapWaypointsCache() const { return _mapWaypointsCache; }

    void SetupMapPlayer();
    void UpdateMapPlayers(bool smooth);
    /// Kept for its callers; the map stays as it is.
    void Toggle(bool toggle) {}

    void OnConstructionUnlockedInitially(int index);
    void OnConstructionUnlocked(int index);
    void OnConstructionUnlock(int index);
    void OnConstructionConstructStart(int index);
    void OnConstructionComplete(int index);
    void OnConstructionCompleted(int index);
    void OnConstructionSetupAndCompleted(int index);
    void OnToggleInteractableVisibility(int index, bool toggle);
    void OnUpdateRequirements(int index);

    const Asset<Data::LevelMap::MapLegendData>& LegendData() const { return legendData; }
    Ref<MapPoleAxis> PoleAxis() const { return poleAxis; }
    bool LevelMapActive() const { return _levelMapActive; }
    bool FastTravelActivate() const { return _fastTravelActivate; }
    Ref<LevelMapCamera> MapCamera() const { return _mapCamera; }
    Ref<MapPlayer> GetMapPlayer() const { return _mapPlayer; }
    Ref<Level> LevelInstance() const { return _level; }
    const AssetReference& MapConstructionUIReference() const { return mapConstructionUIReference; }
    const AssetReference& MapPlanetTrackerUIReference() const { return mapPlanetTrackerUIReference; }

    void Describe(Fields& fields) override;

private:
    void OnLateFrame() override;
    void Teardown() override;
    void CacheMapConstructions();
    void ListenToConstructions(bool listen);
    void RegisterCachedWaypoints();
    void SetupPlayerDependentObjects();
    /// Updates the map construction of that index and fires its event; nothing without one.
    template <class Fire>
    void Mirror(int index, Fire fire);

    Vector3 spawnPosition{0, 5000, 0};
    float spawnScale = 0.425f;
    Asset<Data::LevelMap::LevelMapCameraData> cameraSettings;
    Template<MapPlayer> mapPlayerTemplate;
    Template<MapWaypoint> mapWaypointTemplate;
    AssetReference mapConstructionUIReference;
    AssetReference mapPlanetTrackerUIReference;
    std::vector<MapResource> mapResources;
    std::vector<Ref<MapConstruction>> mapConstructions;
    std::vector<Ref<MapPlanetProgressTracker>> mapPlanetTrackers;
    std::vector<Ref<SceneObject>> cachedSceneObjects;
    Asset<Data::LevelMap::MapLegendData> legendData;
    Ref<MapPoleAxis> poleAxis;

    bool _levelMapActive = false;
    bool _fastTravelActivate = false;
    Ref<LevelMapCamera> _mapCamera;
    Ref<MapPlayer> _mapPlayer;
    Ref<Level> _level;
    std::vector<Ref<MapWaypoint>> _mapWaypointsCache;
    OrderedMap<int, Ref<MapConstruction>> _mapConstructionsCache;
};

}  // namespace World::LevelMap
