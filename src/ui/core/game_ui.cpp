/*
 * Brings the interface up for a level and passes the frame on to the current screen. Initialize
 * comes first: it stores the level data, resets the overlay, registers the screens that are part
 * of the scene and subscribes to events. Setup then takes the level itself, starts the header
 * panels and waits for the main menu and the settings. The loading set is what ties the preloading
 * to that wait.
 */
#include "ui/core/game_ui.h"
#include "travel/cutscenes/skip_button.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "audio_input/haptics/vibration.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/pointers.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/processes/routine_ext.h"
#include "home/level/home_level.h"
#include "home/planet/home_planet.h"
#include "home/tutorial/tutorial_arrow.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/records/settings_save.h"
#include "persistence/save_manager.h"
#include "progression/prestige/character_panel.h"
#include "purchases/tickets/ticket_panel.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_data.h"
#include "shell/levels/level_manager.h"
#include "ui/core/screen_manager.h"
#include "ui/header/resource_panel.h"
#include "ui/orientation/canvas_scaler_orientation_listener.h"
#include "ui/overlays/interactivity_blocker.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/previews/preview.h"
#include "ui/previews/preview_object.h"
#include "ui/previews/preview_scene.h"
#include "ui/previews/template_preview.h"
#include "ui/screens/loading/loading_screen.h"

REGISTER_COMPONENT(GameUI);

void GameUI::Describe(Fields& fields) {
    fields("canvas", canvas);
    fields("canvasRect", canvasRect);
    fields("uiCamera", uiCamera);
    fields("resourcePanel", resourcePanel);
    fields("ticketPanel", ticketPanel);
    fields("characterPanel", characterPanel);
    fields("popPopUpManager", popPopUpManager);
    fields("skipButton", skipButton);
    fields("loadingScreen", loadingScreen);
    fields("screenHolder", screenHolder);
    fields("particleHolder", particleHolder);
    fields("previewHolder", previewHolder);
    fields("screenManager", screenManager);
    fields("initialScreens", initialScreens);
    fields("transitionAnimator", transitionAnimator);
    fields("interactivityBlocker", interactivityBlocker);
    fields("tutorialArrowPreview", tutorialArrowPreview);
    fields("tutorialArrowCanvas", tutorialArrowCanvas);
    fields("overlayImage", overlayImage);
    fields("overlayToggleDuration", overlayToggleDuration);
    fields("overlayTransparency", overlayTransparency);
    fields("particleTemplate", particleTemplate);
    fields("previewSceneTemplate", previewSceneTemplate);
}

void GameUI::OnCreated() {
    ClaimInstance(I);
}

void GameUI::OnDeactivated() {
    // Stops a fade of the overlay that is still running.
    _overlayProcess.Kill();
}

void GameUI::Teardown() {
    // The events are static and outlast this object, so the subscriptions made in Initialize and
    // LoadTutorialArrow are taken back here.
    EventManager::Events.OnOutOfSpace.RemoveOwner(this);
    EventManager::Events.OnGameSaved.RemoveOwner(this);
    EventManager::Events.OnTutorialCompleted.RemoveOwner(this);
    EventManager::UI.OnOrientationChanged.Remove(this, &GameUI::DockResourceCountersOnTurn);
}

void GameUI::OnRectChanged() {
    // The canvas is still being fitted, and listeners fit it again.
    if (_currentLevelData)
        RoutineExt::StartAfterFrames(
            this, {this, [] { EventManager::UI.OnOrientationChanged.Raise(ScreenExtension::Orientation()); }}, 1);
}

void GameUI::Initialize(Shared<LevelData> levelData) {
    // The parameter is moved from, so the code below reads the member.
    _currentLevelData = std::move(levelData);
    _uiTypeProvider = MakeShared<UITypeProvider>();
    _worldCamera = CameraManager::I->WorldCamera()->GetCamera();
    _tutorialArrowCovered = false;
    // Unanimated and forced, so that the level starts without the dimming.
    HideOverlay(false, true);
    UI::OrientationSwitch::CanvasScalerOrientationListener::SetUpCanvasScaler(*this);
    SaveManager::I->Settings()->SetupScreenOrientation();
    // Removing first keeps a single subscription when Initialize runs again.
    EventManager::UI.OnOrientationChanged.Remove(this, &GameUI::DockResourceCountersOnTurn);
    EventManager::UI.OnOrientationChanged.Add(this, &GameUI::DockResourceCountersOnTurn);

    for (const Ref<GameScreen>& screen : initialScreens) {
        // Screens are initialised while inactive, so each is switched off before it is registered.
        screen->SetActive(false);
        RegisterScreen(screen->Type(), screen);
    }
    skipButton->Hide();
    resourcePanel->Show(true);
    RefreshNoAds();
    // These four screens are requested early on the home level alone.
    if (_currentLevelData->Type() == LevelType::Home) {
        PreLoadUI(GameScreenType::HomeShop);
        PreLoadUI(GameScreenType::HomeEditor);
        PreLoadUI(GameScreenType::HomeResources);
        PreLoadUI(GameScreenType::PlanetRename);
    }

    EventManager::Events.OnOutOfSpace.Add(this, &GameUI::ShowCantSavePopUp);
    EventManager::Events.OnGameSaved.Add(this, &GameUI::ResetOutOfStorageNotified);
}

namespace {

constexpr const char* TUTORIAL_ARROW_ADDRESS = "TutorialArrowPrefab";
constexpr Vector3 TUTORIAL_ARROW_ROTATION{0, 90, 30};
constexpr float TUTORIAL_ARROW_SCALE = 0.4f;

}  // namespace

// The arrow of the home tutorial shows over the interface through its preview, with the dark overlay behind it.
void GameUI::LoadTutorialArrow(Ref<Level> level) {
    const auto preview = tutorialArrowPreview->GetComponent<Qivra::UI::Elements::TemplatePreview>();
    // Without a template preview there is no arrow, and nothing is subscribed.
    if (!preview) return;
    preview->SetupPreview(TUTORIAL_ARROW_ADDRESS, {}, Quat::Euler(TUTORIAL_ARROW_ROTATION),
                          Vector3(TUTORIAL_ARROW_SCALE),
                          {this, [this, preview, level] {
                               // Runs when the preview reports back, so the arrow is looked up
                               // here and not after the SetupPreview call. Until then, and after a
                               // failure, _tutorialArrow cannot be counted on.
                               const Ref<PreviewObject> shown = preview->CurrentPreviewObject();
                               _tutorialArrow = shown ? shown->GetComponentInChildren<::TutorialArrow>(true) : nullptr;
                               if (!_tutorialArrow)
                                   return Log::Error("{} holds no tutorial arrow", TUTORIAL_ARROW_ADDRESS);
                               // The arrow works on the level that was passed to Setup, which the
                               // callback has captured.
                               _tutorialArrow->Initialize(level, false);
                               // From here on the dimming follows the arrow, coming and going with
                               // it.
                               _tutorialArrow->OnShow.Add(this, &GameUI::ShowOverlay);
                               // A lambda, because HideOverlay's default arguments do not apply
                               // through a member pointer.
                               _tutorialArrow->OnHide.Add(this, [this] { HideOverlay(); });
                           }});
    // Subscribed outside the callback, so the end of the tutorial is heard even if the arrow has
    // not loaded yet.
    EventManager::Events.OnTutorialCompleted.Add(this, &GameUI::ReleaseTutorialArrow);
}

Routine GameUI::Setup(Ref<Level> level) {
    _level = level;
    CheckExtraOfferButtonVisibility();
    // The arrow is loaded for a home level whose tutorial is still running.
    if (level.Is<HomeLevel>() && SaveManager::I->Home()->IsTutorial()) LoadTutorialArrow(level);
    resourcePanel->Initialize();
    ticketPanel->Initialize();
    characterPanel->Initialize();
    SetUpFieldOfView();

    PreLoadUI(GameScreenType::MainMenu);
    PreLoadUI(GameScreenType::Settings);
    // Both requests are made before the wait, so the two screens can load side by side. The wait
    // ends when neither type is left in the loading set; it does not look at the registered
    // screens.
    co_yield Wait::While([this] {
        return _loadingScreens.contains(GameScreenType::MainMenu) || _loadingScreens.contains(GameScreenType::Settings);
    });
}

void GameUI::CheckExtraOfferButtonVisibility() {
    GameSave& game = *SaveManager::I->Game();
    // The saved flag is cleared once there is a previous level. Without one it stays set for a
    // later call, and nothing is saved.
    if (!game.ShowExtraOffer() || !LevelManager::PreviousLevelData) return;
    game.SetShowExtraOffer(false);
    game.Save(true);
}

void GameUI::SetUpFieldOfView() const {
    GameCamera& camera = *CameraManager::I->WorldCamera();
    if (ScreenExtension::Orientation() == Screen::Orientation::LandscapeLeft) {
        // While the home planet is edited, an override of 30 becomes 60; otherwise the factor 1
        // leaves it as it is. Orientations other than LandscapeLeft take the camera's default
        // override.
        const float editing = HomePlanet::Editing() ? 2 : 1;
        camera.SetOverrideFOV(Optional(camera.OverrideFOV().Value() * editing));
    } else {
        camera.SetDefaultOverrideFOV();
    }
}

void GameUI::OnUpdate() {
    // There may be no current screen.
    if (_currentScreen) _currentScreen->OnUpdate();
}

void GameUI::ClickFeedback(SoundManager::ButtonType type, bool hapticFeedback) {
    // The sound manager may be absent; the vibration does not depend on it.
    if (SoundManager::I) SoundManager::I->ButtonClick(type);
    if (hapticFeedback) Pellucor::Vibration::Vibrate(Pellucor::HapticTypes::LightImpact);
}

bool GameUI::IsPointerOverUI() {
    const auto& touches = Input::Touches();
    // Only the first touch counts. While it is held, its finger is tested; once it has ended or
    // been cancelled, or with no touch at all, the test falls back to the default pointer.
    const bool held =
        !touches.empty() && touches[0].phase != TouchPhase::Ended && touches[0].phase != TouchPhase::Canceled;
    return held ? Pointers::IsOverInterface(touches[0].fingerId) : Pointers::IsOverInterface();
}

bool GameUI::HomePlanetTutorialCompleted() {
    return SaveManager::I->Home()->IsTutorial();
}
