/*
 * Keeps the production window as a single start stamp and derives progress, expiry and idle output
 * from it. Stamping again restarts the full duration, and clearing the stamp ends the window; both
 * save. Once initialised, each clock tick checks for expiry, while time that passed before loading
 * is settled first as whole batches.
 */
#include "refining/limited/timed_limited_refinery_entity.h"

#include <algorithm>
#include <cmath>

#include "foundation/clock/satellite.h"
#include "persistence/records/limited_refinery_save.h"

namespace Qivra::World::LimitedRefineries {

// With a duration of 60 s, 45 s after the stamp gives 1 - 45 / 60 = 0.25. Without a duration, any
// elapsed time gives -1, which RefreshTimer treats as run out.
float TimedLimitedRefineryEntity::TimerProgress() const {
    if (!TimerRunning()) return 0;
    const double duration = GetLevel().timerDuration;
    const double elapsed = (Now() - _timerStartedAt).TotalSeconds();
    if (duration <= 0) return elapsed > 0 ? -1.0f : 0.0f;
    return static_cast<float>(1 - elapsed / duration);
}

void TimedLimitedRefineryEntity::StartTimer() {
    if (!_initialized) return;
    SyncTimer();
    Input(InputMaxAmount());
    OnTimerStarted.Raise();
}

void TimedLimitedRefineryEntity::SyncTimer() {
    if (!_initialized) return;
    _timerStartedAt = Now();
    Save();
}

void TimedLimitedRefineryEntity::StopTimer() {
    // A batch still refining keeps one unit of input; otherwise the input is emptied.
    SetInputAmount(Refining() ? 1 : 0);
    _timerStartedAt = DateTime();
    Save();
    OnTimerEnded.Raise();
}

void TimedLimitedRefineryEntity::RefreshTimer() {
    if (TimerRunning() && TimerProgress() <= 0) StopTimer();
}

void TimedLimitedRefineryEntity::Initialize() {
    InitializeTimer();
    if (_clock) _clock->OnPointTick.Add(this, &TimedLimitedRefineryEntity::RefreshTimer);
    LimitedRefineryEntity::Initialize();
}

void TimedLimitedRefineryEntity::Teardown() {
    if (_clock) _clock->OnPointTick.Remove(this, &TimedLimitedRefineryEntity::RefreshTimer);
    LimitedRefineryEntity::Teardown();
}

void TimedLimitedRefineryEntity::InitializeTimer() {
    if (!TimerRunning()) return;
    const DateTime now = Now();
    // A stamp ahead of the clock cannot be measured, so the window closes with no idle output.
    if (_timerStartedAt > now || OutputAt() > now) return StopTimer();

    const TimeSpan window = TimeSpan::FromSeconds(std::max(GetLevel().timerDuration, 0));
    const auto clamped = [&](TimeSpan span) { return std::clamp(span, TimeSpan::ZERO, window); };
    const TimeSpan elapsedNow = clamped(now - _timerStartedAt);
    // With a 600 s window opened 900 s ago and an output time 200 s after the opening, the credit
    // is 600 - 200 = 400 s.
    const TimeSpan elapsedAtOutput = Refining() ? clamped(OutputAt() - _timerStartedAt) : TimeSpan::ZERO;
    AddIdleOutput(elapsedNow - elapsedAtOutput);
    if (window - elapsedNow <= TimeSpan::ZERO) StopTimer();
}

void TimedLimitedRefineryEntity::AddIdleOutput(TimeSpan span) {
    const double duration = Duration();
    const int output = RecipeOutput().amount;
    const int room = std::max(OutputMaxAmount() - OutputAmount(), 0);
    // Without a duration the window fills the output to its cap.
    double batches = duration > 0 ? std::floor(std::max(span.TotalSeconds(), 0.0) / duration) : room;
    // With room 12 and 5 per batch, 12 / 5 + 1 = 3 batches are enough: the last one is cut at the
    // cap. The limit also keeps the cast to int in range.
    if (output > 0) batches = std::min(batches, static_cast<double>(room / output + 1));
    const int count = static_cast<int>(std::max(batches, 0.0));
    const std::int64_t produced = std::int64_t{OutputAmount()} + std::int64_t{count} * output;
    // An amount already above the cap is kept, not lowered.
    SetOutputAmount(
        static_cast<int>(std::max<std::int64_t>(OutputAmount(), std::min<std::int64_t>(produced, OutputMaxAmount()))));
    if (count > 0) SetOutputAt(Now());
    Save();
}

void TimedLimitedRefineryEntity::WriteTo(StorageObject& storage) const {
    LimitedRefineryEntity::WriteTo(storage);
    storage.timerStartedAt = TimerRunning() ? _timerStartedAt.ToUnixSeconds() : 0;
}

}  // namespace Qivra::World::LimitedRefineries
