#pragma once

/// The places in a frame at which engine modules do their work, in the order in which they come.
enum class FramePhase {
    Input,      ///< First thing, once the clocks have moved.
    Physics,    ///< In every physics step, after the components' hooks: simulation and contacts.
    Pointer,    ///< Interface pointer events; components' frame hooks and routines follow.
    Animation,  ///< Components' late hooks follow.
    Tweens,
    Layout,
    Effects,  ///< Particles and trails.
    Audio,
    Render,    ///< End-of-frame waits and destruction follow.
    Shutdown,  ///< Not part of a frame: all objects are gone and the module forgets its state.
};

/// Has a function called in a phase of every frame. Define one as a static constant.
struct FrameHook {
    FrameHook(FramePhase phase, void (*function)());
};

/// The one frame loop, the same for the window, the tests and the benchmark.
class Engine {
public:
    /// Runs one frame, `realSeconds` after the last.
    static void Step(double realSeconds);

    /// Tell the active components what happened to the application.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);

    static void RequestQuit();
    static bool QuitRequested();
    /// Runs the quit hooks, destroys every object, waits for the tasks and resets the clocks.
    static void Shutdown();
};
