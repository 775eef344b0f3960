#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/input/key.h"
#include "engine/input/touch.h"

/// The touches and keys of the current frame. They change only between frames.
class Input {
public:
    /// In the order of their presses. Each shows `Began` and `Ended` (or `Canceled`) for exactly one frame.
    static std::span<const Touch> Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    /// Throws for an index outside 0..TouchCount() - 1.
    static const Touch& GetTouch(int index);

    /// The notches that the mouse wheel has turned since the previous frame, upwards, and where the mouse was.
    static float WheelNotches();
    static Vector2 WheelPosition();

    static bool KeyHeld(Key key);
    /// True in the one frame in which the key went down.
    static bool KeyPressed(Key key);
    static bool KeyReleased(Key key);
    /// The key presses of this frame in their order, with the repeats of a held key: for text editing.
    static std::span<const Key> KeyStrokes();
    /// The UTF-8 text typed since the previous frame.
    static const std::string& TypedText();
};

/// Where the window, play scripts and tests put input. What they report shows in `Input` from the next frame on.
class InputFeed {
public:
    /// Any number that tells the fingers on the screen apart; not the `Touch::fingerId`.
    using PointerId = std::int64_t;

    /// Positions are screen pixels from the bottom left corner.
    static void PointerDown(PointerId pointer, Vector2 position);
    static void PointerMove(PointerId pointer, Vector2 position);
    static void PointerUp(PointerId pointer, Vector2 position);
    /// Turns the wheel: two fingers around `centre` spread (positive notches) or close.
    static void Wheel(float notches, Vector2 centre);

    /// Reporting a held key again counts as a repeat.
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    static void Type(std::string_view text);

    /// Cancels every touch and lets go of every key, as when the window loses focus.
    static void CancelAll();

    /// Publishes what was reported since the last call. The frame loop calls it first in each frame.
    static void BeginFrame(float unscaledDeltaTime);
    /// Forgets everything without reporting any release.
    static void Reset();
};
