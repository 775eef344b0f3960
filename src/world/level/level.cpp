/*
 * Takes a level through set-up, then drives its elements in three passes: frame, late frame and
 * physics step. Initialize hands the work to LevelSetUp, Setup runs the elements' own set-up and
 * subscribes to events, and the passes return at once until `_initialized` is set. The physics
 * step records the player's position and the distance he has travelled, which the passes, the
 * shaders and the resting of elements share. Registry, caches, camera rig, pathfinding, portal and
 * pawn tree are helpers that the level owns, and many methods only pass calls on to them.
 */
#include "world/level/level.h"

#include <map>

#include "characters/config/pawn_data.h"
#include "characters/movement/pawn_movement.h"
#include "characters/pawn/pawn_state.h"
#include "characters/player/player.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/shader_values.h"
#include "engine/scene/scene_object.h"
#include "foundation/utilities/kd_tree.h"
#include "persistence/records/challenge_save.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "progression/prestige/prestige.h"
#include "shell/analytics/milestone_tracker.h"
#include "shell/config/resource_data.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_data.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/pools/pool_manager.h"
#include "travel/environment/environment_data.h"
#include "travel/environment/skybox_data.h"
#include "travel/maps/level_map/level_map.h"
#include "travel/maps/simple_map/simple_map.h"
#include "travel/rendering/static_batcher.h"
#include "travel/shark/shark.h"
#include "world/level/dynamic_portal.h"
#include "world/level/level_caches.h"
#include "world/level/level_camera_rig.h"
#include "world/level/level_registry.h"
#include "world/level/level_set_up.h"
#include "world/pathfinding/pathfinding.h"
#include "world/pickups/pickup_object.h"
#include "world/planet/planet.h"
#include "world/resources/resource.h"
#include "world/tiles/ground_tile.h"

REGISTER_COMPONENT(Level);

namespace {

constexpr float PLAYER_POSITION_SAVE_INTERVAL = 2;
/// Lets every easing of the camera rig finish within the frame of a teleport.
constexpr float TELEPORT_TIME_FACTOR = 9999;
constexpr int PICKUP_POOL_SIZE = 3;

// Brings the pool up to three objects: one that holds 1 grows by 2, and one that already has 3 or
// more is left alone. A null template is ignored.
void FillPickupPool(Template<PickupObject> item) {
    if (!item) return;
    const auto pool = PoolManager::Validate(item, PICKUP_POOL_SIZE, PICKUP_POOL_SIZE);
    if (pool->ObjectCount() < PICKUP_POOL_SIZE) pool->IncreasePoolSize(PICKUP_POOL_SIZE - pool->ObjectCount());
}

}  // namespace

// The helpers exist from construction on, because Describe already dereferences the pathfinding
// and the camera rig. Those that take the level get a reference to an object still under
// construction.
Level::Level()
    : _registry(std::make_unique<LevelRegistry>()),
      _caches(std::make_unique<LevelCaches>()),
      _cameraRig(std::make_unique<LevelCameraRig>(*this)),
      _pathfinding(std::make_unique<Pathfinding>()),
      _dynamicPortal(std::make_unique<DynamicPortal>(*this)),
      _activePawnsTree(std::make_unique<KdTree<Pawn>>()) {}

// Defined here, where the helper types are complete, as `std::unique_ptr` needs that to delete
// them.
Level::~Level() = default;

void Level::Describe(Fields& fields) {
    fields("levelPlanetData", _levelPlanetData);
    fields.Optional("batchables", batchables);
    fields("skybox", skybox);
    fields.Optional("environmentData", environmentData);
    fields("planet", planet);
    fields("levelSurface", levelSurface);
    fields("windDirection", windDirection);
    fields.Optional("shark", shark);
    fields.Optional("levelMapTemplate", levelMapTemplate);
    fields.Optional("simpleMapTemplate", simpleMapTemplate);
    fields("sharkActivationDelay", sharkActivationDelay);
    fields("sharkEnabled", sharkEnabled);
    fields("instantShark", instantShark);
    fields.Optional("customPlayerData", customPlayerData);
    fields("ignoreCustomPlayerSkin", ignoreCustomPlayerSkin);
    fields.Optional("playerSpawnTile", playerSpawnTile);
    fields.Optional("playerDeathSpawnTransform", playerDeathSpawnTransform);
    fields("playerSpawnPoints", playerSpawnPoints);
    fields.Optional("playerChallengeReturnSpawn", playerChallengeReturnSpawn);
    fields("pawnToggleDistanceSqr", pawnToggleDistanceSqr);
    fields("pathfinding", *_pathfinding);
    _cameraRig->Describe(fields);
    fields.Optional("skylightTarget", skylightTarget);
    fields("skylightOverride", skylightOverride);
    fields("midTierFogDistanceOverride", midTierFogDistanceOverride);
    fields("lowTierFogDistanceOverride", lowTierFogDistanceOverride);
    fields("preloadedLevelElements", preloadedLevelElements);
    fields("groundTiles", groundTiles);
    fields("milestoneTrackers", milestoneTrackers);
    fields("onLevelSetup", onLevelSetup);

    fields.Inspect("initialized", _initialized);
    fields.Inspect("pawnsPaused", _pawnsPaused);
    fields.Method("Disable", &Level::Disable);
    fields.Method("ChangeDeathSpawnTransform", &Level::ChangeDeathSpawnTransform);
    fields.Method("ToggleMap", &Level::ToggleMap);
    fields.Method("TryAutoBuildPortal", &Level::TryAutoBuildPortal);
    fields.Method("CompleteAllConstructions", &Level::CompleteAllConstructions);
    fields.Method("CompleteNextConstructions", &Level::CompleteNextConstructions);
}

// Checks the pathfinding against the number of ground tiles and looks for savable elements that
// share an index, which would mix up their saved state.
void Level::Validate(std::vector<std::string>& problems) {
    _pathfinding->Validate(static_cast<int>(groundTiles.size()), problems);

    std::map<int, std::string> owners;
    for (const Ref<LevelElement>& element : preloadedLevelElements) {
        const Ref<ISavableElement> saved = element.As<ISavableElement>();
        if (!saved) continue;
        // `emplace` leaves an existing entry alone and returns it. If A and B both have index 4,
        // B's insertion fails, `owner` still names A, and the problem reports both.
        const auto [owner, added] = owners.emplace(saved->ElementIndex(), element->Name());
        if (added) continue;
        problems.push_back(fmt::format("{} and {} share the index {}", owner->second, element->Name(), owner->first));
    }
}

Routine Level::Initialize(Shared<LevelData> levelData) {
    // Stored before the set-up runs, as other methods read the level's type from `_data`.
    _data = levelData;
    // Lives in this routine's frame, so it is still there while the yielded run is in progress.
    LevelSetUp setUp(*this);
    co_yield setUp.Run();
}

Routine Level::LoadLevelAssets() {
    co_yield planet->LoadPlanetAssets();
    for (const auto& [type, nodes] : _caches->levelResourceCache) {
        // One node stands for its whole type, so a pickup template is asked for once per type. A
        // cached list must not be empty, as `front()` needs an element.
        nodes.front()->GetResourceData()->GetPickupTemplate({this, &FillPickupPool});
    }
}

void Level::Setup() {
    _registry->setupElements.Run([](ISetup& element) { Guarded("An element's set-up", [&] { element.Setup(); }); });
    StaticBatcher::Combine(batchables, *GetObject());
    // Comes after the elements' set-up has run.
    LevelSetUp(*this).ReturnToDynamicPoint();

    auto& events = EventManager::Events;
    events.OnSpawnDynamicPortal.Add(this, &Level::SpawnDynamicPortal);
    // The level's own set-up event waits for LevelLoaded; it is not raised at the end of this
    // method.
    events.LevelLoaded.Add(this, [this] { onLevelSetup.Raise(); });
    events.OnSpecialBossFightStarted.Add(this, &Level::DespawnDynamicPortal);
    events.OnObjectiveCompleteConstruction.Add(this, &Level::CompleteConstructionByIndex);
    events.OnObjectiveUnlockConstruction.Add(this, &Level::UnlockConstructionByIndex);
}

void Level::OnDeactivated() {
    _dynamicPortal->StopAnimation();
}

void Level::Teardown() {
    for (const Ref<LevelElement>& element : preloadedLevelElements) {
        // Skips elements that are gone and those that were never initialised, which have nothing
        // to tear down.
        if (element && element->Initialized()) element->Teardown();
    }
}

// Runs the updates first, so that the skylight, the camera and the shaders' player position follow
// what the elements did in this frame.
void Level::OnFrame() {
    if (!_initialized) return;
    _registry->updateElements.Run([deltaTime = Time::Delta()](IUpdate& element) { element.OnUpdate(deltaTime, false); },
                                  _playerTravel);

    if (skylightTarget) _skylightTransform->SetPose(skylightTarget->Position(), skylightTarget->Rotation());
    const bool teleporting = _player && _player->State()->Teleporting();
    // A frame of 0.02 seconds counts as almost 200 during a teleport, so the camera arrives at
    // once instead of gliding across the level.
    UpdateCamera(Time::Delta() * (teleporting ? TELEPORT_TIME_FACTOR : 1));
    static const ShaderProperty PLAYER_POSITION("_PlayerPos");
    ShaderGlobals().SetVector(PLAYER_POSITION, _playerPosition);

    // After a save at second 10 the next one comes at 12 at the earliest, which keeps the game
    // from being saved every frame.
    if (_savePlayerPosition && Time::Now() >= _nextPlayerPosSaveTime) {
        SavePlayerPosition();
        _nextPlayerPosSaveTime = Time::Now() + PLAYER_POSITION_SAVE_INTERVAL;
    }
}

void Level::OnLateFrame() {
    if (!_initialized) return;
    _registry->lateStepElements.Run(
        [deltaTime = Time::Delta()](ILateStep& element) { element.OnLateStep(deltaTime, false); }, _playerTravel);

    // Pools are cleaned after the late steps, and no more often than the cooldown allows.
    if (Time::Now() > _poolCleanupTime) {
        _poolCleanupTime = Time::Now() + POOL_CLEANUP_COOLDOWN;
        PoolManager::CleanPools(false);
    }
}

void Level::OnPhysicsStep() {
    if (!_initialized) return;
    _registry->fixedStepElements.Run(
        [deltaTime = Time::FixedDelta()](IFixedStep& element) { element.OnFixedStep(deltaTime, false); },
        _playerTravel);

    // Read after the fixed steps, so that a move made by them is already included. The pawn tree
    // is brought up to date last for the same reason.
    if (_player) SetPlayerPosition(_player->GetTransform()->Position());
    _activePawnsTree->UpdatePositions();
}

// Adds up the path walked, not the distance from a start: going from (0, 0, 0) to (3, 0, 4) adds
// 5, and going back adds 5 more. The sum never shrinks, and jumps count too.
void Level::SetPlayerPosition(Vector3 position) {
    _playerTravel += Magnitude(position - _playerPosition);
    _playerPosition = position;
}

const std::string& Level::Id() const {
    return _levelPlanetData->Id();
}

// The value is stored before the event is raised, so a listener that reads it from the level gets
// the new one. The other surface setters keep the same order.
void Level::SetSurfaceRadius(float radius) {
    _levelSurfaceRadius = radius;
    EventManager::Events.OnSurfaceRadiusChanged.Raise(radius);
}

void Level::SetSurfaceGravity(float gravity) {
    _levelSurfaceGravity = gravity;
    EventManager::Events.OnSurfaceGravityChanged.Raise(gravity);
}

void Level::SetSurfaceClippingThreshold(float clippingThreshold) {
    _levelSurfaceClippingThreshold = clippingThreshold;
    EventManager::Events.OnSurfaceClippingThresholdChanged.Raise(clippingThreshold);
}

void Level::SetSurfaceType(LevelSurfaceType surfaceType) {
    _levelSurfaceType = surfaceType;
    EventManager::Events.OnSurfaceTypeChanged.Raise(surfaceType);
}

Vector3 Level::UpAt(Vector3 point) const {
    // On a sphere up points away from the planet's centre: with the centre at the origin, the
    // point (0, 0, 50) gives (0, 0, 1). Elsewhere it is the world's up.
    return SphericalSurface() ? Normalized(point - planet->GetTransform()->Position()) : Vec3::UP;
}

void Level::AddLevelElement(Ref<LevelElement> levelElement) {
    _registry->Add(levelElement);
}

void Level::RemoveLevelElement(Ref<LevelElement> levelElement) {
    _registry->Remove(levelElement);
}

// `untilTravel` is measured on the scale of `_playerTravel`, the running sum that each pass hands
// to the registry. It is a total to reach, not a distance from now.
void Level::RestElement(const LevelElement& element, ElementPass pass, double untilTravel) {
    _registry->Rest(element, pass, untilTravel);
}

void Level::WakeElement(const LevelElement& element, ElementPass pass) {
    _registry->Wake(element, pass);
}

std::vector<Ref<LevelElement>> Level::LevelElements() const {
    return _registry->levelElements.Members();
}

// Tries the places in order of priority: return from a challenge, a requested spawn point, the
// spawn tile, the hub's death spawn, and last the level's own transform. Asking has side effects,
// as the first two requests are used up, so a second call can give another answer.
Ref<Transform> Level::GetPlayerSpawnPoint() {
    if (playerChallengeReturnSpawn && !ChallengeSave::CurrentChallengeId().empty()) {
        // Resets the challenge data, so that the return counts for one spawn only.
        ChallengeSave::SetCurrentChallengeData({});
        return playerChallengeReturnSpawn;
    }
    if (LevelManager::SpawnPointIndex >= 0) {
        // Takes the request and leaves -1, which means none. If the list has no point with that
        // index, the search goes on below, but `_spawnPointIndex` keeps the number.
        _spawnPointIndex = std::exchange(LevelManager::SpawnPointIndex, -1);
        if (const auto point = CollectionExt::ElementAtOrDefault(playerSpawnPoints, _spawnPointIndex)) return point;
    }
    if (playerSpawnTile) return playerSpawnTile->PawnSpawnPoint();
    if (_levelPlanetData->type == PlanetType::Hub && playerDeathSpawnTransform) return playerDeathSpawnTransform;
    return GetTransform();
}

// Positions are kept only once the dynamic portal is unlocked, in manual or random levels whose
// planet is neither the hub nor the home.
bool Level::ShouldSavePlayerPosition() const {
    if (!Prestige::DynamicPortalUnlocked()) return false;
    const LevelType levelType = _data->Type();
    const PlanetType planetType = _levelPlanetData->type;
    return (levelType == LevelType::Manual || levelType == LevelType::Random) && planetType != PlanetType::Hub &&
           planetType != PlanetType::Home;
}

void Level::SavePlayerPosition() {
    // Without ground under the player the last saved place stays, so he does not return to a point
    // in mid-air.
    if (!_player || !_player->Movement()->GroundTileFound()) return;
    const Rigidbody& body = *_player->GetRigidbody();
    GameSave& game = *SaveManager::I->Game();
    // The same record that DynamicPortal::SavePosition writes, so whichever saves last decides
    // where the player returns.
    game.ReturnPointValue() = {true, Id(), body.Position(), body.Rotation()};
    game.Save(true);
}

void Level::AddActivePawn(Ref<Pawn> pawn) {
    // The tree changes only when the list does, so a pawn added twice is in both just once.
    if (CollectionExt::AddIfNotContains(_activePawns, pawn)) _activePawnsTree->Add(pawn);
}

void Level::RemoveActivePawn(Ref<Pawn> pawn) {
    // A pawn that is not in the list leaves the tree untouched as well.
    if (CollectionExt::Remove(_activePawns, pawn)) _activePawnsTree->Remove(pawn);
}

const KdTree<Pawn>& Level::ActivePawnsTree() const {
    return *_activePawnsTree;
}

void Level::SetCameraMode(LevelCameraMode mode, bool updateState, bool force) {
    _cameraRig->SetMode(mode, updateState, force);
}

LevelCameraMode Level::CameraMode() const {
    return _cameraRig->Mode();
}

// Takes the time step from the caller, which lets OnFrame stretch it during a teleport.
void Level::UpdateCamera(float deltaTime) {
    _cameraRig->Update(deltaTime);
}

Ref<Transform> Level::CameraPivot() const {
    return _cameraRig->Pivot();
}

Vector3 Level::CustomCameraOffset() const {
    return _cameraRig->customCameraOffset;
}

void Level::SetCustomCameraOffset(Vector3 offset) {
    _cameraRig->customCameraOffset = offset;
}

Quaternion Level::CustomCameraOverride() const {
    return _cameraRig->customCameraOverride;
}

void Level::SetCustomCameraOverride(Quaternion rotation) {
    _cameraRig->customCameraOverride = rotation;
}

Pathfinding& Level::GetPathfinding() const {
    return *_pathfinding;
}

// The tiles store their poses before the pathfinding is initialised for this level and builds its
// nodes on the surface.
void Level::GenerateNodes(LayerMask groundLayers) {
    for (const Ref<GroundTile>& tile : groundTiles) tile->StorePathfindingPose();
    _pathfinding->Initialize(this, true);
    _pathfinding->GenerateNodes(levelSurface, groundLayers);
}

// Belongs after GenerateNodes, as neighbours can only be linked between nodes that exist.
void Level::GenerateNodeNeighbours() {
    _pathfinding->GenerateNodeNeighbours();
}

void Level::ValidateNodes() {
    _pathfinding->ValidateNodes();
}
