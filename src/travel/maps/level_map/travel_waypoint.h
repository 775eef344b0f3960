#pragma once

#include "world/level/element_interfaces.h"
#include "world/level/level_element.h"

class Collider;
class Construction;
class GroundTile;
namespace UI::World {
class LevelMapWaypointNotificationUI;
class LevelMapWaypointUI;
}  // namespace UI::World

namespace World::LevelMap {

class MapWaypoint;

/// A place inside a construction site to which the player can fast travel from the level map. Its ground tile's
/// biome names it everywhere.
class TravelWaypoint : public LevelElement, public IInteractable, public ILateStep {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void OnInteractionEnter(Ref<Pawn> pawn) override {}
    void OnInteractionStay(Ref<Pawn> pawn) override;
    void OnInteractionExit(Ref<Pawn> pawn) override;
    void OnLateStep(float deltaTime, bool force) override;

    void PlayerFastTravel();
    /// Wired in content.
    void ChangeActive(bool active);
    void OnUnlock();
    void SetMapWaypoint(Ref<MapWaypoint> marker) { mapWaypoint = marker; }
    void ToggleInteractionState(bool enable, bool force);

    Ref<MapWaypoint> GetMapWaypoint() const { return mapWaypoint; }
    Ref<Construction> ParentConstruction() const { return _parentConstruction; }
    Ref<GroundTile> ParentGroundTile() const { return _parentGroundTile; }
    /// The biome name of its ground tile; empty without one.
    std::string BiomeName() const;
    bool Active() const { return ActiveInHierarchy(); }
    Ref<Transform> TravelTransform() const { return _travelTransform; }

    void Describe(Fields& fields) override;

private:
    Ref<MapWaypoint> mapWaypoint;
    Ref<Transform> fastTravelTransform;
    Ref<UI::World::LevelMapWaypointUI> ui;
    Ref<UI::World::LevelMapWaypointNotificationUI> notificationUi;
    Ref<Transform> billboard;
    Ref<Collider> interactionInactiveCollider;
    Ref<Collider> interactionActiveCollider;

    Ref<Construction> _parentConstruction;
    Ref<GroundTile> _parentGroundTile;
    Ref<Transform> _travelTransform;
    bool _interactionStateEnabled = false;
};

}  // namespace World::LevelMap
