#pragma once

#include "engine/input/touch.h"

/// One finger from its press to its release. Normalised positions are in screen widths on both axes.
struct TouchData {
    /// Stamps the press time and takes the position as the start.
    TouchData(const Touch& pressed, Vector2 viewportPosition);

    /// Takes over the finger's new position.
    void Update(const Touch& moved, Vector2 viewportPosition);
    /// Measures `Delta` from the present position on.
    void Reset();

    Touch touch;
    float OnPressededTime;     ///< Unscaled.
    Vector2 ScreenPosition;    ///< Pixels.
    Vector2 ViewportPosition;  ///< 0..1 in the world camera's view.
    Vector2 NormalizedPosition;
    Vector2 NormalizedStartPosition;
    Vector2 Delta;  ///< Normalised, since the press.
};
