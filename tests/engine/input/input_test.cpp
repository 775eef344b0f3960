/*
 * Feeds raw pointer, wheel and key events into the input system and checks what a game sees frame
 * by frame. Events queue up in InputFeed, BeginFrame turns them into the state of one frame, and
 * Input reads that state. Some tests enter through SDL events to check the conversion of
 * coordinates and key codes. The feed is static, so the fixture resets it before and after each
 * test.
 */
#include "engine/input/input.h"

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include "engine/input/sdl_input.h"

namespace {

class InputTest : public testing::Test {
protected:
    InputTest() { InputFeed::Reset(); }
    ~InputTest() override { InputFeed::Reset(); }

    /// The phases of the next frame's touches.
    static std::vector<TouchPhase> NextFrame() {
        InputFeed::BeginFrame(0.1f);
        std::vector<TouchPhase> phases;
        for (const Touch& touch : Input::Touches()) phases.push_back(touch.phase);
        return phases;
    }
};

using enum TouchPhase;

// Both clicks arrive before the first frame, yet they need four: Began at 10, Ended, Began at 30,
// Ended. Merging them would hide a press that begins and ends between two frames. The move of 5
// arrives with the release.
TEST_F(InputTest, ClicksWithinOneFrameAreSpreadOverFramesAndNeverOverlap) {
    for (float x : {10.f, 30.f}) {
        InputFeed::PointerDown(7, {x, 20});
        InputFeed::PointerUp(7, {x + 5, 20});
    }
    for (float x : {10.f, 30.f}) {
        ASSERT_EQ(NextFrame(), std::vector{Began});
        EXPECT_EQ(Input::GetTouch(0).position.x, x);
        ASSERT_EQ(NextFrame(), std::vector{Ended});
        EXPECT_EQ(Input::GetTouch(0).deltaPosition.x, 5);
    }
    EXPECT_TRUE(NextFrame().empty());
}

TEST_F(InputTest, FingersKeepTheirIdsAndFreedIdsAreReused) {
    InputFeed::PointerDown(50, {0, 0});
    InputFeed::PointerDown(60, {9, 9});
    NextFrame();
    InputFeed::PointerUp(50, {0, 0});
    EXPECT_EQ(NextFrame(), (std::vector{Ended, Stationary}));
    InputFeed::PointerMove(60, {9, 12});
    InputFeed::PointerDown(70, {1, 1});
    ASSERT_EQ(NextFrame(), (std::vector{Moved, Began}));
    // Index and id differ here. Pointer 60 moved up to index 0 when 50 left but keeps id 1, while
    // pointer 70 comes later in the list and takes the freed id 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    InputFeed::CancelAll();
    EXPECT_EQ(NextFrame(), (std::vector{Canceled, Canceled}));
}

TEST_F(InputTest, TheWheelSpreadsTwoFingersAndThenLetsGo) {
    const auto distance = [] { return Input::GetTouch(1).position.x - Input::GetTouch(0).position.x; };
    InputFeed::Wheel(1, {300, 500});
    ASSERT_EQ(NextFrame(), (std::vector{Began, Began}));
    EXPECT_TRUE(Input::GetTouch(0).fromWheel);
    const float atPress = distance();
    ASSERT_EQ(NextFrame(), (std::vector{Moved, Moved}));
    EXPECT_GT(distance(), atPress);
    // The third frame's phases are left open; the test only needs the fingers to be cancelled in
    // the fourth.
    NextFrame();
    EXPECT_EQ(NextFrame(), (std::vector{Canceled, Canceled}));
}

TEST_F(InputTest, TheMouseIsATouchInScreenPixelsWithYUp) {
    SDL_Event event{};
    event.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 25, .y = 50};
    // The window is 100 by 200 points and the screen 200 by 400 pixels, so positions double. The y
    // axis is flipped as well: 400 - 50 * 2 = 300.
    FeedSdlEvent(event, {100, 200}, {200, 400});
    ASSERT_EQ(NextFrame(), std::vector{Began});
    EXPECT_EQ(Input::GetTouch(0).position.x, 50);
    EXPECT_EQ(Input::GetTouch(0).position.y, 300);
}

TEST_F(InputTest, AKeyIsPressedForOneFrameAndRepeatsOnlyAsAStroke) {
    InputFeed::KeyDown(Key::Backspace);
    NextFrame();
    EXPECT_TRUE(Input::KeyPressed(Key::Backspace));
    // A second KeyDown without a KeyUp is the keyboard's own repeat. It counts as a stroke, for
    // text editing, but not as a new press.
    InputFeed::KeyDown(Key::Backspace);
    NextFrame();
    EXPECT_FALSE(Input::KeyPressed(Key::Backspace));
    EXPECT_TRUE(Input::KeyHeld(Key::Backspace));
    EXPECT_EQ(Input::KeyStrokes().size(), 1u);
    InputFeed::KeyUp(Key::Backspace);
    NextFrame();
    EXPECT_TRUE(Input::KeyReleased(Key::Backspace));
    EXPECT_FALSE(Input::KeyHeld(Key::Backspace));
}

TEST_F(InputTest, TheWindowsKeysTellTheSidesOfShiftAndControlApart) {
    const struct {
        SDL_Keycode code;
        Key key;
    } cases[] = {{SDLK_LSHIFT, Key::LeftShift},  {SDLK_RSHIFT, Key::RightShift},
                 {SDLK_LCTRL, Key::LeftControl}, {SDLK_RCTRL, Key::RightControl},
                 {SDLK_RALT, Key::Alt},          {SDLK_LGUI, Key::Command},
                 {SDLK_MINUS, Key::Minus},       {SDLK_EQUALS, Key::Equals},
                 {SDLK_COMMA, Key::Comma},       {SDLK_t, Key::T},
                 {SDLK_4, Key::Digit4}};
    const auto feed = [](SDL_EventType type, SDL_Keycode code) {
        SDL_Event event{};
        event.key = {.type = static_cast<Uint32>(type), .keysym = {.sym = code}};
        FeedSdlEvent(event, {100, 200}, {200, 400});
    };
    for (const auto& [code, key] : cases) {
        feed(SDL_KEYDOWN, code);
        NextFrame();
        EXPECT_TRUE(Input::KeyPressed(key)) << EnumName(key);
        // Going through all the other keys catches a code that sets off both sides, such as left
        // and right Shift.
        for (const Key other : EnumValues<Key>()) {
            if (other != key) EXPECT_FALSE(Input::KeyHeld(other)) << EnumName(key) << " holds " << EnumName(other);
        }
        // The key must be up again before the next row, or it would still be held there.
        feed(SDL_KEYUP, code);
        NextFrame();
        EXPECT_TRUE(Input::KeyReleased(key)) << EnumName(key);
    }
}

}  // namespace
