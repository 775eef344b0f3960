/*
 * Brings a level from loaded data to a playable state in one routine, `Run`, whose steps build on
 * each other's results. The surface and the planet come first, then the player and the pet, then
 * the placed elements, which are registered and cached before they are initialised. Steps that
 * load something suspend the routine until a callback delivers, through `Await` or a flag on the
 * level. Once the elements report ready, the return point, the camera and the map follow, and only
 * then is the level marked initialised.
 */
#include "world/level/level_set_up.h"
#include "home/planet/home_planet.h"

#include "audio_input/music/music_data.h"
#include "audio_input/music/music_system.h"
#include "characters/config/pawn_data.h"
#include "characters/movement/pawn_movement.h"
#include "characters/player/player.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/json.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "persistence/records/game_save.h"
#include "persistence/records/level_save.h"
#include "persistence/records/pet_save.h"
#include "persistence/save_manager.h"
#include "progression/tile_pass/tile_pass_manager.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_data.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/publisher/remotes.h"
#include "travel/environment/environment_manager.h"
#include "travel/environment/skybox_data.h"
#include "travel/maps/level_map/level_map.h"
#include "travel/maps/simple_map/simple_map.h"
#include "world/construction/construction.h"
#include "world/level/level_caches.h"
#include "world/level/level_camera_rig.h"
#include "world/pathfinding/pathfinding.h"
#include "world/pickups/pickup.h"
#include "world/pickups/remote_pickups.h"
#include "world/planet/planet.h"
#include "world/tiles/ground_tile.h"

namespace {

constexpr float ELEMENT_POLL_INTERVAL = 0.1f;
// With a poll each 0.1 seconds, the warning comes after about 5 seconds.
constexpr int POLLS_BEFORE_WARNING = 50;
constexpr float RETURN_POINT_CLEARANCE = 1;
constexpr Vector3 RETURN_POINT_LIFT{0, 1.5f, 0};
constexpr Vector3 SIMPLE_MAP_POSITION{0, 1000, 0};

void Place(Player& player, Vector3 position, Quaternion rotation) {
    player.GetTransform()->SetPose(position, rotation);
    if (player.SkinSet()) player.SkinTransform()->SetPose(position, rotation);
}

/// The remote overrides of a level's piles, by element index. Of two for one pile, the first holds.
OrderedMap<int, ResourcePickupData> RemotePickupsOf(const std::string& levelId) {
    const std::string& text = Remotes::Config().remotePickups;
    if (text.empty()) return {};
    const Parsed<RemotePickups> remote = Json::Read<RemotePickups>(text);
    // A text that cannot be read counts as no overrides, so the level still starts, with its piles
    // as authored.
    if (!remote) {
        Log::Error("The remote pickups cannot be read: {}", remote.error);
        return {};
    }
    OrderedMap<int, ResourcePickupData> overrides;
    for (const ResourcePickupData& record : remote->pickups) {
        if (record.levelKey == levelId) overrides.emplace(record.pickupIndex, record);
    }
    return overrides;
}

}  // namespace

Routine LevelSetUp::Run() {
    _level.GetObject()->SetName(_level._data->Name());
    ApplySurface();
    _level.skybox->Apply();
    ChooseSkylight();
    _level._homePlanet = _level.planet.As<HomePlanet>();
    // `InitializeElements` skips the planet because it is initialised here, before the player is
    // spawned.
    _level.planet->Initialize(&_level);
    const PlanetType planetType = _level._levelPlanetData->type;
    if (planetType == PlanetType::Home || planetType == PlanetType::Hub) AssetManager::Assets().LoadPrestigeRewards();

    const Ref<Transform> spawn = _level.GetPlayerSpawnPoint();
    co_yield SpawnPlayer(spawn->Position(), spawn->Rotation());
    co_yield SpawnPet();
    _level.AddLevelElement(_level._player);

    // This fills the caches, which `CountOpenedTiles` reads, and hands the piles their remote
    // values before they are initialised.
    RegisterPlacedElements();
    CountOpenedTiles();
    InitializeElements();
    co_yield LoadMusic();

    _level.SetCameraMode(LevelCameraMode::Touch, true, true);
    _level._pathfinding->Initialize(&_level, false);
    _level._poolCleanupTime = Time::Now() + Level::POOL_CLEANUP_COOLDOWN;
    EventManager::Events.EditModeChanged.Add(&_level, &Level::TogglePawnPause);
    _level._savePlayerPosition = _level.ShouldSavePlayerPosition();
    co_yield WaitForElements();

    ReturnToDynamicPoint();
    AimCamera();
    CreateMap();
    // Must come before the progress is stored: `GetCurrentProgressPercentage` returns 0 while this
    // flag is down, and that 0 would go into the save.
    _level._initialized = true;
    SaveManager::I->CurrentLevel()->SetProgressPercentage(_level.GetCurrentProgressPercentage());
}

void LevelSetUp::ApplySurface() const {
    const LevelPlanetData& planetData = *_level._levelPlanetData;
    _level.SetSurfaceRadius(planetData.radius);
    _level.SetSurfaceGravity(planetData.gravity);
    _level.SetSurfaceClippingThreshold(planetData.groundClippingThresshold);
    _level.SetSurfaceType(_level.levelSurface);
}

void LevelSetUp::ChooseSkylight() const {
    const Ref<Light> usual = EnvironmentManager::I->Skylight();
    const bool overridden = _level.skylightOverride.Enabled();
    if (overridden) usual->SetActive(false);
    _level._skylightTransform = (overridden ? _level.skylightOverride.Value() : usual)->GetTransform();
}

// Turns a load with a callback into a step that can be waited for. `result` is written when the
// callback comes, so it must outlive the wait; the callers pass locals of routines that are
// suspended meanwhile. A callback that comes at once works too, as the flag is then already up.
template <class Result, class Load>
Routine LevelSetUp::Await(Result* result, Load load) {
    bool arrived = false;
    load(Action<Result>(this, [&](Result loaded) {
        *result = loaded;
        arrived = true;
    }));
    co_yield Wait::Until([&] { return arrived; });
}

// Prefers a player that the current level already has. Otherwise it loads the pawn data, unless
// the level brings its own, then the template, and creates the player from that.
Routine LevelSetUp::SpawnPlayer(Vector3 position, Quaternion rotation) {
    if (LevelManager::CurrentLevel && LevelManager::CurrentLevel->GetPlayer()) {
        co_return TakeOverPlayer(LevelManager::CurrentLevel->GetPlayer(), position, rotation);
    }

    Asset<Data::Pawns::PawnData> kind = _level.customPlayerData;
    if (!kind) co_yield Await(&kind, [](auto callback) { AssetManager::Assets().LoadPlayerPawnData(callback); });
    Template<Player> playerTemplate;
    if (kind) co_yield Await(&playerTemplate, [kind](auto callback) { kind->GetPawnTemplate<Player>(callback); });
    // A failure of either load ends here, since the template stays empty without its data. The
    // set-up goes on, so later steps such as `AimCamera` test for a missing player.
    if (!playerTemplate) co_return Log::Warning("{} has no player", _level.Name());

    _level._player = Instantiate(playerTemplate, position, rotation, _level.GetTransform());
    _level._player->SetData(kind);
    _level._player->Movement()->SetupOriginalRespawnPoint(_level.GetTransform(), position, rotation);
    _level.SetPlayerPosition(position);
}

void LevelSetUp::TakeOverPlayer(Ref<Player> player, Vector3 position, Quaternion rotation) const {
    _level._player = player;
    // The player may still refer to the level it comes from, and the set-up initialises the
    // elements only later.
    player->SetLevel(&_level);
    _level.AddActivePawn(player);
    player->Movement()->SetupOriginalRespawnPoint(_level.GetTransform(), position, rotation);
    Place(*player, position, rotation);
}

Routine LevelSetUp::SpawnPet() const {
    PetSave& pets = *SaveManager::I->GetPetSave();
    if (!pets.IsPetEquipped()) co_return;
    // A pet that is not unlocked appears only while its temporary use has a remaining time of at
    // least 1.
    if (!pets.IsPetUnlocked(pets.CurrentPetId()) && pets.GetTemporaryPetSave().GetRemainingTime() < 1) co_return;
    _level.SpawnPet();
    co_yield Wait::While([this] { return _level._petLoading; });
}

void LevelSetUp::RegisterPlacedElements() const {
    const auto remotePickups = RemotePickupsOf(_level._data->Id());
    for (const Ref<LevelElement>& element : _level.preloadedLevelElements) {
        _level.AddLevelElement(element);
        if (const Ref<Pickup> pile = element.As<Pickup>()) {
            // Set before the pile enters the caches, so that whatever they read from it includes
            // the override.
            if (const ResourcePickupData* record = remotePickups.Find(pile->ElementIndex())) pile->SetRemotes(*record);
        }
        _level._caches->Add(element);
    }
}

void LevelSetUp::CountOpenedTiles() const {
    LevelSave& save = *SaveManager::I->CurrentLevel();
    // A count of 0 is taken to mean that the tiles are still to be counted, which is how
    // `CompleteAllConstructions` asks for a fresh count. Home planets are left out.
    if (save.OpennedTiles() != 0 || _level._homePlanet) return;
    for (const auto& [index, site] : _level.ConstructionsCache()) {
        if (!site->GetComponent<GroundTile>()) continue;
        save.GetOpennedTiles(index, site->UnlockedInitially(), site->StageInitial(), site->StageCount());
    }
    if (Qivra::TilePass::TilePassManager::I) Qivra::TilePass::TilePassManager::I->UpdateAvailability();
}

// An element whose `Initialize` fails is taken out again, because `WaitForElements` would
// otherwise wait for it without end. The planet was initialised earlier in `Run`.
void LevelSetUp::InitializeElements() const {
    for (const Ref<LevelElement>& element : _level.LevelElements()) {
        if (!element || element == _level.planet) continue;
        // One that fails must not keep the level from starting.
        if (!Guarded(element->Name(), [&] { element->Initialize(&_level); })) _level.RemoveLevelElement(element);
    }
}

Routine LevelSetUp::LoadMusic() {
    const AssetReference reference = _level._levelPlanetData->musicDataReference;
    if (!reference) co_return;
    Asset<MusicData> music;
    co_yield Await(&music,
                   [reference](auto callback) { AssetManager::LoadAsset<MusicData>(reference, callback, true); });
    if (!music) co_return Log::Error("The music of {} could not be loaded", _level.Name());
    MusicSystem::I->SelectPlaylist(music);
}

Routine LevelSetUp::WaitForElements() const {
    for (int polls = 1;; ++polls) {
        co_yield Wait::Seconds(ELEMENT_POLL_INTERVAL);
        // Fetched anew at each poll, since elements may join or leave while others get ready.
        const std::vector<Ref<LevelElement>> elements = _level.LevelElements();
        const auto late = std::ranges::find_if(elements, [](const auto& element) { return !element->Initialized(); });
        if (late == elements.end()) co_return;
        // Equality makes this a single warning; the wait itself has no limit.
        if (polls == POLLS_BEFORE_WARNING) Log::Warning("The level still waits for {}", (*late)->GetObject()->Path());
    }
}

void LevelSetUp::ReturnToDynamicPoint() const {
    // The request is cleared whether or not it can be met, so it holds for one level start only.
    if (!std::exchange(LevelManager::ReturnToDynamicPoint, false) || !_level._player) return;
    const GameSave::ReturnPoint& point = SaveManager::I->Game()->ReturnPointValue();
    // With the centre 1.5 above the point on the Y axis and a radius of 1, the sphere reaches from
    // 0.5 to 2.5 above it, so things lower than 0.5 do not block the return. If something does,
    // the player stays at the spawn point.
    const auto occupants = Physics::OverlapSphere(point.position + RETURN_POINT_LIFT, RETURN_POINT_CLEARANCE,
                                                  AssetManager::Assets().layers.interactable);
    if (occupants.empty()) Place(*_level._player, point.position, point.rotation);
}

void LevelSetUp::AimCamera() const {
    if (!_level._player) return;
    _level._cameraRig->TakePlayerPresets();
    const RemoteGameConfig& remote = Remotes::Config();
    // Holds outside dungeons when the menu setting for dungeons is 1 and the general one is not:
    // with 1 and 0 the pivot is set up, with 1 and 1 it is left alone.
    if (_level._levelPlanetData->type != PlanetType::Dungeon && remote.mainMenuActiveInDungeon == 1 &&
        remote.mainMenuActive != 1) {
        _level.CameraPivot()->SetUp(_level._player->GetTransform()->Up());
    }
}

void LevelSetUp::CreateMap() const {
    const auto& remote = Remotes::Config();
    if (remote.simpleMapEnabled == 1) {
        // The simple map takes precedence even without a template, so the level map does not step
        // in for it.
        if (!_level.simpleMapTemplate) return;
        _level._simpleMap =
            Instantiate(_level.simpleMapTemplate, SIMPLE_MAP_POSITION, Quat::IDENTITY, _level.GetTransform());
        _level._simpleMap->Initialize(&_level);
    } else if (remote.levelMapEnabled == 1 && _level.levelMapTemplate) {
        _level._map = Instantiate(_level.levelMapTemplate, _level.GetTransform());
        _level._map->Initialize(&_level);
        _level._map->Toggle(false);
    }
}
