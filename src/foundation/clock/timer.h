#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/scene_event.h"

namespace Vornack::Clockwork::Timers {

enum class TimerSettings { None, Pausable };

struct TimerId {
    std::string ToString() const { return "TimerId { Value = " + Value + " }"; }
    operator const std::string&() const { return Value; }
    bool operator==(const TimerId&) const = default;

    std::string Value;
};

struct CreateTimerRequest {
    std::optional<TimerId> Id;  ///< None for a new GUID.
    int Duration = 0;           ///< Seconds.
    TimerSettings Settings = TimerSettings::None;
};

/// All that a timer knows. Times are UTC; the default date means "not set".
struct TimerSnapshot {
    TimerId Id;
    TimerSettings Settings = TimerSettings::None;
    DateTime StartTime;
    DateTime CompleteAt;  ///< Finished pauses included.
    DateTime ScheduledAt;
    DateTime StartedAt;
    DateTime PausedAt;
    TimeSpan PauseDuration;  ///< Of the finished pauses.
    DateTime CompletedAt;
};

/// A wall-clock timer that runs on while the game is closed. The `Supervisor` makes and drives it.
class Timer {
public:
    Timer(TimerId id, DateTime startTime, DateTime endTime, TimerSettings settings)
        : _state{std::move(id), settings, startTime, endTime} {}
    explicit Timer(TimerSnapshot snapshot) : _state(std::move(snapshot)) {}

    const TimerSnapshot& ToSnapshot() const { return _state; }
    const TimerId& Id() const { return _state.Id; }
    TimerSettings Settings() const { return _state.Settings; }
    DateTime StartTime() const { return _state.StartTime; }
    DateTime CompleteAt() const { return _state.CompleteAt; }
    DateTime ScheduledAt() const { return _state.ScheduledAt; }
    DateTime StartedAt() const { return _state.StartedAt; }
    DateTime PausedAt() const { return _state.PausedAt; }
    TimeSpan PauseDuration() const { return _state.PauseDuration; }
    DateTime CompletedAt() const { return _state.CompletedAt; }
    bool Paused() const { return PausedAt() != DateTime(); }
    bool Completed() const { return CompletedAt() != DateTime(); }

    void Start(DateTime startedAt);
    void Schedule(DateTime scheduledAt);
    void Pause(DateTime pausedAt);
    void Resume(DateTime resumedAt);
    void Skip(TimeSpan span);
    void Complete(DateTime completedAt);

    /// Every change of any timer, before that timer's own event.
    static inline SceneEvent<const Timer&> OnUpdated;

    /// These three drop their listeners once raised.
    SceneEvent<> OnScheduled;
    SceneEvent<> OnStarted;
    SceneEvent<> OnCompleted;

    SceneEvent<> OnPaused;
    SceneEvent<> OnResumed;
    SceneEvent<TimeSpan> OnSkipped;

private:
    void ReportOnce(SceneEvent<>& event);

    TimerSnapshot _state;
};

}  // namespace Vornack::Clockwork::Timers
