#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/component.h"
#include "foundation/processes/process_handle.h"
#include "shell/game/game_state.h"

class LevelData;
class ResourceAdManager;
class StartUpSequence;
namespace Qivra::TilePass {
class TilePassManager;
}

namespace Qivra::Clockwork {
class SuspendSupervisorService;
}
namespace Vornack::Clockwork {
class RoutineManager;
class Satellite;
}  // namespace Vornack::Clockwork
namespace Vornack::Clockwork::Timers {
class Supervisor;
}

/// The top of the game scene: starts everything, ticks the features, keeps the server time, pauses, and changes level
/// by restarting the scene. Every restart makes a new one.
class GameManager : public Component {
public:
    static constexpr char GAME_SCENE[] = "GameScene";
    static constexpr float CONNECTION_CHECK_INTERVAL = 1;  ///< Seconds of unscaled time.

    static inline Ref<GameManager> I;
    /// A level to start in place of the saved one; the next start-up consumes it.
    static inline Shared<LevelData> LevelOverride;
    /// Raised when `InternetIsOn` flips.
    static inline SceneEvent<> OnConnectivityChanged;

    static void SetLevelOverride(Shared<LevelData> levelData) { LevelOverride = std::move(levelData); }

    /// Whether the start-up has ended and the loading screen has gone.
    bool Ready() const;
    GameState CurrentGameState() const { return _currentGameState; }
    bool GameStarted() const { return _gameStarted; }
    void SetGameState(GameState gameState, bool setScreen = true, bool force = false);
    /// Leaves the main menu for play. `full` also opens the first screen of play, which a cutscene does not want.
    void StartGame(bool full = true);

    bool Paused() const { return _paused; }
    void Pause();
    void Unpause();

    /// `delay` is game time. Refused while the level-complete state shows.
    void ChangeLevel(const std::string& levelKey, int spawnPointIndex, float delay = 0);
    bool Restarting() const { return _restarting; }
    void RestartScene();
    /// Restarts, unless the loading scene still shows.
    void ReloadGame();

    bool InternetIsOn() const { return _internetIsOn; }
    /// The last time stamp received, in Unix seconds, refreshed about once a second; 0 while offline.
    std::int64_t ServerEpochTime() const { return _serverEpochTime; }
    /// The first time stamp since the connection was made, and the whole unscaled seconds at that moment.
    std::int64_t ServerEpochTimeOnLoad() const { return _serverEpochTimeOnLoad; }
    int SecondsOnEpochLoad() const { return _secondsOnEpochLoad; }
    /// The first time stamp plus the unscaled seconds since. Meaningful only while `ServerEpochTimeOnLoad` is not 0.
    std::int64_t CurrentServerTime() const;
    /// `CurrentServerTime` as it stood when the connection last dropped; 0 before any drop.
    std::int64_t ServerTimeAtDrop() const { return _serverTimeAtDrop; }
    /// From the server time to the UTC midnight after `epoch`, in ticks of 100 ns; negative once it has passed.
    std::int64_t TicksTillMidnightFromEpoch(std::int64_t epoch) const;
    /// How many daily rewards have fallen due.
    int GetDailyRewards() const;

    /// Shows an interstitial if one is available.
    static void InterstitialTime(std::string_view adPlacement);
    /// Offers to remove advertisements, once. Safe at any moment, so it may outlive the scene.
    static void ShowNoAdsFirstTime();
    /// The close action for every interstitial.
    static Action<> NoAdsOffer() { return Action<>::Unowned(&ShowNoAdsFirstTime); }

    /// A negative index chooses a tier and stores it.
    void ApplyQualityTier(int qualityTierIndex, bool force);
    /// A share of the native resolution.
    void ChangeResolution(float multiplier);
    /// Given for an upright screen.
    void ChangeResolution(int width, int height);
    void ApplySettings();
    void ApplyLanguage();

    void Describe(Fields& fields) override;

    Ref<Vornack::Clockwork::Satellite> satellite;
    Ref<Vornack::Clockwork::Timers::Supervisor> supervisor;

private:
    friend class StartUpSequence;

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnDeactivated() override;
    void Teardown() override;

    void SetStartingGameState();
    void SendQueuedSoftIncome();

    void UpdateConnection();
    /// False when the text holds no time stamp.
    bool LoadRuntimeData(const std::string& runtimeDataRaw);
    void OnRuntimeAnswer(const std::string& runtimeDataRaw);
    void OnRuntimeFailure();

    Routine ChangeLevelSequence(std::string levelKey, int spawnPointIndex, float delay);
    Routine RestartSceneSequence();
    Routine ChangeResolutionSequence(int width, int height);

    Ref<Vornack::Clockwork::RoutineManager> routineManager;
    Ref<Qivra::Clockwork::SuspendSupervisorService> suspendSupervisorService;
    Ref<Transform> trashHolder;
    Ref<Transform> effectHolder;
    /// Become roots of the scene as soon as it is created.
    std::vector<Ref<Transform>> unparentOnCreate;

    Shared<StartUpSequence> _startUp;
    /// Made with the game manager, for the life of the game scene; published as `TilePassManager::I`.
    Shared<Qivra::TilePass::TilePassManager> _tilePassManager;
    /// Made by the start-up; published as `ResourceAdManager::I`.
    Shared<ResourceAdManager> _resourceAdManager;
    GameState _currentGameState = GameState::MainMenu;
    bool _gameStarted = false;
    bool _paused = false;
    float _previousTimeScale = 1;  ///< Times the normal speed.
    bool _restarting = false;
    bool _internetIsOn = false;
    std::int64_t _serverEpochTime = 0;        ///< Server epoch seconds; 0 while offline.
    std::int64_t _serverEpochTimeOnLoad = 0;  ///< Server epoch seconds; 0 until the first answer.
    int _secondsOnEpochLoad = 0;
    std::int64_t _serverTimeAtDrop = 0;  ///< Server epoch seconds.
    float _connectionCheckTime = 0;      ///< Unscaled.
    float _goldIncomeTime = 0;           ///< Unscaled.

    ProcessManagement::ProcessHandle _runtimeDataLoadProcess{"GameManager/Runtime Data Load"};
    ProcessManagement::ProcessHandle _changeLevelProcess{"GameManager/Change Level"};
    ProcessManagement::ProcessHandle _restartSceneProcess{"GameManager/Restart Scene"};
    ProcessManagement::ProcessHandle _changeResolutionProcess{"GameManager/Change Resolution"};
    ProcessManagement::ProcessHandle _checkRefineryAdCooldownProcess{"GameManager/Check Refinery Ad Cooldown"};
};
