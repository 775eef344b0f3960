#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/scene_event.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component.h"
#include "foundation/utilities/optional.h"
#include "world/level/element_interfaces.h"
#include "world/level/level_camera_mode.h"
#include "world/level/level_surface_type.h"

enum class RefineryType : int;
enum class ResourceType : int;
class Construction;
class DynamicPortal;
class EnvironmentData;
class GroundTile;
class HomePlanet;
class InfoPopup;
class LevelCameraRig;
class LevelData;
class LevelElement;
class LevelPlanetData;
class LevelRegistry;
class Light;
class MilestoneTracker;
class NPCData;
class ObjectiveReachTrigger;
class Pathfinding;
class Pawn;
class Pickup;
class Planet;
class Player;
class Portal;
class Refinery;
class Resource;
class Shark;
class SkyboxData;
struct LayerMask;
struct LevelCaches;
template <class T>
class KdTree;
namespace Data::Pawns {
class PawnData;
}
namespace Pets {
class Pet;
}
namespace Qivra::World::LimitedRefineries {
class LimitedRefinery;
}
namespace UI::SimpleMap {
class SimpleMap;
}
namespace World::LevelMap {
class LevelMap;
class TravelWaypoint;
}  // namespace World::LevelMap

/// The root of a level scene. It initialises what is placed in it, drives it in order, moves the camera rig and answers
/// what stands where. The one being played is `LevelManager::CurrentLevel`.
class Level : public Component {
public:
    /// How the camera turns with the player.
    NESTED_ENUM(LevelCameraType, Correcting, Locked, Follow);

    using LimitedRefinery = Qivra::World::LimitedRefineries::LimitedRefinery;
    using TravelWaypoint = ::World::LevelMap::TravelWaypoint;

    /// How a world popup is shown. What is left out comes from the template, and that from the catalogue.
    struct PopupOptions {
        Template<InfoPopup> popupTemplate;
        std::optional<Quaternion> rotation;
        std::optional<Vector3> scale;
        Ref<Transform> parent;
        Action<> callback;  ///< When the popup has ended.
    };

    static constexpr float POOL_CLEANUP_COOLDOWN = 20;  ///< Seconds of game time.

    Level();
    ~Level() override;

    // Loading: the level manager runs these three in turn.
    virtual Routine Initialize(Shared<LevelData> levelData);
    virtual Routine LoadLevelAssets();
    virtual void Setup();
    bool Initialized() const { return _initialized; }
    /// Stops the passes.
    void Disable() { _initialized = false; }

    // What the level is.
    const std::string& Id() const;
    const Shared<LevelData>& GetData() const { return _data; }
    const Asset<LevelPlanetData>& GetLevelPlanetData() const { return _levelPlanetData; }
    Ref<Planet> GetPlanet() const { return planet; }
    /// Absent on every level but the home planet.
    Ref<HomePlanet> GetHomePlanet() const { return _homePlanet; }
    const Asset<SkyboxData>& Skybox() const { return skybox; }
    /// The still scenery that `Setup` joins into batches under the level.
    const std::vector<Ref<SceneObject>>& Batchables() const { return batchables; }
    const Asset<EnvironmentData>& GetEnvironmentData() const { return environmentData; }
    const Optional<float>& MidTierFogDistanceOverride() const { return midTierFogDistanceOverride; }
    const Optional<float>& LowTierFogDistanceOverride() const { return lowTierFogDistanceOverride; }
    Vector3 WindDirection() const { return windDirection; }
    const std::vector<Ref<MilestoneTracker>>& MilestoneTrackers() const { return milestoneTrackers; }
    Ref<Shark> GetShark() const { return shark; }
    float SharkActivationDelay() const { return sharkActivationDelay; }
    bool SharkEnabled() const { return sharkEnabled; }
    bool InstantShark() const { return instantShark; }

    // The surface. Each setter raises its game event.
    float LevelSurfaceRadius() const { return _levelSurfaceRadius; }
    float LevelSurfaceGravity() const { return _levelSurfaceGravity; }
    float LevelSurfaceClippingThreshold() const { return _levelSurfaceClippingThreshold; }
    LevelSurfaceType GetLevelSurfaceType() const { return _levelSurfaceType; }
    bool SphericalSurface() const { return _levelSurfaceType == LevelSurfaceType::Sphere; }
    void SetSurfaceRadius(float radius);
    void SetSurfaceGravity(float gravity);
    void SetSurfaceClippingThreshold(float clippingThreshold);
    void SetSurfaceType(LevelSurfaceType surfaceType);
    /// Away from the planet's centre, or the world's up on a flat level.
    Vector3 UpAt(Vector3 point) const;
    const std::vector<Ref<GroundTile>>& GroundTiles() const { return groundTiles; }
    Pathfinding& GetPathfinding() const;

    // Elements. Adding one twice, or removing one that is not there, does nothing.
    void AddLevelElement(Ref<LevelElement> levelElement);
    void RemoveLevelElement(Ref<LevelElement> levelElement);
    /// See `LevelElement::RestIn`.
    void RestElement(const LevelElement& element, ElementPass pass, double untilTravel);
    void WakeElement(const LevelElement& element, ElementPass pass);
    /// The registered elements, in execution order.
    std::vector<Ref<LevelElement>> LevelElements() const;
    const std::vector<Ref<LevelElement>>& PreloadedLevelElements() const { return preloadedLevelElements; }

    // The player, the pet and the other characters.
    Ref<Player> GetPlayer() const { return _player; }
    void SetPlayer(Ref<Player> player) { _player = player; }
    /// As of the last physics step.
    Vector3 PlayerPosition() const { return _playerPosition; }
    void SetPlayerPosition(Vector3 position);
    /// How far `PlayerPosition` has moved since the level began, along its path and jumps included. Something that
    /// stood d from the player stands at least d minus the travel since then from it.
    double PlayerTravel() const { return _playerTravel; }
    const Asset<Data::Pawns::PawnData>& CustomPlayerData() const { return customPlayerData; }
    bool IgnoreCustomPlayerSkin() const { return ignoreCustomPlayerSkin; }
    /// Uses up the spawn point that the level manager or a finished challenge asked for.
    Ref<Transform> GetPlayerSpawnPoint();
    int SpawnPointIndex() const { return _spawnPointIndex; }
    Ref<Transform> PlayerDeathSpawnTransform() const { return playerDeathSpawnTransform; }
    void ChangeDeathSpawnTransform(Ref<Transform> transform) { playerDeathSpawnTransform = transform; }
    bool ShouldSavePlayerPosition() const;
    void SavePlayerPosition();

    Ref<Pets::Pet> GetPet() const { return _pet; }
    void SetPet(Ref<Pets::Pet> pet) { _pet = pet; }
    void SpawnPet();
    void DeleteCurrentPet();
    void UpdatePet();

    void AddActivePawn(Ref<Pawn> pawn);
    void RemoveActivePawn(Ref<Pawn> pawn);
    /// The live list: copy it before calling code that may switch characters on or off.
    const std::vector<Ref<Pawn>>& ActivePawns() const { return _activePawns; }
    const KdTree<Pawn>& ActivePawnsTree() const;
    bool PawnsPaused() const { return _pawnsPaused; }
    void TogglePawnPause(bool enable) { _pawnsPaused = enable; }
    /// Creatures farther from the player than the root of this stand still.
    const Optional<float>& PawnToggleDistanceSqr() const { return pawnToggleDistanceSqr; }

    // The camera rig.
    void SetCameraMode(LevelCameraMode mode, bool updateState = true, bool force = false);
    LevelCameraMode CameraMode() const;
    void UpdateCamera(float deltaTime);
    Ref<Transform> CameraPivot() const;
    /// Its x and y are added to the up preset, by screens that frame an object.
    Vector3 CustomCameraOffset() const;
    void SetCustomCameraOffset(Vector3 offset);
    /// The pivot's rotation in the edit and transition modes.
    Quaternion CustomCameraOverride() const;
    void SetCustomCameraOverride(Quaternion rotation);

    // Maps.
    Ref<::World::LevelMap::LevelMap> Map() const { return _map; }
    Ref<::UI::SimpleMap::SimpleMap> GetSimpleMap() const { return _simpleMap; }
    void ToggleMap(bool toggle);

    // Queries. They answer nothing for what the level does not hold; "closest" passes over inactive objects.
    Ref<Resource> GetClosestResource(Vector3 worldPoint, ResourceType resourceType, bool onlyGatherable) const;
    RefineryType GetRefineryTypeWithProduct(ResourceType productResourceType) const;
    Ref<Refinery> GetClosestRefinery(Vector3 worldPoint, RefineryType refineryType) const;
    Ref<Refinery> GetRefineryByType(RefineryType refineryType) const;
    bool ContainsRefineryByType(RefineryType refineryType) const;
    Ref<SceneObject> GetChallengePortal(ResourceType resourceType) const;
    bool ContainsChallengePortal() const;
    Ref<SceneObject> GetDungeonWithSpecificResource(ResourceType resourceType) const;
    Ref<SceneObject> GetClosestPortal(Vector3 worldPoint) const;
    Ref<Portal> GetPortal(const std::string& targetKey) const;
    Ref<SceneObject> GetClosestPickable(Vector3 worldPoint, ResourceType resourceType) const;
    Ref<Pickup> GetPickup(int targetIndex) const;
    Ref<SceneObject> GetClosestEnemyResources(Vector3 worldPoint, ResourceType resourceType) const;
    Ref<SceneObject> GetClosestEnemy(Vector3 worldPoint, const Asset<NPCData>& npcDataToCompare) const;
    /// Inactive ones included.
    Ref<TravelWaypoint> GetClosestTravelWaypoint(Vector3 worldPoint) const;
    Ref<Construction> GetConstruction(int constructionIndex) const;
    Ref<ObjectiveReachTrigger> GetObjectiveReachTrigger(int triggerIndex) const;
    const OrderedMap<int, Ref<Construction>>& ConstructionsCache() const;
    const OrderedMap<RefineryType, std::vector<Ref<Refinery>>>& RefineryCache() const;
    const std::vector<Ref<LimitedRefinery>>& LimitedRefineryCache() const;
    const std::vector<Ref<TravelWaypoint>>& TravelWaypointCache() const;
    const std::vector<Ref<Portal>>& PortalCache() const;

    // Progress, from 0 to 1.
    float GetCurrentProgressPercentage() const;
    int GetTotalConstructionCountTowardsLevelProgress() const;
    int GetCompletedConstructionCountTowardsLevelProgress() const;
    void UnlockConstructionByIndex(int elementIndex);
    /// Completes the site's current stage.
    void CompleteConstructionByIndex(int elementIndex);

    /// Shows a short pooled text in the world: `SpawnWorldPopup("+3", position, {.rotation = rotation})`.
    void SpawnWorldPopup(const std::string& text, Vector3 position, const PopupOptions& options);
    void SpawnWorldPopup(const std::string& text, Vector3 position);

    // The portal to the hub that the player can call to his tile.
    void SpawnDynamicPortal();
    void DespawnDynamicPortal();
    void SaveDynamicPortalPosition();

    // For developers.
    void CompleteAllConstructions();
    void CompleteNextConstructions();
    void TryAutoBuildPortal();

    // Baking the walking graph, on a live level that was not initialised; `Pathfinding::StoredGraph` has the result.
    void GenerateNodes(LayerMask groundLayers);
    void GenerateNodeNeighbours();
    void ValidateNodes();

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

protected:
    void OnFrame() override;
    void OnDeactivated() override;
    void Teardown() override;

private:
    friend class LevelSetUp;

    void OnLateFrame() override;
    void OnPhysicsStep() override;

    Asset<LevelPlanetData> _levelPlanetData;
    std::vector<Ref<SceneObject>> batchables;
    Asset<SkyboxData> skybox;
    Asset<EnvironmentData> environmentData;
    Ref<Planet> planet;
    LevelSurfaceType levelSurface = LevelSurfaceType::Sphere;
    Vector3 windDirection{0, 0, 1};
    Ref<Shark> shark;
    float sharkActivationDelay = 4;  ///< Seconds of swimming.
    bool sharkEnabled = true;
    bool instantShark = false;
    Asset<Data::Pawns::PawnData> customPlayerData;
    bool ignoreCustomPlayerSkin = false;
    Ref<GroundTile> playerSpawnTile;
    Ref<Transform> playerDeathSpawnTransform;
    std::vector<Ref<Transform>> playerSpawnPoints;
    Ref<Transform> playerChallengeReturnSpawn;
    Optional<float> pawnToggleDistanceSqr{300};
    Ref<Transform> skylightTarget;
    Optional<Ref<Light>> skylightOverride;
    Optional<float> midTierFogDistanceOverride{1};
    Optional<float> lowTierFogDistanceOverride{1};
    std::vector<Ref<LevelElement>> preloadedLevelElements;
    std::vector<Ref<GroundTile>> groundTiles;
    std::vector<Ref<MilestoneTracker>> milestoneTrackers;
    Template<::World::LevelMap::LevelMap> levelMapTemplate;
    Template<::UI::SimpleMap::SimpleMap> simpleMapTemplate;
    SceneEvent<> onLevelSetup;

    std::unique_ptr<LevelRegistry> _registry;
    std::unique_ptr<LevelCaches> _caches;
    std::unique_ptr<LevelCameraRig> _cameraRig;
    std::unique_ptr<Pathfinding> _pathfinding;
    std::unique_ptr<DynamicPortal> _dynamicPortal;
    std::unique_ptr<KdTree<Pawn>> _activePawnsTree;
    std::vector<Ref<Pawn>> _activePawns;

    Shared<LevelData> _data;
    bool _initialized = false;
    bool _savePlayerPosition = false;
    bool _pawnsPaused = false;
    bool _petLoading = false;
    float _levelSurfaceRadius = 0;
    float _levelSurfaceGravity = 0;
    float _levelSurfaceClippingThreshold = 0;
    LevelSurfaceType _levelSurfaceType = LevelSurfaceType::Sphere;
    float _poolCleanupTime = 0;        ///< Game time.
    float _nextPlayerPosSaveTime = 0;  ///< Game time.
    int _spawnPointIndex = 0;
    Vector3 _playerPosition;
    double _playerTravel = 0;
    Ref<Transform> _skylightTransform;
    Ref<Player> _player;
    Ref<Pets::Pet> _pet;
    Ref<HomePlanet> _homePlanet;
    Ref<::World::LevelMap::LevelMap> _map;
    Ref<::UI::SimpleMap::SimpleMap> _simpleMap;
};
