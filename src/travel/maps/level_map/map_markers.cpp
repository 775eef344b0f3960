/*
 * Places markers on the level map by reading a pose in the level's own space and reusing it in the
 * map's space. The player's marker is updated on request, eased or at once, and jumps straight to
 * its place on a respawn. A waypoint's marker is posed once, in Setup, which also links marker and
 * waypoint to each other. The flag component switches its object by the remote fast travel setting
 * when it starts.
 */
#include "travel/maps/level_map/map_markers.h"

#include "characters/config/movement_data.h"
#include "characters/movement/pawn_movement.h"
#include "characters/player/player.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "shell/events/event_manager.h"
#include "shell/publisher/remotes.h"
#include "travel/maps/level_map/travel_waypoint.h"
#include "world/level/level.h"

namespace World::LevelMap {

REGISTER_COMPONENT(MapPlayer);
REGISTER_COMPONENT(MapWaypoint);
REGISTER_COMPONENT(MapWaypointFlag);

void MapPlayer::Initialize(Ref<Player> player) {
    _player = player;
    _levelTransform = player->GetLevel()->GetTransform();
    GetObject()->SetName(Format("MapPlayer{0}", player->GetObject()->Name()));
    GetTransform()->SetLocalScale(Vec3::ONE);
    EventManager::Events.OnPlayerRespawn.Add(this, &MapPlayer::OnPlayerRespawn);
}

// Takes back the subscription made in Initialize, so a respawn no longer calls a marker that is
// being torn down.
void MapPlayer::Teardown() {
    EventManager::Events.OnPlayerRespawn.Remove(this, &MapPlayer::OnPlayerRespawn);
    Component::Teardown();
}

void MapPlayer::OnPlayerRespawn() {
    UpdateMapPlayer(false);
}

void MapPlayer::UpdateMapPlayer(bool smooth) {
    if (!_player || !_player->SkinTransform() || !_levelTransform) return;
    const Transform& skin = *_player->SkinTransform();
    // The result is used as a local position, so the marker's parent has to stand for the level's
    // origin and axes on the map.
    const Vector3 target = _levelTransform->InverseTransformPoint(skin.Position());
    Transform& marker = *GetTransform();
    if (!smooth) {
        marker.SetLocalPosition(target);
    } else {
        const auto& movement = _player->Movement()->GetMovementData();
        const float speed = movement ? movement->followSpeed : 1;
        // Slerp carries the marker round the globe where a straight blend would cut through it.
        // The step is a share of the way left: speed 5 and a 0.02 s frame cover a tenth of it.
        marker.SetLocalPosition(Slerp(marker.LocalPosition(), target, speed * Time::UnscaledDelta()));
    }
    // Taking off the level's rotation leaves the player's own: a level turned by 90 degrees and a
    // skin at 120 about the same axis give 30.
    marker.SetLocalRotation(Quat::Inverse(_levelTransform->Rotation()) * skin.Rotation());
}

void MapWaypoint::Describe(Fields& fields) {
    fields("particleObject", particleObject);
}

void MapWaypoint::Setup(Ref<TravelWaypoint> waypoint, Ref<Transform> mapRoot) {
    _waypoint = waypoint;
    waypoint->SetMapWaypoint(this);
    // The map is a scaled copy of the level, so the marker takes the waypoint's pose in the level's own space.
    const Transform& level = *waypoint->GetLevel()->GetTransform();
    const Transform& place = *waypoint->GetTransform();
    Transform& marker = *GetTransform();
    marker.SetPosition(mapRoot->TransformPoint(level.InverseTransformPoint(place.Position())));
    marker.SetRotation(mapRoot->Rotation() * Quat::Inverse(level.Rotation()) * place.Rotation());
}

void MapWaypoint::EnableParticle(bool enable) {
    particleObject->SetActive(enable);
}

void MapWaypointFlag::OnStarted() {
    GetObject()->SetActive(Remotes::Config().fastTravelEnabled == 1);
}

}  // namespace World::LevelMap
