/*
 * Runs the simple map as a screen over the paused game and hands control back when it closes. Open
 * pauses, swaps the controls and the camera mode and readies the map; Exit reverses this and
 * returns to gameplay. All zooming goes through the slider: pinches and buttons change its value,
 * and its change event reaches ZoomSlider, which sizes the camera. A claimed secret arrives as an
 * event and plays a particle flight, for which the counters come back into view.
 */
#include "travel/maps/screens/simple_map_screen.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "audio_input/controls/controls_manager.h"
#include "engine/animation/tween.h"
#include "engine/data/fields.h"
#include "engine/math/scalar.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/widgets/slider.h"
#include "purchases/tickets/ticket_panel.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/publisher/remotes.h"
#include "travel/maps/data/level_map_camera_data.h"
#include "travel/maps/panels/planet_pickup_panel.h"
#include "travel/maps/screens/level_progress_panel.h"
#include "travel/maps/simple_map/simple_map.h"
#include "travel/maps/simple_map/simple_map_camera.h"
#include "travel/maps/simple_map/simple_map_controls.h"
#include "travel/maps/simple_map/simple_map_tile.h"
#include "travel/maps/simple_map/simple_map_tutorial.h"
#include "travel/maps/trackers/pickup_tracking.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/rewards/particle_settings.h"
#include "world/level/level.h"

namespace UI::Screens::SimpleMapScreen {

REGISTER_COMPONENT(SimpleMapScreen);

namespace {

constexpr char MAP_CLOSE_PLACEMENT[] = "ad_interstitial_map_close";
constexpr int SECRET_PARTICLES = 5;
constexpr float SECRET_PARTICLE_SPACING = 0.015f;

/// The pickup statuses of the level's tracked planet; none where nothing is tracked.
std::optional<Data::Trackers::PickupTrackStatusCollection> TrackedPickups() {
    const Ref<Level> level = LevelManager::CurrentLevel;
    // The checks run left to right, so each pointer is tested before the next is read through it.
    // Open passes the empty result on to the pickup panel as it is.
    if (!level || !level->GetLevelPlanetData() || !level->GetLevelPlanetData()->dungeonPickupTrackerData) {
        return std::nullopt;
    }
    return level->GetLevelPlanetData()->dungeonPickupTrackerData->CreatePickupTrackStatusCollection();
}

}  // namespace

void SimpleMapScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("progressPanel", progressPanel);
    fields("pickupPanel", pickupPanel);
    fields("screenCanvasGroup", screenCanvasGroup);
    fields("zoomSlider", zoomSlider);
    fields("tutorial", tutorial);
    fields("covers", covers);
    fields.Optional("legendIcons", legendIcons);
    fields("legendFadeDuration", legendFadeDuration);
    fields.Method("Exit", &SimpleMapScreen::Exit);
    fields.Method("OnClickFindPosition", &SimpleMapScreen::OnClickFindPosition);
    fields.Method("OpenLegendButton", &SimpleMapScreen::OpenLegendButton);
    fields.Method("ZoomIn", &SimpleMapScreen::ZoomIn);
    fields.Method("ZoomOut", &SimpleMapScreen::ZoomOut);
}

void SimpleMapScreen::Initialize(Ref<GameUI> gameUI) {
    GameScreen::Initialize(gameUI);
    _resourcePanel = gameUI->resourcePanel;
    _ticketPanel = gameUI->ticketPanel;
    // This may leave _map null. Open looks the map up again, and the zoom and find-position
    // methods do nothing without it.
    _map = LevelManager::CurrentLevel ? LevelManager::CurrentLevel->GetSimpleMap() : nullptr;
    // Subscribed until Teardown and not just while the screen is open, which is why OnSecretClaim
    // checks Opened first.
    EventManager::Events.OnSimpleMapSecretClaim.Add(this, &SimpleMapScreen::OnSecretClaim);
}

void SimpleMapScreen::Teardown() {
    EventManager::Events.OnSimpleMapSecretClaim.Remove(this, &SimpleMapScreen::OnSecretClaim);
    ListenToSlider(false);
    // BindZoomAction reads through the controls manager unchecked, so the test has to be made
    // here, where the manager may already be gone.
    if (ControlsManager::I) BindZoomAction(false);
    GameScreen::Teardown();
}

void SimpleMapScreen::ListenToSlider(bool listen) {
    // Removing first means that a repeated call with true still leaves a single subscription, and
    // one slider change sizes the camera once.
    zoomSlider->OnValueChanged().Remove(this, &SimpleMapScreen::ZoomSlider);
    if (listen) zoomSlider->OnValueChanged().Add(this, &SimpleMapScreen::ZoomSlider);
}

void SimpleMapScreen::BindZoomAction(bool bind) {
    const auto mode = ControlsManager::I->LastControls<Controls::SimpleMapControls>();
    if (!mode) return;
    // Assigning an empty action is how the binding is released; after that a pinch no longer
    // reaches ChangeSliderValue.
    mode->ZoomAction = bind ? Action<float>(this, &SimpleMapScreen::ChangeSliderValue) : Action<float>();
}

void SimpleMapScreen::Open(bool animate) {
    GameScreen::Open(animate);
    if (!_map) _map = LevelManager::CurrentLevel ? LevelManager::CurrentLevel->GetSimpleMap() : nullptr;
    GameManager::I->Pause();
    _resourcePanel->Hide(true);
    _ticketPanel->Hide(true);
    // Has to be read before SetControlType below. Read later it would be SimpleMap, and Exit would
    // put the map's own controls back instead of the player's.
    _previousControlsType = ControlsManager::I->CurrentControlsType();
    progressPanel->RefreshProgress();
    tutorial->BeginTutorial();
    pickupPanel->UpdatePickupSlots(TrackedPickups());
    ControlsManager::I->SetControlType(ControlsType::SimpleMap);
    LevelManager::CurrentLevel->SetCameraMode(LevelCameraMode::SimpleMap, true);
    BindZoomAction(true);
    if (!_map) return;
    _map->MapCamera()->SetEnabled(true);
    _map->SetCovers(covers);
    _map->RefreshTiles();
    // The marker is placed before the camera, because UpdateCameraLocation frames the position
    // that the marker has at that moment.
    _map->UpdatePlayerLocation();
    _map->UpdateCameraLocation();
    // The start value is set silently and the listener is added after it, so opening does not send
    // the value through ZoomSlider and size the camera a second time.
    zoomSlider->SetValueWithoutNotify(_map->CameraSettings()->OrthoSizeStartZoomInPercentage());
    ListenToSlider(true);
}

void SimpleMapScreen::Exit() {
    // Slider and pinch are cut off first, so neither can change the map camera while the modes are
    // being switched back.
    ListenToSlider(false);
    BindZoomAction(false);
    GameManager::I->Unpause();
    _resourcePanel->Show(true, ResourcePanel::MaxResourceCount);
    _ticketPanel->Show(true);
    ControlsManager::I->SetControlType(_previousControlsType);
    LevelManager::CurrentLevel->SetCameraMode(LevelCameraMode::Touch, true);
    CameraManager::I->WorldCamera()->CutToVirtualCamera();
    if (_map) _map->MapCamera()->SetEnabled(false);
    _gameUI->OpenScreen(GameScreenType::Gameplay);
    _ticketPanel->Show(true);
    // Requested last, once the controls, the camera and the gameplay screen are restored.
    Remotes::ShowInterstitial(MAP_CLOSE_PLACEMENT, GameManager::NoAdsOffer());
}

// Maps the slider onto the orthographic size from range.max at 0 down to range.min at 1, since a
// smaller size looks closer. With a range of 4 to 10, a value of 0.25 gives 10 + 0.25 * (4 - 10) =
// 8.5. A change that comes while the camera is moving is dropped and not applied later.
void SimpleMapScreen::ZoomSlider(float value) {
    if (!_map || _map->MapCamera()->CameraMoving()) return;
    const RangeF& range = _map->CameraSettings()->OrthoSizeRange();
    _map->MapCamera()->SetOrthoSize(range.max + Math::Clamp01(value) * (range.min - range.max), false);
}

void SimpleMapScreen::ChangeSliderValue(float size) {
    if (!_map) return;
    const RangeF& range = _map->CameraSettings()->OrthoSizeRange();
    const float span = range.min - range.max;
    // The inverse of ZoomSlider: with a range of 4 to 10, a size of 8.5 gives (8.5 - 10) / (4 -
    // 10) = 0.25, and a size of 12 is clamped to 0. A range of zero width would divide by zero, so
    // it counts as 0. The camera follows through the slider's change event and is not touched
    // here.
    zoomSlider->SetValue(span == 0 ? 0 : Math::Clamp01((size - range.max) / span));
}

void SimpleMapScreen::ZoomIn() {
    GameUI::ClickFeedback();
    // One press is a tenth of the slider's travel, which in a size range of 4 to 10 is 0.6.
    // ZoomSlider clamps what it receives, so a sum above 1 still ends at the closest zoom.
    zoomSlider->SetValue(zoomSlider->Value() + ButtonZoomValue);
}

void SimpleMapScreen::ZoomOut() {
    GameUI::ClickFeedback();
    zoomSlider->SetValue(zoomSlider->Value() - ButtonZoomValue);
}

void SimpleMapScreen::OnClickFindPosition() {
    if (_map) _map->MoveCameraToPlayer();
}

void SimpleMapScreen::OpenLegendButton() {
    _gameUI->popPopUpManager->OpenPopUpOnTop(PopUpType::MapLegendPopUp);
}

void SimpleMapScreen::FadeLegendIcons(float alpha) {
    // Runs on unscaled time because the game is paused while the map is open. With no icons
    // assigned the loop does nothing.
    for (const Ref<Image>& icon : legendIcons) Tween::Fade(icon, alpha, legendFadeDuration).SetUnscaled();
}

void SimpleMapScreen::OnSecretClaim(Ref<UI::SimpleMap::SimpleMapTile> tile) {
    if (!Opened()) return;
    // Open hid both panels; they return for the flight while the legend icons fade out, and
    // ResourcesClaimed reverses both.
    _resourcePanel->Show(true, ResourcePanel::MaxResourceCount);
    _ticketPanel->Show(true);
    FadeLegendIcons(0);
    const ResourceType kind = tile->GetResourceType();
    const Ref<RectTransform> target = _resourcePanel->GetResourcePivot(kind);
    // The start and the target are read now and copied into the callbacks, so the loads below do
    // not need the tile any more.
    const Vector3 start = tile->GetTransform()->Position();
    // The claim has been credited; the counter catches up as the particles land.
    const Action<> landed(this, [this, kind] {
        _resourcePanel->Refresh(kind, true);
        ResourcesClaimed();
    });
    // Two loads in a row: the resource data comes first because the particle sprite is loaded
    // through it.
    AssetManager::Assets().LoadResourceData(
        kind, {this, [this, target, start, landed](Asset<ResourceData> data) {
                   // With no data there is nothing to fly, yet landed still has to run, or the
                   // panels would stay open and the legend icons faded out.
                   if (!data) return landed();
                   data->LoadParticleSprite({this, [this, target, start, landed](Asset<Sprite> sprite) {
                                                 const ParticleSettings settings(target, sprite, 0.4f, 0.4f, 0.25f, 30,
                                                                                 6, 0);
                                                 _gameUI->SpawnParticleCircle(settings, SECRET_PARTICLES, start,
                                                                              SECRET_PARTICLE_SPACING, {}, landed);
                                             }});
               }});
}

void SimpleMapScreen::ResourcesClaimed() {
    FadeLegendIcons(1);
    _ticketPanel->Hide(true);
    _resourcePanel->Hide(true);
}

}  // namespace UI::Screens::SimpleMapScreen
