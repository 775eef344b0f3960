/*
 * Brings a new game scene from loading screen to play in one routine: publisher and server time,
 * services and saves, features, level, interface, then the fade. Run holds the order and the
 * waits; the other methods are its steps and hand results on through the game manager, the level
 * data and the loaded level. If no level data is found, or the level does not load, it logs an
 * error and ends before the finished flag is set. Listeners are registered with this object as
 * owner, and Teardown removes them by that owner. A flag outside the class lets some analytics go
 * out only on the first start of the process.
 */
#include "shell/game/start_up_sequence.h"
#include "foundation/utilities/developer_hook.h"

#include "online/remote/remote_auto_save.h"
#include "online/remote/remote_storage_manager.h"

#include "audio_input/controls/controls_manager.h"
#include "audio_input/music/music_system.h"
#include "daily/activities/daily_activity_manager.h"
#include "daily/bonus/offline_resource_manager.h"
#include "daily/golden_tools/golden_tool_controller.h"
#include "daily/puzzle/daily_puzzle_manager.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/engine.h"
#include "foundation/clock/routine_manager.h"
#include "foundation/clock/satellite.h"
#include "foundation/clock/supervisor.h"
#include "foundation/clock/suspend_supervisor_service.h"
#include "foundation/clock/timer_repository.h"
#include "foundation/clock/trelkit_date_time_provider.h"
#include "home/planet/home_planet.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/save_data_cache.h"
#include "persistence/save_manager.h"
#include "platform/publisher/advertisements.h"
#include "platform/services_core.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/challenges/challenge_rewards.h"
#include "progression/objectives/objective_manager.h"
#include "progression/prestige/prestige.h"
#include "progression/prestige/prestige_decrease_tracker.h"
#include "progression/quests/quest_manager.h"
#include "progression/tile_pass/tile_pass_manager.h"
#include "purchases/offers/limited_offer_call_manager.h"
#include "purchases/store/game_purchaser.h"
#include "purchases/store/shop_data.h"
#include "season_events/manager/season_event_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/game/start_up_popups.h"
#include "shell/levels/level_data.h"
#include "shell/levels/level_manager.h"
#include "shell/pools/effect_manager.h"
#include "shell/pools/pool_manager.h"
#include "shell/pools/trash_manager.h"
#include "shell/publisher/remotes.h"
#include "shell/publisher/resource_ad_manager.h"
#include "shell/repositories/level_repository.h"
#include "shell/repositories/repository_collection.h"
#include "shop/core/shop_manager.h"
#include "travel/environment/environment_manager.h"
#include "travel/xray/xray_manager.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/core/game_ui.h"
#include "ui/screens/loading/loading_screen.h"
#include "ui/screens/pause/pause_screen_manager.h"
#include "world/level/level.h"

using Analytics::AnalyticsTracker;
using Qivra::Clockwork::TimerRepository;
using Vornack::Clockwork::Timers::Timer;

namespace {

/// True until the first start-up of the process has sent its analytics.
bool firstStart = true;

// Both values outlive the scene, so without this a later run in the same process would count as a
// restart and could open on a leftover level.
const FrameHook FORGET_RUN(FramePhase::Shutdown, [] {
    firstStart = true;
    GameManager::LevelOverride = nullptr;
});

const Data::Repositories::Level::LevelRepository& Levels() {
    return *AssetManager::Repositories().levelRepository;
}

/// A cold start once the way home is open lands on the home planet.
void OverrideStartingLevel() {
    // With a previous level the scene has been restarted, and the saved level must stand, since
    // ChangeLevel has just written it.
    if (LevelManager::PreviousLevelData || !Prestige::DynamicPortalUnlocked()) return;
    SaveManager::I->Game()->SetLevel(HomeSave::LEVEL_HOME_KEY);
}

}  // namespace

Routine StartUpSequence::Run() {
    PrepareRun();
    co_yield ConnectToPublisher();

    InitializeServices();
    if (!LoadSavesOfLevel()) {
        ReportFailedLevel();
        co_return;
    }
    // Needs the level's id, so it cannot come before the level data is chosen.
    Qivra::TilePass::TilePassManager::I->Initialize(_levelData->Id());
    co_yield AssetManager::IAPShop().InitializeSpecialOffers();

    Platform::Core().Initialize("production");
    co_yield Wait::Until([] { return Platform::Core().Initialized(); });

    InitializeFeatures();
    co_yield LevelManager::I->LoadLevel(_levelData, {this, [this](Ref<Level> level) {
                                                         _level = level;
                                                         _levelLoaded = true;
                                                     }});
    // The flag is set only by the callback, so a load that ended without calling back is told
    // apart here.
    if (!_levelLoaded) {
        ReportFailedLevel();
        co_return;
    }

    DressLevel();
    co_yield GameUI::I->Setup(_level);
    // A home level has content of its own to wait for; the interface does not count as ready until
    // it is there.
    if (const Ref<HomePlanet> home = _level->GetHomePlanet()) co_yield home->WaitForInitialContent();
    _interfaceReady = true;

    // Runs while the loading screen still covers the scene, so the managers are set up and the
    // first pop-ups chosen before the player sees the level.
    EnterLevel();
    GameUI::I->loadingScreen->SetProgress(1);
    // The bar's fill is waited for apart from the progress set above, so the fade starts from a
    // full bar.
    co_yield Wait::Until([] { return GameUI::I->loadingScreen->Fill() >= 1; });
    co_yield GameUI::I->loadingScreen->FadeIntoGameSequence();

    if (ObjectiveManager::I) ObjectiveManager::I->Initialize(_level);
    // Set before the remote sign-in, so a slow answer there does not hold back the end of the
    // start-up.
    _finished = true;
    // InternetIsOn is switched on by the game manager's regular check, not by the stamp fetched in
    // ConnectToPublisher.
    if (_game.InternetIsOn() && Saves::Remote::RemoteStorageManager::I) {
        co_yield Saves::Remote::RemoteStorageManager::I->Authenticate();
    }
}

// The static events live on when the scene goes; a listener left behind would call into a
// destroyed object. The supervisor belongs to the scene and may be gone already, hence its test.
void StartUpSequence::Teardown() {
    Remotes::OnInterstitialClosed.RemoveOwner(this);
    Remotes::OnRewardedClosed.RemoveOwner(this);
    Timer::OnUpdated.RemoveOwner(this);
    if (_game.supervisor) _game.supervisor->OnDisposed.RemoveOwner(this);
    _adStopWatch.Teardown();
    _timerAdjusterManager.Teardown();
}

void StartUpSequence::PrepareRun() {
    // The flag is cleared only in SendStartAnalytics, so a start that fails before that point
    // still leaves the next one as the first.
    if (firstStart) Platform::Analytics().TrackApplicationLoaded();
    // The scale outlasts the scene, so a value left by the one before would carry over into this
    // start.
    Time::SetScale(1);
    Screen::SetKeptAwake(true);
    Remotes::InitializeEvents();
    _adStopWatch.Initialize();
    // The adjuster keeps to the stop watch passed here, so that one is initialised first.
    _timerAdjusterManager.Initialize(&_adStopWatch);
}

Routine StartUpSequence::ConnectToPublisher() {
    // The later steps read the remote configuration, so nothing goes on until the publisher is
    // ready.
    co_yield Wait::Until(&Remotes::Initialized);
    Remotes::RefreshConfig();
    Remotes::SendEvents = !DeveloperHook::Tools().DebugMode();

    Remotes::OnInterstitialClosed.Add(this, &AnalyticsTracker::TrackInterstisialAdEnded);
    Remotes::OnRewardedClosed.Add(this, &AnalyticsTracker::TrackRewardedAdEnded);

    // Stands in until a stamp arrives: the first one parsed overwrites it, to keep the pair of
    // stamp and seconds together.
    _game._secondsOnEpochLoad = static_cast<int>(Time::Unscaled());
    // The answer goes straight to LoadRuntimeData, so the time is set here without announcing a
    // connection. No failure handler is passed, and the start-up goes on without server time.
    co_yield Remotes::GetRuntimeData({&_game, &GameManager::LoadRuntimeData});
}

// The order matters: the repositories are used by the later steps, and the main saves must be
// loaded before the starting level is overridden in them and the clock is started.
void StartUpSequence::InitializeServices() {
    if (Saves::Remote::RemoteAutoSave::I) Saves::Remote::RemoteAutoSave::I->Setup();
    LevelManager::I->Initialize();
    EventManager::Initialize();
    AssetManager::I->Initialize();
    AssetManager::Repositories().CreateRenewable();
    MusicSystem::I->Initialize();
    PoolManager::CleanPools(true);
    _game._resourceAdManager = MakeShared<ResourceAdManager>();
    _game._resourceAdManager->Initialize();
    SaveManager::I->LoadMainSaves();
    if (Qivra::QuestSystem::QuestManager::I) Qivra::QuestSystem::QuestManager::I->Initialize();
    OverrideStartingLevel();
    StartClock();
}

void StartUpSequence::StartClock() {
    // The satellite comes first because the supervisor is built on it.
    _game.satellite->Construct(_game.routineManager, MakeShared<Qivra::Clockwork::TrelkitDateTimeProvider>());

    const Shared<TimerRepository> timers = AssetManager::Repositories().timerRepository;
    _game.supervisor->Construct(_game.satellite, _game.routineManager, timers->GetAll());
    _game.suspendSupervisorService->Initialize();
    // Both listeners are in place before the supervisor is activated, so no timer change after
    // that goes unsaved. They share ownership of the repository, which keeps it alive as long as
    // they are registered.
    _game.supervisor->OnDisposed.Add(this, [timers](const Timer& timer) { timers->Delete(timer); });
    Timer::OnUpdated.Add(this, [timers](const Timer& timer) { timers->Save(timer); });
    _game.supervisor->SetActive(true);
}

bool StartUpSequence::LoadSavesOfLevel() {
    // An override wins over the save and leaves the saved level untouched.
    _levelData = GameManager::LevelOverride ? GameManager::LevelOverride : SavedLevel();
    if (!_levelData) return false;

    // The previous level may be unknown, on a new game for one; null is then passed on in its
    // place.
    const auto previous = Levels().GetWithSaveId(SaveManager::I->Game()->PreviousLevelSaveId());
    const auto previousData = previous ? LevelManager::I->GetLevelData(previous->id) : nullptr;
    SaveManager::I->LoadLevelSaves(*_levelData, previousData.Get());
    // Only now: the level saves ask the override whether they are kept.
    GameManager::LevelOverride = nullptr;
    return true;
}

Shared<LevelData> StartUpSequence::SavedLevel() const {
    GameSave& game = *SaveManager::I->Game();
    auto level = Levels().GetWithSaveId(game.CurrentLevelSaveId());
    // With no known level under the saved id, play falls back to the first one, which is also
    // stored as current and unlocked, so the next start finds it. Null only if the first level is
    // unknown too or has no data.
    if (!level) {
        level = Levels().Get(LevelManager::I->GetFirstLevelId());
        if (!level) return nullptr;
        game.SetCurrentLevelSaveId(level->saveId);
        game.UnlockLevel(level->saveId);
    }
    return LevelManager::I->GetLevelData(level->id);
}

void StartUpSequence::InitializeFeatures() {
    GamePurchaser::I->Initialize();
    TrashManager::Initialize(_game.trashHolder);
    EffectManager::Initialize(&_game, _game.effectHolder);
    DeveloperHook::Tools().StartPanel();
    // Comes before the interface is initialised, so that starts out in the right language.
    _game.ApplyLanguage();
    LevelManager::I->Initialize();
    SaveDataCache::I->CacheData();
    Qivra::Achievements::AchievementManager::I->Initialize();
    GameUI::I->Initialize(_levelData);
    GameUI::I->loadingScreen->SetProgress(0.2f);
    // Runs on a process of the game manager, beside the start-up, which does not wait for the
    // cooldown.
    _game._checkRefineryAdCooldownProcess.Run(CheckRefineryAdCooldown());
    GameUI::I->loadingScreen->SetProgress(0.3f);
    OfflineResourceManager::I->Initialize(false);
    DailyActivities::DailyActivityManager::I->Initialize();
    PayDueChallengeRewards();
}

Routine StartUpSequence::CheckRefineryAdCooldown() {
    const double now = TimeSpan(DateTime::Now().Ticks()).TotalSeconds();
    // The expiry is compared with local time in seconds. Both are large numbers and stay in double
    // precision; only their difference is narrowed. An expiry 90 seconds ahead waits 90 seconds,
    // one already past goes straight to the check.
    const double remaining = SaveManager::I->Game()->RefineryAdCooldownExpirationTime() - now;
    if (remaining > 0) co_yield Wait::Seconds(static_cast<float>(remaining));
    SaveManager::I->Game()->CheckRefineryAdCooldown();
}

void StartUpSequence::ReportFailedLevel() const {
    // Level data is null when none could be chosen, and the id is then left blank; it is set when
    // the level itself failed to load.
    Log::Error("Failed to load level ({})", _levelData ? _levelData->Id() : "");
}

void StartUpSequence::DressLevel() {
    _limitedOfferCallManager = MakeShared<LimitedOfferCallManager>();
    if (_levelData->Type() == LevelType::Home) _prestigeDecreaseTracker = MakeShared<PrestigeDecreaseTracker>();
    EnvironmentManager::I->Initialize();
    if (_levelData->Type() == LevelType::Home) {
        Platform::Advertisements().HideBanner();
    } else if (Remotes::Config().bannerEnabled == 1) {
        Platform::Advertisements().ShowBanner();
    }
    // Has to follow the loading of the level, because the quality tier reads that level's fog
    // distance.
    _game.ApplySettings();

    GameSave& game = *SaveManager::I->Game();
    if (game.LevelUnlocked("Level1")) game.SetSingleResourceOfferEnabled(true);
    SeasonEventManager::I->Initialize();
}

// Analytics go out before the pop-ups, so the rate-us flag is read as earlier starts left it.
// LevelLoaded is raised last, when the managers above it have been initialised and its listeners
// can use them.
void StartUpSequence::EnterLevel() {
    DailyPuzzle::DailyPuzzleManager::I->Initialize();
    _game.SetStartingGameState();
    SendStartAnalytics();
    StartUpPopups::CheckInitialPopups();
    StartUpPopups::PreMainMenuPopUps();
    XRayManager::I->Initialize();
    ControlsManager::I->SetControlType(ControlsType::Touch);
    Shop::ShopManager::I->Initialize();
    UI::Screens::PauseScreen::PauseScreenManager::I->Initialize();
    GoldenTools::GoldenToolController::I->Initialize();
    BreadcrumbManager::I->Initialize();
    EventManager::Events.LevelLoaded.Raise();
}

void StartUpSequence::SendStartAnalytics() {
    if (SaveManager::I->Game()->ShowedRateUs()) Remotes::TrackRateUs();
    // Reads and clears the flag in one step, so a scene restart skips this block and sends only
    // what stands outside it.
    if (std::exchange(firstStart, false)) {
        AnalyticsTracker::ScreenOrientationOnStart(Screen::IsPortrait() ? "Portrait" : "LandscapeLeft");
        AnalyticsTracker::TrackAppStart();
        AnalyticsTracker::TrackVipStatus();
    }
    AnalyticsTracker::TrackLastPlanetKey();
}
