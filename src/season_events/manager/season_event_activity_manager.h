#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/shared.h"
#include "engine/core/tracked.h"
#include "foundation/processes/process_handle.h"
#include "season_events/catalogue/season_event_data.h"

class SeasonEventManager;
class SeasonEventSave;
class Transform;

/// Resets the event activities at every UTC midnight and credits their progress up to the daily caps.
class SeasonEventActivityManager : public Tracked {
public:
    explicit SeasonEventActivityManager(SeasonEventManager& manager) : _manager(manager) {}

    void Initialize(Shared<SeasonEventSave> seasonSave, Shared<SeasonEventData> eventData);
    void Teardown() { _timerProcess.Kill(); }
    bool ProgressActivity(SeasonEventDailyActivityType type, int summaryAmount, Ref<Transform> resourceFlyPivot);
    void ResetActivities();
    bool IsPremium() const;
    bool IsGolden() const;

private:
    Routine ResetTimer(std::int64_t startTime);
    void ShowFeedback(int amount, Ref<Transform> resourceFlyPivot);

    static constexpr float _timerStep = 1;  ///< Unscaled seconds.

    SeasonEventManager& _manager;
    Shared<SeasonEventSave> _seasonSave;
    Shared<SeasonEventData> _currentEventData;
    ProcessManagement::ProcessHandle _timerProcess{"SeasonEventActivityManager/Timer"};
};

/// Reports what the player does in the world to the event activities.
class SeasonEventActivityListener : public Tracked {
public:
    explicit SeasonEventActivityListener(SeasonEventManager& manager) : _manager(manager) {}

    void Subscribe();
    void Unsubscribe();

private:
    void Progress(SeasonEventDailyActivityType type, int amount);

    SeasonEventManager& _manager;
};
