#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/bitmap.h"

/// What the last drawn frame cost, shadows and extra cameras included.
struct RenderStats {
    int draws = 0;
    int triangles = 0;
    int programsCompiled = 0;  ///< Variants of shaders that the frame compiled.
};

/// What the last frame that any window drew cost.
RenderStats LastFrameStats();

struct WindowOptions {
    std::string title;
    /// An offscreen window needs no display, and draws only when it is asked to. A visible one shows every frame.
    bool offscreen = false;
};

/// The one window, with its graphics device. It opens at the size of the `Screen`, or smaller to fit the display; a
/// turn of the `Screen` turns the size that was asked for, or that the player gave it, and fits that to the display
/// again.
///
///     Window window({.title = "Game"});
///     while (!Engine::QuitRequested()) {
///         double seconds = window.WaitForNextFrame();
///         window.PumpEvents();
///         Engine::Step(seconds);
///     }
class Window {
public:
    /// Throws `std::runtime_error`, with one clear line, when there is no display. The window and its graphics device
    /// are made beside what the calling thread does next, until it first asks for them: the call that does throws
    /// when there is no OpenGL ES 3. Nothing may use the window's video meanwhile, and its graphics device is current
    /// on the calling thread only once such a call has waited for it: what calls the device directly asks first.
    /// From the moment that a context of its own, which shares the window's, is made beside it, a thread of the
    /// window's sends the pictures painted ahead to the device with it, while no frame is being drawn, until the
    /// window closes.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Whether the window and its graphics device are made, or failed to be, without waiting for them. Until then a
    /// visible window shows no frame and passes no events on, and the game goes on meanwhile.
    bool Ready() const;

    /// Passes input, resizing, focus, minimising and closing on to the engine. Nothing until the window is made; then,
    /// for a window that could not be made, throws what making it threw.
    void PumpEvents();
    /// Sleeps to keep the target frame rate, and answers the real seconds since the last call.
    double WaitForNextFrame();

    /// Draws all cameras as things stand now, and waits until that is done.
    void DrawFrame();
    /// Draws a frame and reads it back.
    Bitmap Capture();
    bool SaveScreenshot(const std::filesystem::path& file) { return Capture().SavePng(file); }

    RenderStats Stats() const;
    std::string DeviceName() const;

private:
    struct State;

    std::unique_ptr<State> _state;
};
