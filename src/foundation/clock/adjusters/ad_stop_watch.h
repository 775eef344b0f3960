#pragma once

#include "engine/core/scene_event.h"

namespace TimerAdjuster {

/// Measures how long each advertisement covers the screen.
class ADStopWatch : public Tracked {
public:
    void Initialize();
    void Teardown();

    SceneEvent<> OnAdStarted;
    /// With the whole unscaled seconds since the latest start.
    SceneEvent<int> OnAdEnded;

private:
    void HandleAdStart();
    void HandleAdEnd();

    double _time = 0;  ///< Seconds of unscaled time.
};

}  // namespace TimerAdjuster
