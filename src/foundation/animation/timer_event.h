#pragma once

#include "engine/scene/component.h"

/// Raises a wired event after a delay, once or repeatedly. It runs on while its object is inactive.
class TimerEvent : public Component {
public:
    /// Does nothing while the timer runs.
    void StartTimer();
    void StopTimer();
    void Describe(Fields& fields) override;

    SceneEvent<> timerEvent;

private:
    void OnCreated() override;
    void Teardown() override { StopTimer(); }
    Routine Count();

    float duration = 0;  ///< Seconds of game time.
    bool looping = false;
    bool playOnCreate = false;
    bool eventOnCreate = false;

    RoutineToken _timer;
};
