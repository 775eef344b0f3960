/*
 * Sets up and runs the player's home planet: it counts the saved tiles against the allowance,
 * switches edit modes, tracks the selected tile and replays decoration changes. Initialize fills
 * the index lookup first, because the count of saved records goes through it, and subscribes to
 * events once the expected spawn numbers are known. SetEditMode moves camera, controls, editor
 * screen, X-ray and tiles together from one stored mode. Prestige and reward events lead to
 * routines that collect the decorated tiles in one swept order and update them one after another
 * with waits in between.
 */
#include "home/planet/home_planet.h"

#include <algorithm>
#include <cmath>

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "audio_input/controls/controls_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "home/editor/home_editor_screen.h"
#include "home/items/home_decoration_data.h"
#include "home/tiles/home_ground_tile.h"
#include "home/tutorial/tutorial_trigger.h"
#include "online/notifications/notification_manager.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/records/level_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/save_manager.h"
#include "persistence/stored_values.h"
#include "purchases/store/shop_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/pools/effect_manager.h"
#include "travel/xray/xray_manager.h"
#include "ui/core/game_ui.h"
#include "ui/orientation/screen_extension.h"
#include "world/level/level.h"
#include "world/level/level_camera_mode.h"

REGISTER_COMPONENT(HomePlanet, Planet);

namespace {

// Seconds between two tiles of a prestige refresh, so 25 decorated tiles take about one second.
constexpr float DECORATION_REFRESH_STEP = 0.04f;
constexpr float INITIAL_CONTENT_WAIT = 5;  ///< Unscaled seconds.
constexpr float CLAIM_START_DELAY = 2;
constexpr float CLAIM_LOOK_DELAY = 1;
constexpr float CLAIM_SHOW_DELAY = 2;

bool Landscape() {
    return ScreenExtension::Orientation() == Screen::Orientation::LandscapeLeft;
}

// Multiplies the override already in place, so calls build on one another: factor 2 on the way
// into building and 0.5 on the way out take a value of 30 to 60 and back to 30. Without a world
// camera nothing happens.
void ScaleFieldOfView(float factor) {
    if (!CameraManager::I || !CameraManager::I->WorldCamera()) return;
    GameCamera& camera = *CameraManager::I->WorldCamera();
    camera.SetOverrideFOV(Optional(camera.OverrideFOV().Value() * factor));
}

}  // namespace

void HomePlanet::Describe(Fields& fields) {
    Planet::Describe(fields);
    fields("tileOutlineColorSelected", tileOutlineColorSelected);
    fields("tileOutlineColorDeselected", tileOutlineColorDeselected);
    fields("homeGroundTiles", homeGroundTiles);
    fields("claimBuildingEffects", claimBuildingEffects);
    fields.Optional("tutorialTileFirst", tutorialTileFirst);
    fields.Optional("tutorialTileSecond", tutorialTileSecond);
    fields.Optional("tutorialTileFlag", tutorialTileFlag);
    fields.Optional("tutorialTileResource", tutorialTileResource);
    fields.Optional("tutorialTileResourceSecond", tutorialTileResourceSecond);
    fields.Optional("tutorialTileSlave", tutorialTileSlave);
    fields("flagTutorialTrigger", flagTutorialTrigger);
    fields("resourceTutorialTrigger", resourceTutorialTrigger);
    fields("tutorialArrowAddress", tutorialArrowAddress);
    fields.Inspect("tileCountMax", _tileCountMax);
    fields.Inspect("tileCountBuilt", _tileCountBuilt);
    fields.Inspect("editMode", _editMode);
    fields.Method("EnterBuildMode", &HomePlanet::EnterBuildMode);
}

void HomePlanet::Initialize(Ref<Level> level, Action<> onInitialized) {
    Planet::Initialize(level, onInitialized);
    for (const Ref<HomeGroundTile>& tile : homeGroundTiles) {
        // Keyed by element index, the number that the saved tile records carry. If two tiles
        // shared an index, the later one in the list would replace the earlier here.
        if (tile) _homeGroundTileCache[tile->ElementIndex()] = tile;
    }
    const int stage = SaveManager::I->Home()->TutorialStage();
    if (stage <= HomeSave::TUTORIAL_STAGE_RESOURCES) {
        SaveManager::I->Home()->Activate();
        // Comes before the counts below, so that they read the save as the reset leaves it.
        ResetTutorialStage(stage);
        LoadTutorialArrow();
    }
    ReportUnknownBoughtOffers();
    CountSavedTiles();
    RefreshMaxTileCount();
    // Subscribed after CountSavedTiles, so a spawn event that arrives here finds the numbers to
    // wait for already set.
    EventManager::Events.OnPrestigeLevelChanged.Add(this, &HomePlanet::OnPrestigeLevelChanged);
    EventManager::Events.OnBuildingRewardClaimed.Add(this, &HomePlanet::OnBuildingRewardClaimed);
    EventManager::Events.OnResourceInitialized.Add(this, &HomePlanet::OnResourceInitialized);
    EventManager::Events.OnSlaveInitialized.Add(this, &HomePlanet::OnSlaveInitialized);
    if (Notifications::NotificationManager::I) {
        Notifications::NotificationManager::I->Schedule(
            Notifications::NotificationBuilder::CreateHomePlanetResourcesNotification());
    }
}

void HomePlanet::ReportUnknownBoughtOffers() {
    if (!AssetManager::HasIAPShop()) return;
    const ShopData& shop = AssetManager::IAPShop();
    for (const HomePlanetOfferType type : SaveManager::I->Game()->HomePlanetOffersBought()) {
        if (!shop.GetHomePlanetOfferByType(type)) {
            Log::Warning("The saved bought home offers name the type {}, which no home offer has; it is ignored",
                         static_cast<int>(type));
        }
    }
}

void HomePlanet::CountSavedTiles() {
    // Starting from zero lets the count be repeated without adding to an earlier result.
    _tileCountBuilt = 0;
    _initialResourcesRequired = _initialSlavesRequired = 0;
    for (const Shared<LevelSave::CustomTileSaveData>& record : SaveManager::I->CurrentLevel()->CustomTiles()) {
        const Ref<HomeGroundTile> tile = GetHomeGroundTile(record->levelElementIndex);
        if (!tile) {
            Log::Warning("A saved home tile names the element index {}, which no tile of the planet has",
                         record->levelElementIndex);
            continue;
        }
        // Stands ahead of the construction check, so a built tile uses up a place in the allowance
        // even while its content is still under construction.
        if (record->state == static_cast<int>(HomeGroundTile::StateType::Built) && !tile->StartingTile())
            ++_tileCountBuilt;
        // Content under construction does not spawn while loading, so the offline simulation does not wait for it.
        if (record->underConstructionEndTime != 0) continue;
        if (!record->resourceKey.empty()) ++_initialResourcesRequired;
        if (!record->slaveKey.empty()) ++_initialSlavesRequired;
    }
}

Routine HomePlanet::LoadPlanetAssets() {
    // Shared with the callbacks, so the counter stays alive for as long as one of them can still
    // add to it.
    auto arrived = MakeShared<int>(0);
    for (const Ref<HomeGroundTile>& tile : homeGroundTiles) {
        // The callback ignores its flag: a load counts as arrived whichever value it reports, and
        // the wait below depends on the number of answers alone.
        tile->LoadGroundTileMesh({this, [arrived](bool) { ++*arrived; }});
    }
    const int wanted = static_cast<int>(homeGroundTiles.size());
    co_yield Wait::Until([arrived, wanted] { return *arrived >= wanted; });
}

Routine HomePlanet::WaitForInitialContent() {
    // The condition is tested before the first wait, so a planet whose content is already there
    // loses no frame. Unscaled time keeps the limit running even when game time is slowed or
    // stopped.
    for (float waited = 0; !InitialContentSpawned() && waited < INITIAL_CONTENT_WAIT; waited += Time::UnscaledDelta()) {
        co_yield Wait::NextFrame();
    }
}

bool HomePlanet::InitialContentSpawned() const {
    // At least as many, not exactly as many: the counters rise with each initialization event,
    // including those of content added after loading, and may pass the required numbers.
    return _resourcesInitialized >= _initialResourcesRequired && _slavesInitialized >= _initialSlavesRequired;
}

void HomePlanet::OnActivated() {
    Planet::OnActivated();
    // Makes up for a prestige change that came while the object was inactive. The handler tests
    // the active state again and clears the flag itself.
    if (_prestigeLevelUpdateQueued) OnPrestigeLevelChanged();
}

void HomePlanet::Teardown() {
    EventManager::Events.OnPrestigeLevelChanged.Remove(this, &HomePlanet::OnPrestigeLevelChanged);
    EventManager::Events.OnBuildingRewardClaimed.Remove(this, &HomePlanet::OnBuildingRewardClaimed);
    Planet::Teardown();
}

bool HomePlanet::Editing() {
    const Ref<Level>& level = LevelManager::CurrentLevel;
    const Ref<HomePlanet> planet = level ? level->GetHomePlanet() : nullptr;
    return planet && planet->EditMode() != EditModeType::None;
}

// Tile counts

void HomePlanet::RefreshMaxTileCount() {
    const HomeSave& home = *SaveManager::I->Home();
    // The counts come out of a file and may each be as large as an int holds.
    _tileCountMax =
        Saturate(std::int64_t{home.PrestigeTiles()} + home.AdditionalTiles() + home.OfferTiles() + DEFAULT_TILE_COUNT);
}

void HomePlanet::AddTilesBuilt(int amount) {
    // A negative amount takes tiles away, and the result stops at zero: 1 built with -2 gives 0.
    _tileCountBuilt = std::max(0, _tileCountBuilt + amount);
}

Ref<HomeGroundTile> HomePlanet::GetHomeGroundTile(int elementIndex) const {
    // Uses find rather than the index operator, which would insert a null tile for an unknown
    // index and cannot be called on a const map.
    const auto found = _homeGroundTileCache.find(elementIndex);
    return found == _homeGroundTileCache.end() ? nullptr : found->second;
}

std::vector<Ref<HomeGroundTile>> HomePlanet::GetHomeGroundTiles(
    const std::function<bool(const HomeGroundTile&)>& match) const {
    std::vector<Ref<HomeGroundTile>> tiles;
    for (const Ref<HomeGroundTile>& tile : homeGroundTiles) {
        if (tile && match(*tile)) tiles.push_back(tile);
    }
    return tiles;
}

// Edit mode

void HomePlanet::EnterBuildMode() {
    SetEditMode(EditModeType::Build);
}

// Switches between None, Build and Destroy. The editor screen is opened on the way out of None and
// merely told of the new mode after that; the switch then handles what depends on the mode
// entered, and the tiles and the event come last.
void HomePlanet::SetEditMode(EditModeType mode) {
    // Repeating the current mode must change nothing, or the field of view would be scaled a
    // second time.
    if (mode == _editMode) return;
    // Stored before the screens and tiles are told, so that Editing() and EditMode() already give
    // the new mode when they ask.
    const EditModeType previous = std::exchange(_editMode, mode);
    DeselectGroundTile();
    const Ref<GameUI> ui = GameUI::I;
    if (previous != EditModeType::None) {
        if (ui) {
            if (const Ref<HomeEditorScreen> editor = ui->FindScreen<HomeEditorScreen>(GameScreenType::HomeEditor))
                editor->SetEditMode(mode, false);
        }
    } else {
        GetLevel()->SetCameraMode(LevelCameraMode::Edit, true, false);
        if (ui) {
            ui->OpenScreen(GameScreenType::HomeEditor, {},
                           {this,
                            [] {
                                if (ControlsManager::I) ControlsManager::I->SetControlType(ControlsType::HomeEdit);
                            }},
                           {this, [mode] {
                                // The mode is captured by value because the parameter is gone if
                                // the callback runs after this function has returned.
                                const Ref<HomeEditorScreen> editor =
                                    GameUI::I->FindScreen<HomeEditorScreen>(GameScreenType::HomeEditor);
                                if (editor) editor->SetEditMode(mode, false);
                            }});
        }
    }
    switch (mode) {
        case EditModeType::None:
            if (Landscape()) ScaleFieldOfView(0.5f);
            GetLevel()->SetCameraMode(LevelCameraMode::Touch, true, false);
            if (ControlsManager::I) ControlsManager::I->SetControlType(ControlsType::Touch);
            if (ui) ui->OpenScreen(GameScreenType::Gameplay);
            if (XRayManager::I) XRayManager::I->Toggle(true);
            break;
        case EditModeType::Destroy:
            if (XRayManager::I) XRayManager::I->Toggle(false);
            break;
        case EditModeType::Build:
            if (XRayManager::I) XRayManager::I->Toggle(false);
            // Coming back from Destroy, the view is still widened from the first entry into Build.
            // Build, Destroy, Build and None thus take an override of 30 through 60, 60, 60 and
            // back to 30.
            if (previous != EditModeType::Destroy && Landscape()) ScaleFieldOfView(2);
            break;
    }
    // Told after camera, controls and X-ray have been switched, with both modes, so that a tile
    // can tell entering the editor from a change within it.
    for (const Ref<HomeGroundTile>& tile : homeGroundTiles) {
        if (tile) tile->EditModeChanged(mode, previous);
    }
    // Listeners learn just whether editing is on; a change from Build to Destroy raises true once
    // more.
    EventManager::Events.EditModeChanged.Raise(mode != EditModeType::None);
}

// Selection

void HomePlanet::SelectGroundTile(Ref<HomeGroundTile> tile) {
    // A second request for the selected tile leaves it selected and does not toggle it.
    if (_selectedGroundTile && _selectedGroundTile == tile) return;
    if (_selectedGroundTile) _selectedGroundTile->Deselect();
    // The old tile is already deselected here. A null tile, or one whose Select refuses, therefore
    // leaves the planet with no selection.
    _selectedGroundTile = tile && tile->Select() ? tile : nullptr;
}

void HomePlanet::DeselectGroundTile() {
    if (!_selectedGroundTile) return;
    _selectedGroundTile->Deselect();
    _selectedGroundTile = nullptr;
}

void HomePlanet::IsolateTileSelection(int elementIndex, bool updateOutline) {
    for (const Ref<HomeGroundTile>& tile : homeGroundTiles) {
        // The two overrides are set as opposites, so an earlier isolation of another tile is fully
        // overwritten. An index that matches no tile disables selection on the whole list.
        const bool chosen = tile->ElementIndex() == elementIndex;
        tile->SetSelectionEnabledOverride(chosen);
        tile->SetSelectionDisabledOverride(!chosen);
        if (updateOutline) tile->UpdateOutline(false);
    }
}

void HomePlanet::OpenTileSelection() {
    for (const Ref<HomeGroundTile>& tile : homeGroundTiles) {
        // With both overrides off, neither forces the outcome and the isolation is lifted.
        tile->SetSelectionEnabledOverride(false);
        tile->SetSelectionDisabledOverride(false);
        tile->UpdateOutline(false);
    }
}

// Decorations that follow the prestige level

std::vector<Ref<HomeGroundTile>> HomePlanet::DecoratedTilesInSweep(const Asset<HomeDecorationData>& only) const {
    const Ref<Transform> spawn = GetLevel()->GetPlayerSpawnPoint();
    const Vector3 origin = spawn ? spawn->Position() : Vector3{};
    const Vector3 forward = spawn ? spawn->Forward() : Vec3::FORWARD;
    std::vector<std::pair<float, Ref<HomeGroundTile>>> keyed;
    for (const Ref<HomeGroundTile>& tile : homeGroundTiles) {
        // A null filter lets through every tile that holds a decoration; otherwise the tile must
        // currently carry the given one.
        if (!tile->DecorationAdded() || (only && !tile->CurrentDecorations().contains(only))) continue;
        // The sort key is the signed angle from the spawn point's forward direction to the tile's
        // content, worked out once per tile before sorting.
        keyed.emplace_back(SignedAngle(forward, tile->Content()->Position() - origin, origin), tile);
    }
    // Largest angle first: keys of 30, -90 and 120 come out as 120, 30, -90. Tiles with equal
    // angles keep their order in the list.
    std::ranges::stable_sort(keyed, [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Ref<HomeGroundTile>> tiles;
    for (const auto& [key, tile] : keyed) tiles.push_back(tile);
    return tiles;
}

void HomePlanet::OnPrestigeLevelChanged() {
    if (!GetObject()->ActiveInHierarchy()) {
        // A flag and not a counter: several changes while inactive end in one refresh, which reads
        // the level valid at that time.
        _prestigeLevelUpdateQueued = true;
        return;
    }
    _prestigeLevelUpdateQueued = false;
    StartRoutine(RefreshDecorations());
}

Routine HomePlanet::RefreshDecorations() {
    const std::vector<Ref<HomeGroundTile>> tiles = DecoratedTilesInSweep(nullptr);
    const int level = SaveManager::I->Prestige()->PrestigeLevel();
    for (const Ref<HomeGroundTile>& tile : tiles) {
        // Tested at each step because the list was collected before the waits, and a tile may have
        // gone since.
        if (tile) tile->UpdateDecorations(level, false);
        co_yield Wait::Seconds(DECORATION_REFRESH_STEP);
    }
}

void HomePlanet::OnBuildingRewardClaimed(Asset<HomeDecorationData> decorationData) {
    StartRoutine(ClaimBuildingSequence(decorationData));
}

// Shows the claimed reward on the tiles that carry the decoration, one by one, with player control
// switched off. Two tiles take 2 + 2 × (1 + 2) = 8 seconds. A null decoration gives an empty list,
// so just the opening delay and the camera change remain. A new early exit would have to restore
// both camera mode and controls, as the last lines do.
Routine HomePlanet::ClaimBuildingSequence(Asset<HomeDecorationData> decorationData) {
    if (ControlsManager::I) ControlsManager::I->Toggle(false);
    const std::vector<Ref<HomeGroundTile>> tiles =
        decorationData ? DecoratedTilesInSweep(decorationData) : std::vector<Ref<HomeGroundTile>>{};
    co_yield Wait::Seconds(CLAIM_START_DELAY);
    const int level = SaveManager::I->Prestige()->PrestigeLevel();
    const LevelCameraMode remembered = GetLevel()->CameraMode();
    GetLevel()->SetCameraMode(LevelCameraMode::Transition, false, false);
    for (const Ref<HomeGroundTile>& tile : tiles) {
        if (!tile) continue;
        tile->SetSelectionCameraOverride();
        co_yield Wait::Seconds(CLAIM_LOOK_DELAY);
        if (claimBuildingEffects.Enabled() && tile->Content()) {
            EffectManager::Spawn(claimBuildingEffects.Value(),
                                 {tile->Content()->Position(), tile->Content()->Rotation()}, true);
        }
        // Comes after the look delay and the effect, so the camera has had time to turn before the
        // decoration changes.
        tile->UpdateDecorations(level, false);
        co_yield Wait::Seconds(CLAIM_SHOW_DELAY);
    }
    // If something else set a camera mode during the sequence, that mode is kept. The remembered
    // one returns only while the mode is still Transition: Touch before and Transition now gives
    // Touch, but Edit now stays Edit.
    const LevelCameraMode now = GetLevel()->CameraMode();
    GetLevel()->SetCameraMode(now == LevelCameraMode::Transition ? remembered : now, false, true);
    if (ControlsManager::I) ControlsManager::I->Toggle(true);
}
