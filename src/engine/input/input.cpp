/*
 * Collects reported input and publishes it once a frame. InputFeed writes to the touch tracker and
 * to the `next` members; BeginFrame, run by a hook in the Input phase, moves them to where `Input`
 * reads. Between two such calls the answers of `Input` therefore stay the same, unless Reset
 * clears them. Wheel turns also drive a pair of fingers through the same tracker.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "engine/input/touch_tracker.h"
#include "engine/scene/engine.h"

namespace {

/// Two fingers that stand in for the mouse wheel. They stay down for a moment after the last notch, so that a
/// run of notches is one gesture and a single notch is too long for a tap or a swipe.
class WheelPinch {
public:
    void Turn(TouchTracker& tracker, float notches, Vector2 centre) {
        // Only the first notch of a run places the fingers; later ones keep its centre and restart
        // the hold time. One notch up moves each finger from 240 to 260 pixels off the centre, one
        // down to 220. MIN_REACH keeps the fingers from crossing.
        if (_secondsLeft <= 0) Press(tracker, centre);
        _secondsLeft = HOLD_SECONDS;
        _reach = std::max(_reach + notches * PIXELS_PER_NOTCH, MIN_REACH);
        tracker.Move(LEFT, _centre - Vector2{_reach, 0});
        tracker.Move(RIGHT, _centre + Vector2{_reach, 0});
    }

    void Update(TouchTracker& tracker, float deltaTime) {
        if (_secondsLeft <= 0) return;
        // With frames of 0.1 s, the 0.25 s run out in the third update after the last notch.
        _secondsLeft -= deltaTime;
        if (_secondsLeft > 0) return;
        tracker.Cancel(LEFT);
        tracker.Cancel(RIGHT);
    }

private:
    // These ids must differ from those of real pointers; the SDL mouse uses -1.
    static constexpr InputFeed::PointerId LEFT = -2;
    static constexpr InputFeed::PointerId RIGHT = -3;
    static constexpr float HOLD_SECONDS = 0.25f;
    static constexpr float PIXELS_PER_NOTCH = 20;
    static constexpr float START_REACH = 240;
    static constexpr float MIN_REACH = 1;

    void Press(TouchTracker& tracker, Vector2 centre) {
        _centre = centre;
        _reach = START_REACH;
        tracker.Down(LEFT, centre - Vector2{_reach, 0}, true);
        tracker.Down(RIGHT, centre + Vector2{_reach, 0}, true);
    }

    Vector2 _centre{};
    float _reach = 0;  ///< Pixels from the centre to each finger.
    float _secondsLeft = 0;
};

constexpr std::size_t Bit(Key key) {
    return static_cast<std::size_t>(key);
}

struct Keyboard {
    using Keys = std::bitset<KEY_COUNT>;

    Keys held;
    Keys pressed;
    Keys released;
    std::vector<Key> strokes;
    std::string text;
};

struct WheelTurn {
    float notches = 0;
    Vector2 position{};
};

struct InputState {
    TouchTracker touches;
    WheelPinch wheel;
    WheelTurn turn;
    WheelTurn nextTurn;
    Keyboard keyboard;
    Keyboard nextKeyboard;
};

InputState state;

const FrameHook INPUT_HOOK(FramePhase::Input, [] { InputFeed::BeginFrame(Time::UnscaledDelta()); });
const FrameHook SHUTDOWN_HOOK(FramePhase::Shutdown, InputFeed::Reset);

}  // namespace

std::span<const Touch> Input::Touches() {
    return state.touches.Touches();
}

const Touch& Input::GetTouch(int index) {
    return state.touches.Touches().at(static_cast<std::size_t>(index));
}

float Input::WheelNotches() {
    return state.turn.notches;
}

Vector2 Input::WheelPosition() {
    return state.turn.position;
}

bool Input::KeyHeld(Key key) {
    return state.keyboard.held[Bit(key)];
}

bool Input::KeyPressed(Key key) {
    return state.keyboard.pressed[Bit(key)];
}

bool Input::KeyReleased(Key key) {
    return state.keyboard.released[Bit(key)];
}

std::span<const Key> Input::KeyStrokes() {
    return state.keyboard.strokes;
}

const std::string& Input::TypedText() {
    return state.keyboard.text;
}

void InputFeed::PointerDown(PointerId pointer, Vector2 position) {
    state.touches.Down(pointer, position);
}

void InputFeed::PointerMove(PointerId pointer, Vector2 position) {
    state.touches.Move(pointer, position);
}

void InputFeed::PointerUp(PointerId pointer, Vector2 position) {
    state.touches.Up(pointer, position);
}

void InputFeed::Wheel(float notches, Vector2 centre) {
    // A report of 0 notches starts no pinch but still sets the position. Several reports in a
    // frame add up, and the last centre counts.
    if (notches != 0) state.wheel.Turn(state.touches, notches, centre);
    state.nextTurn = {state.nextTurn.notches + notches, centre};
}

void InputFeed::KeyDown(Key key) {
    Keyboard& next = state.nextKeyboard;
    // A repeat adds a stroke but no new press. A key that goes down and up between two frames
    // shows as pressed and released, but not as held.
    if (!next.held[Bit(key)]) next.pressed.set(Bit(key));
    next.held.set(Bit(key));
    next.strokes.push_back(key);
}

void InputFeed::KeyUp(Key key) {
    Keyboard& next = state.nextKeyboard;
    if (next.held[Bit(key)]) next.released.set(Bit(key));
    next.held.reset(Bit(key));
}

void InputFeed::Type(std::string_view text) {
    state.nextKeyboard.text += text;
}

void InputFeed::CancelAll() {
    state.touches.CancelAll();
    // Forgets the cancelled fingers, so that the next notch presses new ones instead of moving
    // contacts that have ended.
    state.wheel = {};
    // Must come before the reset, which would leave no keys to report as released.
    state.nextKeyboard.released |= state.nextKeyboard.held;
    state.nextKeyboard.held.reset();
}

void InputFeed::BeginFrame(float unscaledDeltaTime) {
    state.touches.BeginFrame();
    state.turn = std::exchange(state.nextTurn, {});
    // Runs after the touches were published, so a pinch that ends here shows as Canceled in the
    // next frame.
    state.wheel.Update(state.touches, unscaledDeltaTime);
    state.keyboard = std::exchange(state.nextKeyboard, {});
    // Held keys carry over, while presses, releases, strokes and text start empty. Without this,
    // the next repeat of a held key would count as a new press.
    state.nextKeyboard.held = state.keyboard.held;
}

void InputFeed::Reset() {
    state = {};
}
