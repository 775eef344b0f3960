/*
 * Drives two labels over a travel waypoint: one with a button to the map, and a note that hides
 * itself after a while. Both scale a pivot in unscaled time, so they keep moving while the game is
 * paused, and deactivate their object when the scale-out ends. Each keeps its running tween in
 * `_scale` and kills it before starting another, so a show and a hide do not fight over the pivot.
 * Initialize must come first, since it stores the waypoint that the later calls read.
 */
#include "travel/maps/level_map/waypoint_labels.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/text.h"
#include "platform/texts/texts.h"
#include "shell/events/event_manager.h"
#include "shell/publisher/remotes.h"
#include "travel/environment/biome_data.h"
#include "travel/maps/level_map/level_map.h"
#include "travel/maps/level_map/travel_waypoint.h"
#include "travel/maps/level_map_button.h"
#include "travel/world_labels.h"
#include "ui/core/game_ui.h"
#include "world/level/level.h"
#include "world/tiles/ground_tile.h"

namespace UI::World {

REGISTER_COMPONENT(LevelMapWaypointUI);
REGISTER_COMPONENT(LevelMapWaypointNotificationUI);

namespace {

// Starts from zero whatever the current scale, so a repeated show plays in full.
Tween ScaleIn(const Ref<Transform>& pivot) {
    pivot->SetLocalScale(Vec3::ZERO);
    return Tween::Scale(pivot, 1, LevelMapWaypointUI::VisibilityDuration)
        .SetEase(LevelMapWaypointUI::ScaleInEase)
        .SetUnscaled();
}

// Starts from full size, whatever the pivot's scale was.
Tween ScaleOut(const Ref<Transform>& pivot) {
    pivot->SetLocalScale(Vec3::ONE);
    return Tween::Scale(pivot, 0, LevelMapWaypointUI::VisibilityDuration)
        .SetEase(LevelMapWaypointUI::ScaleOutEase)
        .SetUnscaled();
}

}  // namespace

void LevelMapWaypointUI::Describe(Fields& fields) {
    fields.Inspect("visible", visible);
    fields("canvas", canvas);
    fields("pivot", pivot);
    fields("travelButtonObject", travelButtonObject);
    fields.Method("OpenMapButton", &LevelMapWaypointUI::OpenMapButton);
}

// False while the waypoint, its level or the level's map is missing, so it can be asked before the
// map is made.
bool LevelMapWaypointUI::FastTravelUsable() const {
    const Ref<Level> level = _waypoint ? _waypoint->GetLevel() : nullptr;
    const auto map = level ? level->Map() : nullptr;
    return map && map->FastTravelActivate() && Remotes::Config().fastTravelEnabled == 1;
}

void LevelMapWaypointUI::Initialize(Ref<::World::LevelMap::TravelWaypoint> waypoint) {
    _waypoint = waypoint;
    _fastTravelEnabled = FastTravelUsable();
    travelButtonObject->SetActive(_fastTravelEnabled);
    WorldLabels::UseWorldCamera(*canvas);
    // `visible` is already false here, so the hide needs force to run; the object goes inactive
    // when the 0.2 s scale-out ends.
    Hide(true);
    EventManager::Events.OnActivateFastTravel.Add(this, &LevelMapWaypointUI::EnableTravelButton);
}

void LevelMapWaypointUI::Teardown() {
    EventManager::Events.OnActivateFastTravel.Remove(this, &LevelMapWaypointUI::EnableTravelButton);
    Component::Teardown();
}

// Shows the button at once on a label that is already open. `_fastTravelEnabled` stays as it was;
// the next Show works it out again.
void LevelMapWaypointUI::EnableTravelButton() {
    travelButtonObject->SetActive(true);
}

void LevelMapWaypointUI::Show(bool forceShow) {
    if (visible && !forceShow) return;
    visible = true;
    // The level makes its map after its elements, so the first look at it comes now.
    _fastTravelEnabled = _fastTravelEnabled || FastTravelUsable();
    travelButtonObject->SetActive(_fastTravelEnabled);
    GetObject()->SetActive(true);
    // Stops a scale-out that may still run; its completion would deactivate the object shown
    // above.
    _scale.Kill();
    _scale = ScaleIn(pivot);
}

void LevelMapWaypointUI::Hide(bool forceHide) {
    if (!visible && !forceHide) return;
    visible = false;
    _scale.Kill();
    _scale = ScaleOut(pivot).OnComplete({this, [this] { GetObject()->SetActive(false); }});
}

void LevelMapWaypointUI::OpenMapButton() {
    // The screen of the map that the level has, as the HUD button opens it; a level without a map opens none.
    const Ref<Level> level = _waypoint ? _waypoint->GetLevel() : nullptr;
    if (!level) return;
    if (const auto screen = LevelMapButton::MapScreenOf(*level)) GameUI::I->OpenScreen(*screen);
}

void LevelMapWaypointNotificationUI::Describe(Fields& fields) {
    fields("canvas", canvas);
    fields("pivot", pivot);
    fields("label", label);
}

void LevelMapWaypointNotificationUI::Initialize(Ref<::World::LevelMap::TravelWaypoint> waypoint) {
    label->SetText(Localize("waypointActivated", std::string()));
    _wayPoint = waypoint;
    WorldLabels::UseWorldCamera(*canvas);
    pivot->SetLocalScale(Vec3::ZERO);
    GetObject()->SetActive(false);
}

// A call during the note restarts it: the old wait is stopped, so the two seconds count from the
// latest call. Without biome data nothing happens.
void LevelMapWaypointNotificationUI::Show() {
    if (!_wayPoint || !_wayPoint->ParentGroundTile() || !_wayPoint->ParentGroundTile()->GetBiomeData()) return;
    GetObject()->SetActive(true);
    label->SetText(Localize("waypointActivated", _wayPoint->BiomeName()));
    _scale.Kill();
    _scale = ScaleIn(pivot);
    _delay.Stop();
    _delay = StartRoutine(HideLater());
}

Routine LevelMapWaypointNotificationUI::HideLater() {
    co_yield Wait::UnscaledSeconds(ShownTime);
    Hide();
}

void LevelMapWaypointNotificationUI::Hide() {
    _scale.Kill();
    _scale = ScaleOut(pivot).OnComplete({this, [this] { GetObject()->SetActive(false); }});
}

// A deactivation from elsewhere ends the tween and the wait too, so neither acts on a hidden note.
void LevelMapWaypointNotificationUI::OnDeactivated() {
    _scale.Kill();
    _delay.Stop();
    Component::OnDeactivated();
}

}  // namespace UI::World
