#pragma once

#include "engine/core/ref.h"

namespace TimerAdjuster {

class ADStopWatch;

/// Gives one timed bonus back the time that an advertisement took from it.
class TimerAdjusterModule : public Tracked {
public:
    void Initialize(Ref<ADStopWatch> stopWatch);
    void Teardown();

private:
    virtual void OnAdStarted() = 0;
    virtual void OnAdEnded(int adDurationSeconds) = 0;

    Ref<ADStopWatch> _stopWatch;
};

/// Sets golden tools back to the seconds they had, even if they ran out meanwhile.
class GoldenToolTimerAdjuster : public TimerAdjusterModule {
    void OnAdStarted() override;
    void OnAdEnded(int adDurationSeconds) override;

    float _secondsLeftPrevious = 0;
};

/// Extends a borrowed pet's stay.
class PetTimerAdjuster : public TimerAdjusterModule {
    void OnAdStarted() override;
    void OnAdEnded(int adDurationSeconds) override;

    bool _petActive = false;
};

/// Extends the booster wheel's bonus.
class BoosterModifierTimerAdjuster : public TimerAdjusterModule {
    void OnAdStarted() override;
    void OnAdEnded(int adDurationSeconds) override;

    bool _boosterActive = false;
};

/// Owns the three adjusters.
class TimerAdjusterManager {
public:
    void Initialize(Ref<ADStopWatch> stopWatch);
    void Teardown();

private:
    GoldenToolTimerAdjuster _goldenToolTimerAdjuster;
    PetTimerAdjuster _petTimerAdjuster;
    BoosterModifierTimerAdjuster _boosterTimerAdjuster;
};

}  // namespace TimerAdjuster
