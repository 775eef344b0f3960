/*
 * Runs the level map screen and its panel for choosing a waypoint. Open pauses the game and
 * switches controls and camera to the map; Exit undoes this and returns to the gameplay screen, so
 * leaving must go through Exit. Because of the pause, waits and fades here use unscaled time. The
 * panel keeps a selected marker and its index, steps through the map's markers, and travels by
 * closing the screen first and then calling the marker's waypoint.
 */
#include "travel/maps/screens/level_map_screen.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "audio_input/controls/controls_manager.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/tickets/ticket_panel.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/publisher/remotes.h"
#include "travel/maps/level_map/level_map.h"
#include "travel/maps/level_map/level_map_camera.h"
#include "travel/maps/level_map/map_markers.h"
#include "travel/maps/level_map/travel_waypoint.h"
#include "travel/maps/panels/planet_pickup_panel.h"
#include "travel/maps/screens/level_progress_panel.h"
#include "travel/maps/trackers/pickup_tracking.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/custom_button.h"
#include "world/level/level.h"

namespace UI::Screens::LevelMapScreen {

REGISTER_COMPONENT(LevelMapWaypointPanel);
REGISTER_COMPONENT(LevelMapScreen);

namespace {

constexpr char MAP_CLOSE_PLACEMENT[] = "ad_interstitial_map_close";
constexpr float FOG_UPDATE_DELAY = 0.1f;

// Empty for a missing marker or one without a waypoint, so labels and analytics need no checks of
// their own.
std::string BiomeOf(const Ref<::World::LevelMap::MapWaypoint>& marker) {
    return marker && marker->Waypoint() ? marker->Waypoint()->BiomeName() : std::string();
}

}  // namespace

void LevelMapWaypointPanel::Describe(Fields& fields) {
    fields.Inspect("selectedWaypointIndex", selectedWaypointIndex);
    fields("travelContent", travelContent);
    fields("noTravelContent", noTravelContent);
    fields("selectedWaypointBiomeTexts", selectedWaypointBiomeTexts);
    fields("travelLabel", travelLabel);
    fields("travelButton", travelButton);
    fields("travelButtonGraphics", travelButtonGraphics);
    fields("enabledTravelSprite", enabledTravelSprite);
    fields("disabledTravelSprite", disabledTravelSprite);
    fields.Method("SelectNextWaypoint", &LevelMapWaypointPanel::SelectNextWaypoint);
    fields.Method("SelectPreviousWaypoint", &LevelMapWaypointPanel::SelectPreviousWaypoint);
    fields.Method("FocusCameraOnSelectedWaypoint", &LevelMapWaypointPanel::FocusCameraOnSelectedWaypoint);
    fields.Method("Travel", &LevelMapWaypointPanel::Travel);
}

void LevelMapWaypointPanel::Highlight(bool enable) const {
    if (selectedWaypoint) selectedWaypoint->EnableParticle(enable);
}

// Runs on each opening that has a map, as fast travel may have been activated since the last. The
// remote switch hides the whole panel; with it on but travel not yet activated, `noTravelContent`
// takes the place of `travelContent`.
void LevelMapWaypointPanel::Setup(Ref<::World::LevelMap::LevelMap> map) {
    _map = map;
    _fastTravelEnabled = map->FastTravelActivate() && Remotes::Config().fastTravelEnabled == 1;
    if (Remotes::Config().fastTravelEnabled != 1) return GetObject()->SetActive(false);
    travelContent->SetActive(_fastTravelEnabled);
    noTravelContent->SetActive(!_fastTravelEnabled);
    travelLabel->SetText(Localize("travelTo"));
    const bool markers = map->ContainsWaypoints();
    GetObject()->SetActive(markers);
    if (markers) {
        travelButton->Enable(false);
    } else {
        travelButton->Disable(false);
    }
    // Turns off the marker left selected by an earlier opening.
    Highlight(false);
    if (!markers) return;
    // Kept as the origin that Travel reports, while the selection moves on.
    _baseWaypoint = map->GetWaypointByPlayerBiome();
    SelectWaypoint(_baseWaypoint, false);
}

// The highlight goes off on the old marker before the new one takes its place; it comes on again
// in FocusCameraOnSelectedWaypoint, so a selection without the camera stays unlit. A null marker
// clears the selection, after which Travel and the focus do nothing.
void LevelMapWaypointPanel::SelectWaypoint(Ref<::World::LevelMap::MapWaypoint> marker, bool targetCamera) {
    Highlight(false);
    selectedWaypoint = marker;
    if (!marker) return;
    selectedWaypointIndex = _map->GetWaypointIndex(marker);
    // An inactive waypoint can still be selected and named; the disabled button and its sprite
    // tell the player.
    const bool usable = marker->Waypoint() && marker->Waypoint()->Active();
    if (usable) {
        travelButton->Enable(false);
    } else {
        travelButton->Disable(false);
    }
    travelButtonGraphics->SetSprite(usable ? enabledTravelSprite : disabledTravelSprite);
    for (const Ref<Text>& label : selectedWaypointBiomeTexts) label->SetText(BiomeOf(marker));
    // A hidden marker is selected without moving the camera.
    if (targetCamera && marker->ActiveInHierarchy()) FocusCameraOnSelectedWaypoint();
}

void LevelMapWaypointPanel::SelectWaypoint(int index, bool targetCamera) {
    SelectWaypoint(_map->GetWaypointByIndex(index), targetCamera);
}

// Passes the index on unchecked, and so does SelectPreviousWaypoint: from 0 it asks for -1.
// GetWaypointByIndex decides what that means, and SelectWaypoint then reads the index back from
// the marker it got.
void LevelMapWaypointPanel::SelectNextWaypoint() {
    if (_map) SelectWaypoint(selectedWaypointIndex + 1, true);
}

void LevelMapWaypointPanel::SelectPreviousWaypoint() {
    if (_map) SelectWaypoint(selectedWaypointIndex - 1, true);
}

void LevelMapWaypointPanel::FocusCameraOnSelectedWaypoint() {
    if (!selectedWaypoint) return;
    Highlight(true);
    _map->MapCamera()->FocusOnWaypoint(selectedWaypoint);
}

// Exit comes before the travel, so the game is unpaused and touch controls are back when
// PlayerFastTravel runs. The target is taken into a local first, so closing the screen cannot
// change it.
void LevelMapWaypointPanel::Travel() {
    if (!selectedWaypoint || !selectedWaypoint->ActiveInHierarchy() || !selectedWaypoint->Waypoint()) return;
    const Ref<::World::LevelMap::TravelWaypoint> target = selectedWaypoint->Waypoint();
    Analytics::AnalyticsTracker::TrackFastTravelUsed(BiomeOf(_baseWaypoint), BiomeOf(selectedWaypoint));
    _screen->Exit();
    target->PlayerFastTravel();
}

void LevelMapScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("waypointPanel", waypointPanel);
    fields("progressPanel", progressPanel);
    fields("pickupPanel", pickupPanel);
    fields("tutorialPanelCanvasGroup", tutorialPanelCanvasGroup);
    fields("screenCanvasGroup", screenCanvasGroup);
    fields.Method("Exit", &LevelMapScreen::Exit);
    fields.Method("OpenLegendButton", &LevelMapScreen::OpenLegendButton);
}

void LevelMapScreen::Initialize(Ref<GameUI> gameUI) {
    GameScreen::Initialize(gameUI);
    waypointPanel->Initialize(this);
}

void LevelMapScreen::Teardown() {
    Listen(false);
    GameScreen::Teardown();
}

// Removes first in either case, so two calls with true do not leave double subscriptions. The
// tutorial event is taken up only while the save lacks the tutorial.
void LevelMapScreen::Listen(bool listen) {
    auto& events = EventManager::Events;
    events.OnLevelMapTutorialCompleted.Remove(this, &LevelMapScreen::OnTutorialCompleted);
    events.OnLevelMapControlsPressed.Remove(this, &LevelMapScreen::SetScreenSemiTransparentVisibility);
    events.OnLevelMapControlsReleased.Remove(this, &LevelMapScreen::SetScreenFullVisibility);
    if (!listen) return;
    if (!SaveManager::I->Game()->LevelMapTutorial()) {
        events.OnLevelMapTutorialCompleted.Add(this, &LevelMapScreen::OnTutorialCompleted);
    }
    events.OnLevelMapControlsPressed.Add(this, &LevelMapScreen::SetScreenSemiTransparentVisibility);
    events.OnLevelMapControlsReleased.Add(this, &LevelMapScreen::SetScreenFullVisibility);
}

void LevelMapScreen::Open(bool animate) {
    GameScreen::Open(animate);
    Analytics::AnalyticsTracker::TrackMapScreenOpen();
    GameManager::I->Pause();
    const Ref<Level> level = LevelManager::CurrentLevel;
    // A level without a map still opens the screen; the steps that need the map are skipped.
    _map = level->Map();
    if (_map) _map->Toggle(true);
    _gameUI->ticketPanel->Hide(true);
    ControlsManager::I->SetControlType(ControlsType::LevelMap);
    level->SetCameraMode(LevelCameraMode::LevelMap, true);
    // Starts after the camera mode has changed, so the fog is updated for the map's view.
    StartRoutine(UpdateFogLater());
    if (_map) waypointPanel->Setup(_map);
    progressPanel->RefreshProgress();
    const auto& tracker = level->GetLevelPlanetData()->dungeonPickupTrackerData;
    if (tracker) {
        pickupPanel->UpdatePickupSlots(tracker->CreatePickupTrackStatusCollection());
    } else {
        pickupPanel->UpdatePickupSlots(std::nullopt);
    }
    // One flag serves as both arguments: a tutorial still due fades in, and a finished one is
    // switched off at once.
    const bool tutorial = !SaveManager::I->Game()->LevelMapTutorial();
    ToggleTutorialPanel(tutorial, tutorial);
    // A press may have left the screen half transparent when it was last closed.
    SetScreenVisibility(1, false);
    Listen(true);
}

Routine LevelMapScreen::UpdateFogLater() {
    co_yield Wait::UnscaledSeconds(FOG_UPDATE_DELAY);
    CameraManager::I->WorldCamera()->UpdateFog(true);
}

// Also called by Travel. `_map` may be null, as in Open.
void LevelMapScreen::Exit() {
    GameManager::I->Unpause();
    ControlsManager::I->SetControlType(ControlsType::Touch);
    LevelManager::CurrentLevel->SetCameraMode(LevelCameraMode::Touch, true);
    CameraManager::I->WorldCamera()->CutToVirtualCamera();
    _gameUI->OpenScreen(GameScreenType::Gameplay);
    _gameUI->ticketPanel->Show(true);
    Remotes::ShowInterstitial(MAP_CLOSE_PLACEMENT, GameManager::NoAdsOffer());
    if (_map) _map->Toggle(false);
    Listen(false);
}

void LevelMapScreen::OpenLegendButton() {
    _gameUI->popPopUpManager->OpenPopUpOnTop(PopUpType::MapLegendPopUp);
}

// The instant form sets alpha and activity together. The animated one activates the object first
// so that the fade can be seen; fading in starts from 0, fading out from the current alpha.
void LevelMapScreen::ToggleTutorialPanel(bool toggle, bool animate) {
    _tutorialFade.Kill();
    const float target = toggle ? 1 : 0;
    if (!animate) {
        tutorialPanelCanvasGroup->SetAlpha(target);
        tutorialPanelCanvasGroup->GetObject()->SetActive(toggle);
        return;
    }
    tutorialPanelCanvasGroup->GetObject()->SetActive(true);
    if (toggle) tutorialPanelCanvasGroup->SetAlpha(0);
    _tutorialFade = Tween::Fade(tutorialPanelCanvasGroup, target, TutorialVisibilityDuration).SetUnscaled();
}

void LevelMapScreen::SetScreenVisibility(float alpha, bool animate) {
    // A fade still running would overwrite the alpha set below.
    _screenFade.Kill();
    if (!animate) return screenCanvasGroup->SetAlpha(alpha);
    _screenFade = Tween::Fade(screenCanvasGroup, alpha, ScreenVisibilityDuration).SetUnscaled();
}

}  // namespace UI::Screens::LevelMapScreen
