/*
 * Keeps one finger's position in pixels, in the viewport and in screen widths, along with its drag
 * since the start.
 */
#include "audio_input/controls/touch_data.h"

#include "engine/core/time.h"
#include "foundation/utilities/math_ext.h"

TouchData::TouchData(const Touch& pressed, Vector2 viewportPosition) : OnPressededTime(Time::Unscaled()) {
    Update(pressed, viewportPosition);
    // Must follow `Update`, which sets the position that becomes the start and reckons `Delta`
    // from a start not yet known.
    Reset();
}

void TouchData::Update(const Touch& moved, Vector2 viewportPosition) {
    touch = moved;
    ScreenPosition = moved.position;
    ViewportPosition = viewportPosition;
    NormalizedPosition = MathExt::PixelToScreenPercentage(moved.position, ScreenAxisType::Width);
    Delta = NormalizedPosition - NormalizedStartPosition;
}

void TouchData::Reset() {
    NormalizedStartPosition = NormalizedPosition;
    Delta = Vec2::ZERO;
}
