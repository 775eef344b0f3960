#include <SDL2/SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/engine.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

/// Sets an environment variable for as long as it exists, and then gives it back the value that it had.
class Environment {
public:
    Environment(const char* name, const char* value) : _name(name) {
        if (const char* before = std::getenv(name)) _before = before;
        setenv(name, value, 1);
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment() { _before ? setenv(_name.c_str(), _before->c_str(), 1) : unsetenv(_name.c_str()); }

private:
    std::string _name;
    std::optional<std::string> _before;
};

/// Gives back what the test changes: the size and the display of the screen, to which a visible window fits it, and
/// the engine that it steps, which it shuts down.
class Restored {
public:
    Restored() = default;
    Restored(const Restored&) = delete;
    Restored& operator=(const Restored&) = delete;
    ~Restored() {
        Engine::Shutdown();
        Screen::SetDisplay(_native, _refreshRate);
        Screen::SetSize(_size.x, _size.y);
        Screen::SetOrientation(_orientation);
    }

private:
    Vector2Int _size{Screen::Width(), Screen::Height()};
    Screen::Orientation _orientation = Screen::GetOrientation();
    Vector2Int _native = Screen::NativeResolution();
    int _refreshRate = Screen::RefreshRate();
};

}  // namespace

// The game's loop calls PumpEvents before each frame, and leaves the game when it throws; a frame hook that throws is
// only logged. A visible window whose making failed between the two must not fail in the frame that presents it.
TEST(Window, AVisibleWindowThatCannotBeMadeFailsInPumpEventsAndNotInTheFrame) {
    // A visible window without a display, on a driver that offers OpenGL ES 2 at most.
    const Environment driver("SDL_VIDEODRIVER", "offscreen");
    const Environment version("MESA_GLES_VERSION_OVERRIDE", "2.0");
    Log::Capture log;
    const Restored restored;
    Window window({.title = "test"});
    while (!window.Ready()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    Engine::Step(1.0 / 60);
    const std::vector<std::string> errors = log.Take();
    try {
        window.PumpEvents();
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("OpenGL ES 3.0 is not available"));
        EXPECT_THAT(errors, IsEmpty());
        EXPECT_THROW(window.DeviceName(), std::runtime_error);
        return;
    }
    GTEST_SKIP() << "this driver makes OpenGL ES 3.0 whatever it is asked for";
}

// Closing the window, or SDL's asking to quit, asks the game to quit, whenever it comes: while the window is made
// beside the game, once it is made and its thread makes the context that sends pictures, and while that thread sends
// them. The window's thread keeps a window of its own, so SDL no longer asks to quit as the game's window closes.
TEST(Window, ClosingItAsksTheGameToQuitWhileItIsMadeAndAfter) {
    const Environment driver("SDL_VIDEODRIVER", "offscreen");
    enum class Moment { Making, Made, Sending };
    for (const Uint32 type : {SDL_WINDOWEVENT, SDL_QUIT}) {
        for (const Moment moment : {Moment::Making, Moment::Made, Moment::Sending}) {
            const std::string which = std::string(type == SDL_QUIT ? "SDL's quit" : "a close") + " at moment " +
                                      std::to_string(static_cast<int>(moment));
            const Restored restored;
            Window window({.title = "test"});
            if (moment != Moment::Making) {
                while (!window.Ready()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            if (moment == Moment::Sending) window.PumpEvents();
            SDL_Event event{};
            event.type = type;
            // SDL numbers the windows of its video from 1, and the game's is its first.
            event.window = {.type = type, .windowID = 1, .event = SDL_WINDOWEVENT_CLOSE};
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();

            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!Engine::QuitRequested() && std::chrono::steady_clock::now() < deadline) {
                window.PumpEvents();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            EXPECT_TRUE(Engine::QuitRequested()) << which;
        }
    }
}
