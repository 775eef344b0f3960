#pragma once

#include "engine/core/enum.h"
#include "engine/math/geometry.h"

/// The surface that the game is shown on, with or without a window. It starts as 540 x 1170.
class Screen {
public:
    /// `AutoRotation` leaves the turn to the device and is laid out upright.
    NESTED_ENUM(Orientation, Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation);

    /// The pixels of touches, cameras and the interface, whatever the resolution of the world's picture.
    static int Width();
    static int Height();
    static Vector2 Size();
    static Rect SafeArea() { return {0, 0, Size().x, Size().y}; }
    /// As if the screen were as large as a phone's.
    static float Dpi();
    /// For the window and for tests. The orientation follows the shape.
    static void SetSize(int width, int height);

    static Orientation GetOrientation();
    static bool IsPortrait() { return Height() >= Width(); }
    /// Swaps width and height when needed, inside the call; a window follows.
    static void SetOrientation(Orientation orientation);

    /// The full resolution, held upright. Resizing the window does not change it.
    static Vector2Int NativeResolution();
    static int RefreshRate();
    /// For the window, when it opens.
    static void SetDisplay(Vector2Int nativeResolution, int refreshRate);
    /// Draws the world at this resolution's fraction of the native one. The interface stays sharp.
    static void SetResolution(int width, int height);
    static Vector2Int Resolution();
    static float RenderScale();

    static bool KeptAwake();
    static void SetKeptAwake(bool awake);
};
