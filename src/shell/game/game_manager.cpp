/*
 * Drives the game scene: start-up, game state, pausing and the per-frame update of other managers.
 * OnCreated claims the single instance, OnStarted launches the start-up routine, and OnFrame stays
 * idle until StartGame has set _gameStarted. SetStartingGameState chooses between the main menu
 * and StartGame, and both routes go through SetGameState, which switches the camera and opens the
 * screen. Pausing works through the global time scale, so timers that must go on meanwhile read
 * unscaled time.
 */
#include "shell/game/game_manager.h"

#include "online/remote/remote_auto_save.h"

#include "audio_input/camera/camera_manager.h"
#include "daily/activities/daily_activity_manager.h"
#include "daily/bonus/offline_resource_manager.h"
#include "daily/golden_tools/golden_tool_controller.h"
#include "daily/puzzle/daily_puzzle_manager.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "foundation/clock/routine_manager.h"
#include "foundation/clock/satellite.h"
#include "foundation/clock/supervisor.h"
#include "foundation/clock/suspend_supervisor_service.h"
#include "home/planet/home_planet.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "platform/runtime/runtime_endpoint.h"
#include "progression/quests/quest_manager.h"
#include "progression/tile_pass/tile_pass_manager.h"
#include "season_events/manager/season_event_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/analytics/milestone_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/start_up_sequence.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/publisher/remotes.h"
#include "shop/core/shop_manager.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/core/game_ui.h"
#include "ui/screens/hud/gameplay_screen.h"
#include "ui/screens/pause/pause_screen_manager.h"
#include "world/carryables/movable_object_manager.h"
#include "world/level/level.h"

REGISTER_COMPONENT(GameManager);

namespace {

/// Unscaled seconds between looks at an empty queue of coin reports.
constexpr float SOFT_INCOME_INTERVAL = 30;

}  // namespace

void GameManager::Describe(Fields& fields) {
    fields("routineManager", routineManager);
    fields("satellite", satellite);
    fields("supervisor", supervisor);
    fields("suspendSupervisorService", suspendSupervisorService);
    fields("trashHolder", trashHolder);
    fields("effectHolder", effectHolder);
    fields("unparentOnCreate", unparentOnCreate);
    fields.Inspect("paused", _paused);
    fields.Inspect("gameStarted", _gameStarted);
    fields.Inspect("internetIsOn", _internetIsOn);
    fields.Inspect("serverEpochTime", _serverEpochTime);
    fields.Method("Pause", &GameManager::Pause);
    fields.Method("Unpause", &GameManager::Unpause);
    fields.Method("StartGame", &GameManager::StartGame);
    fields.Method("RestartScene", &GameManager::RestartScene);
}

void GameManager::OnCreated() {
    if (!ClaimInstance(I)) return;
    _tilePassManager = MakeShared<Qivra::TilePass::TilePassManager>();
    _connectionCheckTime = Time::Unscaled();
    _internetIsOn = Platform::Runtime().Reachable();
    // The exchange empties the list, so the references aren't kept after their objects have been
    // detached. Empty entries are skipped.
    for (const Ref<Transform>& transform : std::exchange(unparentOnCreate, {})) {
        if (transform) transform->SetParent(nullptr);
    }
}

void GameManager::OnStarted() {
    if (I != this) return;
    _startUp = MakeShared<StartUpSequence>(*this);
    StartRoutine(_startUp->Run());
}

bool GameManager::Ready() const {
    // _startUp is null until OnStarted has run, so it must be tested first.
    return _startUp && _startUp->Finished() && !_restarting;
}

void GameManager::OnDeactivated() {
    for (ProcessHandle* process : {&_runtimeDataLoadProcess, &_changeLevelProcess, &_restartSceneProcess,
                                   &_changeResolutionProcess, &_checkRefineryAdCooldownProcess}) {
        process->Kill();
    }
}

void GameManager::Teardown() {
    if (_startUp) _startUp->Teardown();
}

void GameManager::OnFrame() {
    if (!_gameStarted) return;
    UpdateConnection();
    GameUI::I->OnUpdate();
    DailyActivities::DailyActivityManager::I->OnUpdate();
    Shop::ShopManager::I->OnUpdate();
    DailyPuzzle::DailyPuzzleManager::I->OnUpdate();
    UI::Screens::PauseScreen::PauseScreenManager::I->OnUpdate();
    MovableObjectManager::I->OnUpdate();
    SendQueuedSoftIncome();
}

void GameManager::SendQueuedSoftIncome() {
    // Only an empty queue moves this time forward. While reports are waiting, one goes out per
    // frame: three reports take three frames, and the next look at an empty queue starts the
    // 30-second wait. A paused game doesn't stretch that wait.
    if (Time::Unscaled() <= _goldIncomeTime) return;
    ResourceSave& resources = *SaveManager::I->Resources();
    const auto& queue = resources.SoftCurrencyAnalyticEventDatas();
    if (queue.empty()) {
        _goldIncomeTime = Time::Unscaled() + SOFT_INCOME_INTERVAL;
        return;
    }
    // Taken by value, because its key is still needed while the queue is being changed.
    const auto report = *queue.begin();
    Analytics::AnalyticsTracker::TrackSoftIncome(report->amount, report->startAmount, report->key);
    resources.ClearGoldEventQueue(report->key);
}

void GameManager::SetGameState(GameState gameState, bool setScreen, bool force) {
    // Repeating the current state does nothing unless forced. With setScreen false, only the
    // camera and the stored state change.
    if (gameState == _currentGameState && !force) return;
    CameraManager::I->SetCameraState(gameState, force);
    _currentGameState = gameState;
    if (!setScreen) return;
    if (gameState == GameState::Gameplay) {
        GameUI::I->OpenScreen(GameScreenType::Gameplay, {.forced = force},
                              {this, [] { GameUI::I->GetGameplayScreen()->CheckHomePlanet(); }});
    } else if (gameState == GameState::MainMenu) {
        GameUI::I->OpenScreen(GameScreenType::MainMenu, {.forced = force});
    }
}

void GameManager::SetStartingGameState() {
    const auto planet = LevelManager::CurrentPlanetData();
    const bool inDungeon = planet && planet->type == PlanetType::Dungeon;
    // The first setting opens the menu on every planet, the second only in dungeons. With
    // mainMenuActive 0 and mainMenuActiveInDungeon 1, a dungeon starts in the menu and other
    // planets go straight into play. Having no planet data counts as not being in a dungeon.
    if (Remotes::Config().mainMenuActive == 1 || (inDungeon && Remotes::Config().mainMenuActiveInDungeon == 1)) {
        SetGameState(GameState::MainMenu, true, true);
    } else {
        StartGame(true);
    }
}

void GameManager::StartGame(bool full) {
    // Play has to be entered through this method. SetGameState alone would store Gameplay without
    // setting _gameStarted, and this test would then turn later calls away.
    if (_currentGameState == GameState::Gameplay) return;
    GameUI& ui = *GameUI::I;
    if (!ui.GetLevel()) ui.SetLevel(LevelManager::CurrentLevel);
    SetGameState(GameState::Gameplay, true, true);
    ui.UnloadScreen(GameScreenType::MainMenu);
    ui.UnloadScreen(GameScreenType::Settings);
    ui.PreLoadUI(GameScreenType::Pause);
    EventManager::Events.StartGameSequenceStarted.Raise();
    if (full) {
        const Ref<Level> level = LevelManager::CurrentLevel;
        const Ref<HomePlanet> home = level ? level->GetHomePlanet() : nullptr;
        // A full start shows the home resource screen when the level has a home planet whose check
        // asks for it, and the gameplay screen otherwise. Other starts keep the screen that
        // SetGameState opened.
        if (home && home->CheckHomeResources()) {
            ui.ShowHomeResourceScreen(level, nullptr);
        } else {
            ui.OpenScreen(GameScreenType::Gameplay);
        }
    }
    // Set between the two events: listeners of the first still run before frame updates are
    // enabled, listeners of the second after.
    _gameStarted = true;
    EventManager::Events.StartGameSequenceFinished.Raise();
}

void GameManager::Pause() {
    // A repeated call must not reach the next line. With a scale of 1.5, the first call stores 1.5
    // and sets 0; a second would store 0, and Unpause would leave time standing still. Calls
    // aren't counted, so one Unpause ends any number of them.
    if (std::exchange(_paused, true)) return;
    _previousTimeScale = Time::Scale();
    Time::SetScale(0);
    EventManager::Events.OnGamePaused.Raise();
}

void GameManager::Unpause() {
    // Without a preceding Pause, _previousTimeScale holds no current value to restore, so the call
    // ends here.
    if (!std::exchange(_paused, false)) return;
    Time::SetScale(_previousTimeScale);
    EventManager::Events.OnGameUnPaused.Raise();
}

void GameManager::OnApplicationPause(bool paused) {
    // This tests the game's own pause, not the argument, which tells whether the application is
    // leaving or returning.
    if (_paused) return;
    (paused ? EventManager::Events.OnAppPaused : EventManager::Events.OnAppUnPaused).Raise();
}

void GameManager::InterstitialTime(std::string_view adPlacement) {
    if (Remotes::InterstitialAvailable(adPlacement)) Remotes::ShowInterstitial(adPlacement, NoAdsOffer());
}

void GameManager::ShowNoAdsFirstTime() {
    // An interstitial shown for a level change closes in the next scene, perhaps before that has started up.
    if (!I || I->_restarting || !I->_startUp || !I->_startUp->InterfaceReady()) return;
    // The save is consulted only after the start-up test above has passed.
    if (Remotes::Config().showNoAdsPopUpAfterFirstInterstitial == 0 || SaveManager::I->Game()->ShowedNoAds()) return;
    // Interstitials that close before the offer has opened would queue it again.
    static bool queued = false;
    // Being static, the flag outlives a scene restart, which a member of this object would not. It
    // is set only after the other tests, so a call turned away earlier doesn't use up the one
    // chance to queue the offer.
    if (std::exchange(queued, true)) return;
    GameUI::I->ShowNoAds();
}
