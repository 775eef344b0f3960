#include "engine/render/window.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

#include "engine/assets/content.h"
#include "engine/input/sdl_input.h"
#include "engine/render/gl/device_texture.h"
#include "engine/render/gl/frame_renderer.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/quality.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float DISPLAY_SHARE = 0.92f;  // Leaves room for the title bar.
constexpr int SMALLEST_SIDE = 200;

/// Shows a frame in the visible window, if there is one.
std::function<void()> presentFrame;

const FrameHook PRESENT(FramePhase::Render, [] {
    if (presentFrame) presentFrame();
});

[[noreturn]] void Fail(const std::string& problem) {
    throw std::runtime_error(problem + " (" + SDL_GetError() + ")");
}

/// SDL's video, for as long as the window is open.
class Video {
public:
    explicit Video(bool offscreen) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");

        // Without a display SDL falls back on a driver that shows nothing, unless that was asked for.
        std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("There is no display to open a window on");
        }
    }
    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// `wanted`, made smaller where it does not fit the usable part of the display, its shape kept.
Vector2Int FitToDisplay(Vector2Int wanted, int display) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return wanted;
    const Vector2 room = Vector2(usable.w, usable.h) * DISPLAY_SHARE / Vector2(wanted);
    const Vector2Int fitted = Vector2(wanted) * Math::Min(1, Math::Min(room.x, room.y));
    return {Math::Max(fitted.x, SMALLEST_SIDE), Math::Max(fitted.y, SMALLEST_SIDE)};
}

/// `size` turned to stand as `shape` stands: upright or sideways.
Vector2Int TurnedLike(Vector2Int size, Vector2Int shape) {
    return (size.y >= size.x) == (shape.y >= shape.x) ? size : Vector2Int{size.y, size.x};
}

void FitScreenToDisplay() {
    const Vector2Int size = FitToDisplay(Screen::Size(), 0);
    Screen::SetSize(size.x, size.y);
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(0, &mode);
    Screen::SetDisplay(Screen::Size(), mode.refresh_rate > 0 ? mode.refresh_rate : Screen::RefreshRate());
}

}  // namespace

struct Window::State {
    explicit State(const WindowOptions& options);
    ~State();

    /// Makes the window, its context and the renderer; the context is left current.
    void MakeWindow();
    /// What the window's thread runs: it makes the window, then a context that shares the window's objects for
    /// sending pictures ahead and the thread that sends with it, and lets the window's context go to `Open` once the
    /// window is made. Where that thread cannot be made, it sends the pictures itself from then on.
    void MakeAndSend();
    /// Makes the context that sends pictures ahead, with the window's current, which it leaves current.
    void MakeSendingContext();
    /// Sends the pictures painted ahead with the other context until the window closes.
    void Send();
    /// Waits until the window is made, and makes its context current on this thread. Throws what making it threw.
    void Open();
    /// The same without throwing: whether the window could be made.
    bool Opened();
    /// Whether the window is made, or failed to be, without waiting for it.
    bool Made() const;
    /// Gives the window's thread the texts of the programs that the first frames compile first
    /// (`FrameRenderer::AheadPrograms`), the first time that the game asks for the window: its content is mounted by
    /// then, and it is read on this thread alone. An empty text for each that it lacks.
    void HandOver();
    void Present();
    void FollowScreen();
    void Handle(const SDL_WindowEvent& event);

    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    /// The pictures painted ahead are sent with a context of their own on the window's thread. A surface may be
    /// current on one thread only, so it has a window of its own, of a pixel and never shown.
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> sendingWindow{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> sendingContext{nullptr, SDL_GL_DeleteContext};
    std::stop_source stopSending;
    std::optional<Gl::FrameRenderer> renderer;
    Vector2Int size;  ///< What the window was last asked to be, or reported.
    /// The size asked for before it was fitted to the display, or the one that the player gave the window: a turn of
    /// the device turns this one and fits it to the display again.
    Vector2Int chosen;
    bool minimized = false;
    Clock::time_point lastFrame = Clock::now();
    /// Most of the window's time is the driver's libraries loading as its context is made, which needs nothing of the
    /// game: the game's start goes on meanwhile, until something needs the window.
    /// Made on a thread of SDL's, which gives back what SDL keeps for each thread as it ends (its current window and
    /// context, its error text): another thread would leave that behind for every window made.
    std::string title;
    std::promise<void> made;
    std::future<void> making = made.get_future();
    /// Once the window's thread let the window's context go, as soon as the window is made.
    std::promise<void> released;
    std::future<void> releasing = released.get_future();
    /// The texts of the first frames' first programs, which the window's thread compiles and draws with once before
    /// the window is made, so that those frames find the programs and the device's code for their first draws made.
    std::promise<std::vector<std::string>> firstPrograms;
    std::future<std::vector<std::string>> firstSources = firstPrograms.get_future();
    bool handedOver = false;
    SDL_Thread* maker = nullptr;
    /// Sends the pictures painted ahead from the moment that their context is made, while the window's thread goes
    /// on making the window. One of SDL's too, as it makes a context current.
    SDL_Thread* sender = nullptr;
    std::exception_ptr failure;
};

Window::State::State(const WindowOptions& options) : video(options.offscreen) {
    chosen = Screen::Size();
    if (!options.offscreen) FitScreenToDisplay();
    size = Screen::Size();

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // Before the window's thread loads the device's libraries: started while they load, they would wait for them.
    Gl::StartPaintingAhead();
    title = options.title;
    const auto run = [](void* state) {
        static_cast<State*>(state)->MakeAndSend();
        return 0;
    };
    maker = SDL_CreateThread(run, "window", this);
    if (!maker) {
        // Without a thread of its own the window is made here, and its pictures are sent as they are drawn.
        try {
            MakeWindow();
            made.set_value();
            released.set_value();
        } catch (const std::exception&) {
            made.set_exception(std::current_exception());
        }
    }
    Texture::SetAheadPainter(Gl::PaintAhead);
}

Window::State::~State() {
    Texture::SetAheadPainter(nullptr);
    Gl::StopPaintingAhead();
    // A window that was never asked for is made without the first programs, and one that was never made has nothing
    // to give back.
    if (!std::exchange(handedOver, true)) firstPrograms.set_value({});
    Opened();
    stopSending.request_stop();
    if (maker) SDL_WaitThread(std::exchange(maker, nullptr), nullptr);
    if (sender) SDL_WaitThread(std::exchange(sender, nullptr), nullptr);
    renderer.reset();
    sendingContext.reset();
    sendingWindow.reset();
    Gl::Resource::ContextDestroyed();
}

void Window::State::MakeAndSend() {
    try {
        MakeWindow();
        // Before the first programs, while the game still goes on without drawing: made once the window is, the game
        // would wait for it at its first frame drawn, and do nothing meanwhile.
        MakeSendingContext();
        // Pictures painted ahead are sent from now on, beside the first programs' compiling, which may wait for the
        // game to ask for the window; their draws hold the sending as a frame does.
        if (sendingContext) {
            const auto run = [](void* state) {
                static_cast<State*>(state)->Send();
                return 0;
            };
            sender = SDL_CreateThread(run, "sending", this);
        }
        // Waits for the text only where the game has not yet asked for the window; until it is made, the game goes on
        // without drawing, and its first frame drawn comes later, with the work that it would have waited for done.
        if (const std::vector<std::string> sources = firstSources.get(); !sources.empty()) renderer->DrawAhead(sources);
    } catch (const std::exception&) {
        made.set_exception(std::current_exception());
        return;
    }
    made.set_value();
    SDL_GL_MakeCurrent(window.get(), nullptr);
    released.set_value();
    if (!sender) Send();
}

void Window::State::Send() {
    if (!sendingContext || SDL_GL_MakeCurrent(sendingWindow.get(), sendingContext.get()) != 0) return;
    Gl::SendAhead(stopSending.get_token());
    SDL_GL_MakeCurrent(sendingWindow.get(), nullptr);
}

void Window::State::MakeSendingContext() {
    // Shares with the context current here, the window's; a surface may be current on one thread only. Where it
    // cannot be made, each picture is sent as it is first drawn.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    sendingWindow.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    if (sendingWindow) sendingContext.reset(SDL_GL_CreateContext(sendingWindow.get()));
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    // Made, the new context is the current one: the window's is again, for the first programs.
    if (SDL_GL_MakeCurrent(window.get(), context.get()) != 0) Fail("The window's context could not be used");
}

void Window::State::MakeWindow() {
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
    if (!window) Fail("The window could not be opened");
    SDL_SetWindowMinimumSize(window.get(), SMALLEST_SIDE, SMALLEST_SIDE);
    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) Fail("OpenGL ES 3.0 is not available");
    SDL_GL_SetSwapInterval(1);
    renderer.emplace();
}

void Window::State::Open() {
    if (!Opened()) std::rethrow_exception(failure);
}

void Window::State::HandOver() {
    if (std::exchange(handedOver, true)) return;
    // The first frames' targets, whose new memory the thread that sends pictures meets while the game's start goes on.
    Gl::MakeTargetsAhead(
        {.screen = Screen::Size(), .world = Screen::Resolution(), .samples = Quality::Current().antiAliasing});
    const std::optional<std::string> common = Content::ReadFile("shaders/common.glsl");
    std::vector<std::string> sources;
    for (const Gl::ProgramKey& key : Gl::FrameRenderer::AheadPrograms()) {
        const std::optional<std::string> shader = Content::ReadFile("shaders/" + key.shader + ".glsl");
        sources.push_back(common && shader ? Gl::Program::Source(key.defines, *common, *shader) : "");
    }
    firstPrograms.set_value(std::move(sources));
}

bool Window::State::Opened() {
    HandOver();
    if (making.valid()) {
        try {
            making.get();
            releasing.wait();
            if (SDL_GL_MakeCurrent(window.get(), context.get()) != 0) Fail("The window's context could not be used");
        } catch (const std::exception&) {
            failure = std::current_exception();
        }
    }
    return !failure;
}

bool Window::State::Made() const {
    return !making.valid() || making.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Window::State::Present() {
    // A frame that comes while the window is still being made has nowhere to be shown: the game goes on without it.
    // Nor has one of a window that could not be made, whose failure the game's loop meets in `PumpEvents` before its
    // next frame: thrown from this frame hook, it would only be logged, and the loop would go on.
    HandOver();
    if (!Made() || !Opened()) return;
    FollowScreen();
    if (minimized) return;
    Vector2Int drawable;
    SDL_GL_GetDrawableSize(window.get(), &drawable.x, &drawable.y);
    const Gl::SendingHeld held;
    renderer->DrawFrame().CopyTo(0, drawable, GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window.get());
}

void Window::State::FollowScreen() {
    if (Vector2Int wanted = Screen::Size(); wanted != size) {
        // A turn of the device: the chosen size turned, within the display that the window stands on.
        if ((wanted.y >= wanted.x) != (size.y >= size.x)) {
            const int display = Math::Max(SDL_GetWindowDisplayIndex(window.get()), 0);
            wanted = FitToDisplay(TurnedLike(chosen, wanted), display);
            Screen::SetSize(wanted.x, wanted.y);
        }
        size = wanted;
        SDL_SetWindowSize(window.get(), wanted.x, wanted.y);
    }
    Screen::KeptAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::State::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The size that the game asked for comes back too; only another one is the player's choice.
            if (Vector2Int reported{event.data1, event.data2}; reported != size) chosen = reported;
            size = {event.data1, event.data2};
            Screen::SetSize(size.x, size.y);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: {
            bool hidden = event.event == SDL_WINDOWEVENT_MINIMIZED;
            if (std::exchange(minimized, hidden) != hidden) Engine::SetPaused(hidden);
            break;
        }
        // SDL asks to quit as the last of its windows closes, and the one that sends pictures stays.
        case SDL_WINDOWEVENT_CLOSE: Engine::RequestQuit(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Engine::SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Engine::SetFocused(false); break;
    }
}

Window::Window(const WindowOptions& options) : _state(std::make_unique<State>(options)) {
    if (!options.offscreen) presentFrame = [this] { _state->Present(); };
}

Window::~Window() {
    presentFrame = nullptr;
}

bool Window::Ready() const {
    _state->HandOver();
    return _state->Made();
}

void Window::PumpEvents() {
    // Until the window is made there is nothing to pass on, and SDL's video is not to be used.
    _state->HandOver();
    if (!_state->Made()) return;
    _state->Open();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) Engine::RequestQuit();
        if (event.type == SDL_WINDOWEVENT) _state->Handle(event.window);
        Vector2Int windowSize;
        SDL_GetWindowSize(_state->window.get(), &windowSize.x, &windowSize.y);
        FeedSdlEvent(event, windowSize, Screen::Size());
    }
}

double Window::WaitForNextFrame() {
    using Seconds = std::chrono::duration<double>;
    if (int rate = Quality::Current().targetFrameRate; rate > 0) {
        // Wakes a little early, so that a display of the same rate is not missed by oversleeping.
        std::this_thread::sleep_until(_state->lastFrame + Seconds(0.98 / rate));
    }
    Clock::time_point now = Clock::now();
    return Seconds(now - std::exchange(_state->lastFrame, now)).count();
}

void Window::DrawFrame() {
    _state->Open();
    const Gl::SendingHeld held;
    _state->renderer->DrawFrame();
    glFinish();
}

Bitmap Window::Capture() {
    _state->Open();
    const Gl::SendingHeld held;
    return _state->renderer->DrawFrame().Read();
}

RenderStats LastFrameStats() {
    return Gl::LastFrame();
}

RenderStats Window::Stats() const {
    _state->Open();
    return _state->renderer->Stats();
}

std::string Window::DeviceName() const {
    _state->Open();
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}
