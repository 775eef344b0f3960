/*
 * Translates SDL events into InputFeed calls and keeps no state of its own. FeedSdlEvent picks a
 * handler by event type; the handlers convert positions to screen pixels from the bottom left and
 * key codes to `Key`. The left mouse button acts as one more finger. Events that SDL derives from
 * touch for the mouse, or from the mouse for touch, are dropped, so that one press isn't reported
 * twice.
 */
#include "engine/input/sdl_input.h"

#include <SDL2/SDL_events.h>

#include <optional>

#include "engine/input/input.h"

namespace {

// Must stay apart from the wheel's two fingers, -2 and -3 in WheelPinch.
constexpr InputFeed::PointerId MOUSE_POINTER = -1;

// Relies on the letters and the digits each standing in unbroken order in `Key`: SDLK_c is 2 after
// SDLK_a and gives Key::C. Inserting a key among them would shift the results.
Key KeyAfter(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

// Works on key codes, which follow the keyboard layout, not the physical place of a key. Keypad
// variants and both sides of Alt and Command share one `Key`. A code without a match gives
// nullopt, and FeedKey drops the event.
std::optional<Key> ToKey(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return KeyAfter(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return KeyAfter(Key::Digit0, code - SDLK_0);
    switch (code) {
        case SDLK_LEFT: return Key::LeftArrow;
        case SDLK_RIGHT: return Key::RightArrow;
        case SDLK_UP: return Key::UpArrow;
        case SDLK_DOWN: return Key::DownArrow;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LALT:
        case SDLK_RALT: return Key::Alt;
        case SDLK_LGUI:
        case SDLK_RGUI: return Key::Command;
        case SDLK_MINUS:
        case SDLK_KP_MINUS: return Key::Minus;
        case SDLK_EQUALS:
        case SDLK_KP_EQUALS: return Key::Equals;
        case SDLK_COMMA: return Key::Comma;
        default: return std::nullopt;
    }
}

/// From a fraction of the window, measured from its top left corner, to screen pixels.
Vector2 ToScreen(float x, float y, Vector2 screenSize) {
    // Flips the y axis: 0.25 from the top of a screen 800 high is 600 from the bottom.
    return {x * screenSize.x, (1 - y) * screenSize.y};
}

void FeedFinger(const SDL_TouchFingerEvent& finger, Vector2 screenSize) {
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    const Vector2 position = ToScreen(finger.x, finger.y, screenSize);
    switch (finger.type) {
        case SDL_FINGERDOWN: InputFeed::PointerDown(finger.fingerId, position); break;
        case SDL_FINGERUP: InputFeed::PointerUp(finger.fingerId, position); break;
        default: InputFeed::PointerMove(finger.fingerId, position); break;
    }
}

void FeedMouse(const SDL_Event& event, Vector2 windowSize, Vector2 screenSize) {
    // A touch screen also reports its first finger as a mouse.
    if (event.motion.which == SDL_TOUCH_MOUSEID) return;
    const auto position = [&](int x, int y) {
        // Dividing by the window size first allows for a screen with more pixels than the window
        // has units: x = 400 in a window 800 wide is 800 on a screen of 1600. The window size must
        // not be zero.
        return ToScreen(static_cast<float>(x) / windowSize.x, static_cast<float>(y) / windowSize.y, screenSize);
    };
    if (event.type == SDL_MOUSEMOTION) {
        // Motion is passed on with no button down as well; TouchTracker ignores moves of a pointer
        // that isn't down.
        InputFeed::PointerMove(MOUSE_POINTER, position(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEWHEEL) {
        InputFeed::Wheel(event.wheel.preciseY, screenSize * 0.5f);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const auto report = event.type == SDL_MOUSEBUTTONDOWN ? InputFeed::PointerDown : InputFeed::PointerUp;
        report(MOUSE_POINTER, position(event.button.x, event.button.y));
    }
}

void FeedKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = ToKey(event.keysym.sym);
    if (!key) return;
    if (event.type == SDL_KEYDOWN) {
        // SDL sends further key-down events while a key is held. They are passed on unfiltered,
        // since KeyDown counts them as repeats.
        InputFeed::KeyDown(*key);
    } else {
        InputFeed::KeyUp(*key);
    }
}

}  // namespace

void FeedSdlEvent(const SDL_Event& event, Vector2 windowSize, Vector2 screenSize) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: FeedFinger(event.tfinger, screenSize); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL: FeedMouse(event, windowSize, screenSize); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: FeedKey(event.key); break;
        case SDL_TEXTINPUT: InputFeed::Type(event.text.text); break;
        case SDL_WINDOWEVENT:
            // Releases that happen while another window has the focus don't arrive here, so keys
            // and touches would otherwise stay down.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputFeed::CancelAll();
            break;
        default: break;
    }
}
