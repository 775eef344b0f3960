/*
 * Runs a fast travel point in the level: it reacts to a player standing in its zone, shows its
 * panels and teleports the player. Initialize comes first, since it sets the level, the travel
 * target and the starting colliders that the other methods rely on. Interaction callbacks then
 * feed ToggleInteractionState, which swaps the colliders and the panel together. The remote fast
 * travel setting can switch the whole object off, and it is checked at setup, on activation and on
 * unlock.
 */
#include "travel/maps/level_map/travel_waypoint.h"

#include "audio_input/camera/camera_manager.h"
#include "characters/player/player.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/utilities/transform_ext.h"
#include "shell/publisher/remotes.h"
#include "travel/environment/biome_data.h"
#include "travel/maps/level_map/level_map.h"
#include "travel/maps/level_map/map_markers.h"
#include "travel/maps/level_map/waypoint_labels.h"
#include "world/construction/construction.h"
#include "world/level/level.h"
#include "world/tiles/ground_tile.h"

namespace World::LevelMap {

REGISTER_COMPONENT(TravelWaypoint);

namespace {

// Exactly 1 means on; other values count as off. It is asked again at each use, not stored.
bool FastTravelExists() {
    return Remotes::Config().fastTravelEnabled == 1;
}

}  // namespace

void TravelWaypoint::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields.Optional("mapWaypoint", mapWaypoint);
    fields.Optional("fastTravelTransform", fastTravelTransform);
    fields.Optional("ui", ui);
    fields.Optional("notificationUi", notificationUi);
    fields.Optional("billboard", billboard);
    fields("interactionInactiveCollider", interactionInactiveCollider);
    fields("interactionActiveCollider", interactionActiveCollider);
    fields.Inspect("interactionStateEnabled", _interactionStateEnabled);
    fields.Method("ChangeActive", &TravelWaypoint::ChangeActive);
    fields.Method("OnUnlock", &TravelWaypoint::OnUnlock);
    fields.Method("PlayerFastTravel", &TravelWaypoint::PlayerFastTravel);
}

void TravelWaypoint::Initialize(Ref<Level> level, Action<> onInitialized) {
    // Comes before the marker is created, because MapWaypoint::Setup reads the waypoint's level to
    // work out its pose.
    SetLevel(level);
    // Without a separate arrival point the player lands at the waypoint itself.
    _travelTransform = fastTravelTransform ? fastTravelTransform : GetTransform();
    _parentConstruction = TransformExt::FindUpOfType<Construction>(GetTransform());
    _parentGroundTile = TransformExt::FindUpOfType<GroundTile>(GetTransform());
    if (billboard) billboard->SetActive(true);
    interactionInactiveCollider->SetEnabled(true);
    interactionActiveCollider->SetEnabled(false);
    if (const Ref<LevelMap> map = level->Map()) map->CreateMapWaypoint(this);
    if (ui) ui->Initialize(this);
    if (notificationUi) notificationUi->Initialize(this);
    LevelElement::Initialize(level, onInitialized);
    // Can switch the object off but not on: one that was inactive stays so, even with fast travel
    // enabled.
    GetObject()->SetActive(GetObject()->IsActive() && FastTravelExists());
}

// Empty when the waypoint does not stand under a ground tile or the tile has no biome data.
std::string TravelWaypoint::BiomeName() const {
    if (!_parentGroundTile || !_parentGroundTile->GetBiomeData()) return {};
    return _parentGroundTile->GetBiomeData()->BiomeName();
}

void TravelWaypoint::OnInteractionStay(Ref<Pawn> pawn) {
    if (pawn->GetGang() == Data::Pawns::Gang::Player) ToggleInteractionState(true, false);
}

void TravelWaypoint::OnInteractionExit(Ref<Pawn> pawn) {
    if (pawn->GetGang() == Data::Pawns::Gang::Player) ToggleInteractionState(false, false);
}

// One of the two colliders is enabled at a time. Stay events can repeat while the player remains
// inside, and the early return keeps them from showing the panel again; force runs the switch even
// when the state is unchanged.
void TravelWaypoint::ToggleInteractionState(bool enable, bool force) {
    if (enable == _interactionStateEnabled && !force) return;
    _interactionStateEnabled = enable;
    interactionInactiveCollider->SetEnabled(!enable);
    interactionActiveCollider->SetEnabled(enable);
    if (!ui) return;
    if (enable) {
        ui->Show(false);
    } else {
        ui->Hide(false);
    }
}

void TravelWaypoint::OnLateStep(float deltaTime, bool force) {
    if (billboard) billboard->SetRotation(CameraManager::I->WorldCameraRotation());
}

// A request to activate is overruled while fast travel is off; a request to deactivate goes
// through regardless.
void TravelWaypoint::ChangeActive(bool active) {
    GetObject()->SetActive(active && FastTravelExists());
}

void TravelWaypoint::OnUnlock() {
    if (!FastTravelExists()) return GetObject()->SetActive(false);
    if (notificationUi) notificationUi->Show();
}

void TravelWaypoint::PlayerFastTravel() {
    // Uses the target chosen in Initialize, and does nothing while the level has no player.
    if (const Ref<Player> player = GetLevel()->GetPlayer()) player->Teleport(_travelTransform, false);
}

}  // namespace World::LevelMap
