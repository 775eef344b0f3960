#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

class Canvas;
class Text;
namespace World::LevelMap {
class TravelWaypoint;
}

namespace UI::World {

/// The label over a travel waypoint while the player stands on it, with a button to the map.
class LevelMapWaypointUI : public Component {
public:
    static constexpr float VisibilityDuration = 0.2f;  ///< Seconds of unscaled time.
    static constexpr Ease ScaleInEase = Ease::OutBack;
    static constexpr Ease ScaleOutEase = Ease::InBack;

    void Initialize(Ref<::World::LevelMap::TravelWaypoint> waypoint);
    void Show(bool forceShow);
    void Hide(bool forceHide);
    void EnableTravelButton();
    void OpenMapButton();
    bool Visible() const { return visible; }

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    bool FastTravelUsable() const;

    bool visible = false;
    Ref<Canvas> canvas;
    Ref<Transform> pivot;
    Ref<SceneObject> travelButtonObject;
    Tween _scale;
    Ref<::World::LevelMap::TravelWaypoint> _waypoint;
    bool _fastTravelEnabled = false;
};

/// The short note over a waypoint that has just opened.
class LevelMapWaypointNotificationUI : public Component {
public:
    static constexpr float VisibilityDuration = LevelMapWaypointUI::VisibilityDuration;  ///< Seconds of unscaled time.
    static constexpr Ease ScaleInEase = LevelMapWaypointUI::ScaleInEase;
    static constexpr Ease ScaleOutEase = LevelMapWaypointUI::ScaleOutEase;
    static constexpr float ShownTime = 2;  ///< Unscaled seconds.

    void Initialize(Ref<::World::LevelMap::TravelWaypoint> waypoint);
    void Show();
    void Hide();

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    Routine HideLater();

    Ref<Canvas> canvas;
    Ref<Transform> pivot;
    Ref<Text> label;
    Ref<::World::LevelMap::TravelWaypoint> _wayPoint;
    Tween _scale;
    RoutineToken _delay;
};

}  // namespace UI::World
