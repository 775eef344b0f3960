#pragma once

#include "engine/core/action.h"
#include "engine/core/routine.h"
#include "foundation/clock/adjusters/ad_stop_watch.h"
#include "foundation/clock/adjusters/timer_adjuster_manager.h"

class GameManager;
class Level;
class LevelData;
class LimitedOfferCallManager;
class PrestigeDecreaseTracker;

/// Brings the services of a fresh game scene up in their one fixed order. The game manager owns it.
class StartUpSequence : public Tracked {
public:
    explicit StartUpSequence(GameManager& game) : _game(game) {}

    Routine Run();
    /// Undoes the subscriptions that would outlive the scene.
    void Teardown();

    /// Whether the saves are loaded and the interface can show popups.
    bool InterfaceReady() const { return _interfaceReady; }
    /// Whether the loading screen has gone.
    bool Finished() const { return _finished; }

private:
    void PrepareRun();
    Routine ConnectToPublisher();
    void InitializeServices();
    void StartClock();
    bool LoadSavesOfLevel();
    Shared<LevelData> SavedLevel() const;
    void InitializeFeatures();
    Routine CheckRefineryAdCooldown();
    void ReportFailedLevel() const;
    void DressLevel();
    void EnterLevel();
    void SendStartAnalytics();

    GameManager& _game;
    TimerAdjuster::ADStopWatch _adStopWatch;
    TimerAdjuster::TimerAdjusterManager _timerAdjusterManager;
    Shared<LevelData> _levelData;
    Ref<Level> _level;
    /// On the home level, for the life of the scene.
    Shared<PrestigeDecreaseTracker> _prestigeDecreaseTracker;
    Shared<LimitedOfferCallManager> _limitedOfferCallManager;
    bool _levelLoaded = false;
    bool _interfaceReady = false;
    bool _finished = false;
};
