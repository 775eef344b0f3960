/*
 * Changes a timer's recorded times and then tells the listeners; the caller supplies every moment,
 * as nothing here reads a clock.
 */
#include "foundation/clock/timer.h"

#include <utility>

namespace Vornack::Clockwork::Timers {

void Timer::Start(DateTime startedAt) {
    _state.StartedAt = startedAt;
    ReportOnce(OnStarted);
}

void Timer::Schedule(DateTime scheduledAt) {
    _state.ScheduledAt = scheduledAt;
    _state.CompleteAt += scheduledAt - StartTime();
    ReportOnce(OnScheduled);
}

void Timer::Pause(DateTime pausedAt) {
    _state.PausedAt = pausedAt;
    OnUpdated.Raise(*this);
    OnPaused.Raise();
}

void Timer::Resume(DateTime resumedAt) {
    if (!Paused()) return;
    // The exchange clears PausedAt while reading it, so a pause counts once: due at 160, paused at
    // 120 and resumed at 150 gives 190.
    const TimeSpan pause = resumedAt - std::exchange(_state.PausedAt, {});
    _state.PauseDuration += pause;
    _state.CompleteAt += pause;
    OnUpdated.Raise(*this);
    OnResumed.Raise();
}

void Timer::Skip(TimeSpan span) {
    _state.CompleteAt -= span;
    OnUpdated.Raise(*this);
    OnSkipped.Raise(span);
}

void Timer::Complete(DateTime completedAt) {
    _state.CompletedAt = completedAt;
    ReportOnce(OnCompleted);
}

void Timer::ReportOnce(SceneEvent<>& event) {
    OnUpdated.Raise(*this);
    // The event is emptied before the call, so a listener added during it stays for later.
    std::exchange(event, {}).Raise();
}

}  // namespace Vornack::Clockwork::Timers
