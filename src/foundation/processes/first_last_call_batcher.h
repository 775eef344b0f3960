#pragma once

#include "engine/core/action.h"

/// A throttle: the first call of a burst runs at once, and the last one when the window has passed.
class FirstLastCallBatcher {
public:
    /// The window's length, in seconds of game time.
    explicit FirstLastCallBatcher(float batchTime) : _batchTime(batchTime) {}

    void BatchExecute(Action<> action);
    /// The owner calls this every frame.
    void OnUpdate();

private:
    float _batchTime;  ///< Seconds of game time.
    Action<> _pendingAction;
    float _pendingActionTime = 0;  ///< The end of the current window.
};
