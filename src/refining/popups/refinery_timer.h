#pragma once

#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/routine.h"
#include "foundation/processes/process_handle.h"

class Refinery;

/// The countdown of a refinery's whole queued run in the new interface, read from its saved start and skips. It
/// ticks once a real second and tells its listeners.
class RefineryTimer : public Tracked {
public:
    explicit RefineryTimer(Ref<Refinery> refinery);

    void StartTimer();
    void StopTimer();
    /// Reads the seconds left from the save again, after a skip.
    void UpdateSecondsLeft();
    void UpdateValues();
    /// Unless an equal one is listed.
    void AddListener(Action<> action);
    void RemoveListener(const Action<>& action);
    /// Seconds until the next product is done; 0 for an instant refinery.
    int GetSecondsLeftTillTick() const;

    int StartTime() const { return _startTime; }
    int SecondsLeft() const { return _secondsLeft; }
    /// The share of the run still to go, 1 to 0; 0 without a run.
    float NormalizedValue() const { return _normalizedValue; }
    /// Empty below a second.
    const std::string& TimerText() const { return _timerText; }
    bool Running() const { return _timerProcess.Running(); }

private:
    int Duration() const;
    Routine Tick();

    int _startTime = 0;  ///< Whole seconds that the queue takes from its start.
    int _secondsLeft = 0;
    float _normalizedValue = 0;
    std::string _timerText;
    Ref<Refinery> _refinery;
    std::vector<Action<>> _listeners;
    ProcessHandle _timerProcess{"RefineryTimer/Timer"};
};
