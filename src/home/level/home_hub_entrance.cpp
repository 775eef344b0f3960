/*
 * Takes the player through a room's door: stepping into the doorway shows the label's button, and
 * pressing it starts the room transition. Control goes from door to label and back:
 * OnInteractionEnter toggles the button, TravelButton calls Travel, and Travel hands the room's
 * key to the home level. Door and label refer to each other, a tie made in
 * HomeHubEntrance::Initialize.
 */
#include "home/level/home_hub_entrance.h"

#include "audio_input/camera/camera_manager.h"
#include "characters/pawn/pawn.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "home/level/home_hub_data.h"
#include "home/level/home_level.h"
#include "home/planet/home_planet.h"
#include "travel/world_labels.h"

REGISTER_COMPONENT(HomeHubEntranceUI, WorldUI);
REGISTER_COMPONENT(HomeHubEntrance, LevelElement);

namespace {

// A null pawn counts as not the player's, so the interaction handlers need no check of their own.
bool PlayerGang(const Ref<Pawn>& pawn) {
    return pawn && pawn->GetGang() == Data::Pawns::Gang::Player;
}

}  // namespace

// The label

void HomeHubEntranceUI::Describe(Fields& fields) {
    WorldUI::Describe(fields);
    fields("travelButtonAnimator", travelButtonAnimator);
    fields.Method("TravelButton", &HomeHubEntranceUI::TravelButton);
}

void HomeHubEntranceUI::Initialize(Ref<HomeHubEntrance> hubEntrance) {
    _hubEntrance = hubEntrance;
    WorldLabels::UseWorldCamera(*canvas);
    WorldUI::Initialize(hubEntrance->GetLevel());
}

void HomeHubEntranceUI::ToggleButtons(bool enable) {
    WorldLabels::AnimateVisibility(*travelButtonAnimator, enable);
}

void HomeHubEntranceUI::TravelButton() {
    // The editor's camera looks at the planet, so a door keeps the player on it while the planet is edited.
    if (HomePlanet::Editing()) return;
    // Hidden before the transition starts; the next OnInteractionEnter by the player's gang brings
    // it back.
    ToggleButtons(false);
    if (_hubEntrance) _hubEntrance->Travel();
}

// The door

void HomeHubEntrance::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields.Optional("data", data);
    fields("exit", exit);
    fields("billboard", billboard);
    fields("ui", ui);
}

void HomeHubEntrance::Initialize(Ref<Level> level, Action<> onInitialized) {
    if (!data) Log::Error("Home hub's data is missing on {}", GetObject()->Name());
    LevelElement::Initialize(level, std::move(onInitialized));
    _cameraManager = CameraManager::I;
    _homeLevel = level.As<::HomeLevel>();
    // Comes after the base set-up, because the label asks this door for its level while it
    // initialises.
    ui->Initialize(this);
}

// A door without data was only reported at set-up, so it is tested again here before its key is
// read.
void HomeHubEntrance::Travel() {
    // One tap is one transition: a second one while the screen is covered would start another.
    if (!data || !_homeLevel || _homeLevel->Traveling()) return;
    if (exit) {
        _homeLevel->ExitHub(data->Key());
    } else {
        _homeLevel->EnterHub(data->Key());
    }
}

void HomeHubEntrance::OnUpdate(float deltaTime, bool force) {
    if (_cameraManager) billboard->SetRotation(_cameraManager->WorldCameraRotation());
}

void HomeHubEntrance::OnInteractionEnter(Ref<Pawn> pawn) {
    if (PlayerGang(pawn)) ui->ToggleButtons(true);
}

void HomeHubEntrance::OnInteractionExit(Ref<Pawn> pawn) {
    if (PlayerGang(pawn)) ui->ToggleButtons(false);
}
