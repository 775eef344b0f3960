/*
 * Creates timers and completes them by the satellite's clock. A polling routine looks for due
 * timers; it starts when the clock becomes available or a timer is created, and is killed when the
 * clock becomes unavailable, focus is lost or no timers are left. Completing a timer does not take
 * it off the list, which is what `Dispose` does.
 */
#include "foundation/clock/supervisor.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/data/type_registry.h"
#include "foundation/clock/routine_manager.h"
#include "foundation/clock/satellite.h"
#include "foundation/utilities/collection_ext.h"

namespace Vornack::Clockwork::Timers {
namespace {

constexpr const char* WATCHER_ROUTINE_ID = "Supervisor/Watcher";
constexpr float WATCHER_UPDATE_DELAY = 0.1f;

}  // namespace

REGISTER_COMPONENT(Supervisor);

void Supervisor::Construct(Ref<Satellite> satellite, Ref<IRoutineManager> routineManager,
                           const std::vector<Shared<Timer>>& timers) {
    _satellite = satellite;
    _routineManager = routineManager;
    // These timers raise no `OnTimerCreated`, and the watcher takes them up when it next starts.
    _timers.insert(_timers.end(), timers.begin(), timers.end());
}

Shared<Timer> Supervisor::Create(const CreateTimerRequest& request) {
    // Read once, so that start and end share one moment: a duration of 90 ends exactly 90 seconds
    // after the start.
    const DateTime now = Now();
    TimerId id = request.Id ? *request.Id : TimerId{Guid::New().ToString()};
    const auto timer = MakeShared<Timer>(std::move(id), now, now.AddSeconds(request.Duration), request.Settings);
    _timers.push_back(timer);
    timer->Start(now);
    RunWatcherIfNeeded();
    // Raised last, when the timer is already started and listed, so a listener may dispose of it
    // at once.
    OnTimerCreated.Raise(*timer);
    return timer;
}

void Supervisor::Pause(Shared<Timer> timer) {
    timer->Pause(Now());
}
void Supervisor::Resume(Shared<Timer> timer) {
    timer->Resume(Now());
}
void Supervisor::Complete(Shared<Timer> timer) {
    timer->Complete(Now());
}
void Supervisor::Skip(Shared<Timer> timer, TimeSpan span) {
    timer->Skip(span);
}

void Supervisor::PauseAll() {
    // Works on a copy, so the loop stays valid if pausing a timer leads to a change of the list.
    for (const Shared<Timer>& timer : std::vector(_timers)) {
        if (timer->Settings() == TimerSettings::Pausable && !timer->Paused()) Pause(timer);
    }
}

void Supervisor::ResumeAll() {
    for (const Shared<Timer>& timer : std::vector(_timers)) {
        if (timer->Settings() == TimerSettings::Pausable && timer->Paused()) Resume(timer);
    }
}

void Supervisor::Dispose(Shared<Timer> timer) {
    // A timer that is no longer listed raises nothing, so a second call has no effect.
    if (CollectionExt::Remove(_timers, timer)) OnDisposed.Raise(*timer);
}

void Supervisor::Dispose(const TimerId& id) {
    // If several timers share an id, the first in the list is taken.
    Dispose(CollectionExt::FirstOrValue(_timers, [&](const Shared<Timer>& timer) { return timer->Id() == id; }));
}

float Supervisor::GetProgress(const Shared<Timer>& timer) const {
    // A paused timer is measured at the moment of its pause, so its progress stands still.
    const DateTime moment = timer->Paused() ? timer->PausedAt() : Now();
    if (moment < timer->StartedAt()) return 0;
    if (moment >= timer->CompleteAt() || timer->Completed()) return 1;
    const DateTime start = timer->StartedAt() + timer->PauseDuration();
    // A clock that stands at its last known time can lag behind the end of a pause.
    if (moment <= start) return 0;
    // The checks above leave `start < moment < CompleteAt`, so the divisor is positive. With a
    // start of 0, a pause of 10 and an end at 110, moment 60 gives 50 / 100 = 0.5.
    return static_cast<float>((moment - start).TotalSeconds() / (timer->CompleteAt() - start).TotalSeconds());
}

TimeSpan Supervisor::GetRemainingDuration(const Shared<Timer>& timer) const {
    // Independent of the clock: a timer that ends at 100 and was paused at 70 has 30 seconds left
    // for as long as the pause lasts.
    if (timer->Paused()) return timer->CompleteAt() - timer->PausedAt();
    return std::max(timer->CompleteAt() - Now(), TimeSpan::ZERO);
}

void Supervisor::OnStarted() {
    // The clock may have become available before this component listens, and that event will not
    // come again.
    if (_satellite->Available()) StartWatcher();
    _satellite->OnAvailable.Add(this, &Supervisor::StartWatcher);
    _satellite->OnUnavailable.Add(this, &Supervisor::StopWatcher);
}

void Supervisor::Teardown() {
    if (_satellite) {
        _satellite->OnAvailable.RemoveOwner(this);
        _satellite->OnUnavailable.RemoveOwner(this);
    }
    if (_routineManager) _routineManager->Kill(WATCHER_ROUTINE_ID);
}

void Supervisor::OnApplicationFocus(bool focused) {
    // Regained focus needs no case here: the satellite syncs then, and its `OnAvailable` starts
    // the watcher.
    if (!focused) StopWatcher();
}

void Supervisor::StartWatcher() {
    ResumeAll();
    RunWatcherIfNeeded();
}

void Supervisor::StopWatcher() {
    // `Available` is already false when `OnUnavailable` is raised, so this pauses timers only when
    // focus is lost while the clock still runs.
    if (_satellite->Available()) PauseAll();
    _routineManager->Kill(WATCHER_ROUTINE_ID);
}

void Supervisor::RunWatcherIfNeeded() {
    // The check is needed because `Run` throws on a taken key.
    if (!_timers.empty() && !_routineManager->Exists(WATCHER_ROUTINE_ID))
        _routineManager->Run(WATCHER_ROUTINE_ID, Watch());
}

Routine Supervisor::Watch() {
    // Puts off the first pass, so that even a timer of zero duration is not completed inside
    // `Create` and its caller can still add listeners.
    co_yield Wait::EndOfFrame();
    while (!_timers.empty()) {
        // Over a copy, since a timer's listeners may dispose of timers and create others.
        for (const Shared<Timer>& timer : std::vector(_timers)) {
            // The second test skips a timer that a listener disposed of earlier in this pass.
            if (!IsDue(timer) || !CollectionExt::Contains(_timers, timer)) continue;
            // Guarded one by one, so that a failing listener does not keep the other timers from
            // completing.
            Guarded("A listener of a completed timer", [&] { Complete(timer); });
        }
        co_yield Wait::UnscaledSeconds(WATCHER_UPDATE_DELAY);
    }
    // The key outlives its routine, so without this `RunWatcherIfNeeded` would find it taken and
    // start no new watcher.
    _routineManager->Kill(WATCHER_ROUTINE_ID);
}

bool Supervisor::IsDue(const Shared<Timer>& timer) const {
    // Availability is tested here too, because `Create` can start the watcher while the clock
    // stands still.
    return _satellite->Available() && timer->StartTime() <= Now() && !timer->Completed() && !timer->Paused() &&
           GetRemainingDuration(timer) <= TimeSpan::ZERO;
}

DateTime Supervisor::Now() const {
    return _satellite->Time();
}

}  // namespace Vornack::Clockwork::Timers
