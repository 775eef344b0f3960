#pragma once

#include "engine/math/vector.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen, as it is in this frame.
struct Touch {
    int fingerId = 0;         ///< The lowest number that was free at the press; kept until the finger lifts.
    Vector2 position{};       ///< Screen pixels from the bottom left corner, y up.
    Vector2 deltaPosition{};  ///< Pixels moved since the previous frame.
    TouchPhase phase = TouchPhase::Began;
    bool fromWheel = false;  ///< Half of the pinch that stands for the mouse wheel; it should press and steer nothing.

    /// True in the last frame in which the touch is listed.
    bool Lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};
