/*
 * Moves the player between the planet and its rooms behind a full-screen transition. EnterHub and
 * ExitHub look the room up by key and pass ShowHub or ShowPlanet to StartHubTransition, which
 * calls it once the screen is covered. The swap exchanges the visible scene, the sky and the
 * surface settings, then places the player and settles the camera. FinishHubTransition gives
 * physics and controls back after the screen has uncovered.
 */
#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "audio_input/controls/controls_manager.h"
#include "characters/movement/pawn_movement.h"
#include "characters/player/player.h"
#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "home/level/home_hub.h"
#include "home/level/home_hub_data.h"
#include "home/level/home_level.h"
#include "shell/levels/level_planet_data.h"
#include "travel/environment/skybox_data.h"
#include "ui/core/game_ui.h"
#include "ui/screens/hud/gameplay_screen.h"
#include "world/planet/planet.h"

void HomeLevel::HomeHubInfo::Describe(Fields& fields) {
    fields("hub", hub);
    fields.Optional("exitPoint", exitPoint);
}

void HomeLevel::InitializeHubs() {
    for (std::size_t index = 0; index < hubs.size(); ++index) hubs[index].hub->Initialize(static_cast<int>(index));
}

std::optional<HomeLevel::HomeHubInfo> HomeLevel::GetHomeHubInfo(const std::string& key) const {
    // A room without data has reported itself when it was initialised; it is passed over here.
    for (const HomeHubInfo& info : hubs) {
        if (info.hub && info.hub->Data() && info.hub->Data()->Key() == key) return info;
    }
    return std::nullopt;
}

void HomeLevel::EnterHub(std::string key) {
    // An empty key is refused before the lookup, so a room whose own key was left empty cannot be
    // entered by accident.
    const std::optional<HomeHubInfo> info = key.empty() ? std::nullopt : GetHomeHubInfo(key);
    if (!info) return Log::Info("Entry failed, invalid hub key: {}", key);
    // The room is captured by value, because the callback is called after this method's local copy
    // may have gone.
    StartHubTransition({this, [this, info = *info] { ShowHub(info); }});
}

void HomeLevel::ExitHub(std::string key) {
    const std::optional<HomeHubInfo> info = key.empty() ? std::nullopt : GetHomeHubInfo(key);
    if (!info) return Log::Info("Exit failed, invalid hub key: {}", key);
    StartHubTransition({this, [this, info = *info] { ShowPlanet(info); }});
}

void HomeLevel::StartHubTransition(Action<> whileCovered) {
    // Raised before anything else, as HomeHubEntrance::Travel tests this flag to refuse a second
    // tap.
    _traveling = true;
    ControlsManager::I->Toggle(false);
    GameUI::I->ShowTransition(true, {this, [this, whileCovered] {
                                         whileCovered();
                                         GameUI::I->HideTransition(true, {this, &HomeLevel::FinishHubTransition});
                                     }});
}

void HomeLevel::FinishHubTransition() {
    // Undoes the switch-off in PlacePlayer, so physics stays off for the player until the new
    // surroundings are in view.
    if (const Ref<Player> player = GetPlayer()) player->TogglePhysics(true, false);
    ControlsManager::I->Toggle(true);
    _traveling = false;
}

void HomeLevel::ShowHub(const HomeHubInfo& info) {
    const HomeHubData& data = *info.hub->Data();
    _currentHub = info.hub;
    GetPlanet()->GetObject()->SetActive(false);
    info.hub->GetObject()->SetActive(true);

    // ShowPlanet has to set back every value overridden from here on; a new room setting needs its
    // counterpart there.
    data.skybox->Apply();
    SetSurfaceRadius(data.surfaceRadius);
    SetSurfaceGravity(data.surfaceGravity);
    SetSurfaceClippingThreshold(data.surfaceClippingThreshold);
    SetSurfaceType(LevelSurfaceType::Flat);

    // The surface must already be the room's, since PlacePlayer looks for the ground at the new
    // place.
    PlacePlayer(info.hub->PlayerSpawnPoint());
    SettleCamera(false);
}

void HomeLevel::ShowPlanet(const HomeHubInfo& info) {
    _currentHub = nullptr;
    info.hub->GetObject()->SetActive(false);
    GetPlanet()->GetObject()->SetActive(true);

    Skybox()->Apply();
    const LevelPlanetData& planetData = *GetLevelPlanetData();
    // The planet's own values replace those of the room, and the surface turns from flat to a
    // sphere again.
    SetSurfaceRadius(planetData.radius);
    SetSurfaceGravity(planetData.gravity);
    SetSurfaceClippingThreshold(planetData.groundClippingThresshold);
    SetSurfaceType(LevelSurfaceType::Sphere);

    PlacePlayer(info.exitPoint ? info.exitPoint : GetPlayerSpawnPoint());
    SettleCamera(true);
}

void HomeLevel::PlacePlayer(Ref<Transform> point) {
    const Ref<Player> player = GetPlayer();
    // Physics goes off before the move, so that it does not act on the player while he is being
    // relocated.
    player->TogglePhysics(false, false);
    player->MoveTo(point);
    // The camera takes its view from the ground under him, which has just changed.
    player->Movement()->FindGround();
}

void HomeLevel::SettleCamera(bool homePanel) {
    // Called after PlacePlayer, so the update works from the new position; the cut then happens
    // while the screen is still covered.
    UpdateCamera(1);
    CameraManager::I->WorldCamera()->CutToVirtualCamera();
    if (const Ref<GameplayScreen> screen = GameUI::I->GetGameplayScreen()) screen->ToggleHomePanel(homePanel, false);
}
