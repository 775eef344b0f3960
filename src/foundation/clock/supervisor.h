#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/clock/timer.h"

namespace Vornack::Clockwork {
class IRoutineManager;
class Satellite;
}  // namespace Vornack::Clockwork

namespace Vornack::Clockwork::Timers {

/// Owns every timer, and completes the due ones while the clock is available. A timer stays until it is disposed.
class Supervisor : public Component {
public:
    /// Call it before the component is first activated.
    void Construct(Ref<Satellite> satellite, Ref<IRoutineManager> routineManager,
                   const std::vector<Shared<Timer>>& timers = {});

    /// Makes a timer and starts it.
    Shared<Timer> Create(const CreateTimerRequest& request);
    void Pause(Shared<Timer> timer);
    void Resume(Shared<Timer> timer);
    void Complete(Shared<Timer> timer);
    void Skip(Shared<Timer> timer, TimeSpan span);
    /// Only the pausable timers heed these.
    void PauseAll();
    void ResumeAll();
    void Dispose(Shared<Timer> timer);
    void Dispose(const TimerId& id);

    /// The share of the run time that has passed, pauses left out.
    float GetProgress(const Shared<Timer>& timer) const;
    /// Negative only for a timer that was paused after it fell due.
    TimeSpan GetRemainingDuration(const Shared<Timer>& timer) const;
    const std::vector<Shared<Timer>>& Timers() const { return _timers; }

    SceneEvent<const Timer&> OnTimerCreated;
    SceneEvent<const Timer&> OnDisposed;

private:
    void OnStarted() override;
    void Teardown() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override { OnApplicationFocus(!paused); }

    void StartWatcher();
    void StopWatcher();
    void RunWatcherIfNeeded();
    Routine Watch();
    bool IsDue(const Shared<Timer>& timer) const;
    DateTime Now() const;

    std::vector<Shared<Timer>> _timers;
    Ref<IRoutineManager> _routineManager;
    Ref<Satellite> _satellite;
};

}  // namespace Vornack::Clockwork::Timers
