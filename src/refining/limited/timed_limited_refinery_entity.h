#pragma once

#include "refining/limited/limited_refinery_entity.h"

namespace Qivra::World::LimitedRefineries {

/// A limited refinery whose input is filled at once when the player opens a production window, and withdrawn when
/// the window runs out on the server clock.
class TimedLimitedRefineryEntity : public LimitedRefineryEntity {
public:
    using LimitedRefineryEntity::LimitedRefineryEntity;

    void Initialize() override;
    void Teardown() override;

    DateTime TimerStartedAt() const { return _timerStartedAt; }
    void SetTimerStartedAt(DateTime time) { _timerStartedAt = time; }
    bool TimerRunning() const { return _timerStartedAt != DateTime(); }
    /// 1 when the window opens, 0 when it ends, below 0 after; 0 without a window.
    float TimerProgress() const;

    void StartTimer();
    /// Keeps the window from running down.
    void SyncTimer();
    void StopTimer();
    void RefreshTimer();
    /// The output of the whole batches in `span`; takes no input.
    void AddIdleOutput(TimeSpan span);

    SceneEvent<> OnTimerStarted;
    SceneEvent<> OnTimerEnded;

protected:
    void WriteTo(StorageObject& storage) const override;

private:
    void InitializeTimer();

    DateTime _timerStartedAt;
};

}  // namespace Qivra::World::LimitedRefineries
