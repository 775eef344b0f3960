#pragma once

#include "engine/scene/component.h"

class ParticleSystem;
class Player;

namespace World::LevelMap {

class TravelWaypoint;

/// The player's marker on the level map. The map is a scaled copy of the planet, so the marker takes the player's
/// pose in the level's own space.
class MapPlayer : public Component {
public:
    void Initialize(Ref<Player> player);
    void UpdateMapPlayer(bool smooth);
    void OnPlayerRespawn();
    Ref<Player> GetPlayer() const { return _player; }

    void Describe(Fields& fields) override {}

private:
    void Teardown() override;

    Ref<Transform> _levelTransform;
    Ref<Player> _player;
};

/// The marker of a travel waypoint on the level map.
class MapWaypoint : public Component {
public:
    /// Links the two and puts the marker where the waypoint stands on the map under `mapRoot`.
    void Setup(Ref<TravelWaypoint> waypoint, Ref<Transform> mapRoot);
    void EnableParticle(bool enable);
    Ref<TravelWaypoint> Waypoint() const { return _waypoint; }

    void Describe(Fields& fields) override;

private:
    Ref<SceneObject> particleObject;
    Ref<TravelWaypoint> _waypoint;
};

/// Keeps its object only while fast travel exists at all.
class MapWaypointFlag : public Component {
public:
    void Describe(Fields& fields) override {}

private:
    void OnStarted() override;
};

}  // namespace World::LevelMap
