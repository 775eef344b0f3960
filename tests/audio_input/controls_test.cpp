/*
 * Feeds pointer input to the controls manager and checks which presses, releases, taps and swipes
 * reach the active mode. Most of the touch cases install a Recorder, which appends each event to
 * the fixture's log and can run a reaction in the middle of the dispatch, such as replacing
 * itself. The later cases put the tab, preview and scroll controls in its place and check their
 * effect on a screen.
 */
#include <gtest/gtest.h>

#include "audio_input/controls/controls_manager.h"
#include "audio_input/controls/scroll_controls.h"
#include "audio_input/controls/tab_swipe_controls.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "support/debug_switches_guard.h"
#include "support/test_scene.h"
#include "ui/previews/preview_object.h"

namespace {

/// Writes down what it is told.
struct Recorder : ControlsBase {
    void OnPressed(TouchData&) override { Note("press"); }
    void OnReleased(TouchData&) override { Note("release"); }
    void OnTapped(TouchData&) override { Note("tap"); }
    void OnSwiped(TouchData&, Direction4 direction) override { Note(EnumName(direction)); }

    void Note(const std::string& event) {
        *log += event + " ";
        // The event is logged before the reaction runs, so whatever the reaction causes comes
        // after it in the log.
        if (event == reactTo) reaction();
    }

    // Points to the fixture's string, so recorders that replace one another write into one log. It
    // must be set before the first event.
    std::string* log = nullptr;
    std::string reactTo;
    std::function<void()> reaction;
};

class ControlsTest : public testing::Test {
protected:
    ControlsTest() {
        // A width of 1000 makes the swipe limit easy to read in pixels. The size is global, which
        // is why the destructor sets another one for the tests that follow.
        Screen::SetSize(1000, 2000);
        scene.Spawn("camera/camera_manager");
        hub = scene.Spawn<ControlsManager>("controls/controls_manager");
        Record();
    }
    ~ControlsTest() override { Screen::SetSize(540, 1170); }

    void Record(std::string reactTo = "", std::function<void()> reaction = {}) {
        const auto mode = MakeShared<Recorder>();
        mode->log = &log;
        mode->reactTo = std::move(reactTo);
        mode->reaction = std::move(reaction);
        hub->SetControls(ControlsType::Touch, mode);
    }

    void Press(int finger) {
        InputFeed::PointerDown(finger, START);
        scene.Step();
    }

    void Lift(int finger, Vector2 moved = {}) {
        InputFeed::PointerUp(finger, START + moved);
        scene.Step(2);
    }

    // The press itself takes one frame, and heldFrames come on top of it before the finger lifts.
    void Flick(Vector2 moved, int heldFrames = 0) {
        Press(1);
        scene.Step(heldFrames);
        Lift(1, moved);
    }

    static constexpr Vector2 START{500, 500};
    TestScene scene;
    Ref<ControlsManager> hub;
    std::string log;
};

TEST_F(ControlsTest, AQuickReleaseIsATapOrASwipeMeasuredInScreenWidths) {
    // The limit lies at a tenth of the width, 100 pixels, for vertical moves too: 99 is a tap and
    // 101 a swipe. The larger axis gives the direction, and on a tie, as with (250, 250), the
    // vertical one wins. Six extra frames still count as quick, while after seven even 300 pixels
    // give neither tap nor swipe.
    const struct {
        Vector2 moved;
        int heldFrames;
        std::string outcome;
    } cases[] = {{{99, 0}, 0, "tap "},   {{101, 0}, 0, "Right "},    {{0, 101}, 0, "Up "}, {{-250, 249}, 0, "Left "},
                 {{250, 250}, 0, "Up "}, {{-250, -250}, 0, "Down "}, {{0, 0}, 6, "tap "},  {{300, 0}, 7, ""}};
    for (const auto& [moved, heldFrames, outcome] : cases) {
        Flick(moved, heldFrames);
        EXPECT_EQ(std::exchange(log, ""), "press release " + outcome) << ToText(moved);
    }
}

TEST_F(ControlsTest, WhileTheDeveloperPanelIsOpenAQuickReleaseIsNoTap) {
    const DebugSwitchesGuard guard;
    DebugPanelSwitches::isPanelOpened = true;
    Flick({0, 0});
    EXPECT_NE(std::exchange(log, ""), "press release tap ");
    DebugPanelSwitches::isPanelOpened = false;
    Flick({0, 0});
    EXPECT_EQ(log, "press release tap ");
}

TEST_F(ControlsTest, ARefusedPressBlocksEveryFingerUntilTheScreenIsFree) {
    // Releasing from inside the press is how this mode refuses the touch.
    Record("press", [&] { hub->Release(true); });
    Press(1);
    Press(2);
    Lift(1);
    // Finger 1 is up, but finger 2 is still down, so finger 3 is blocked as well and the log holds
    // just the first pair.
    Press(3);
    EXPECT_EQ(std::exchange(log, ""), "press release ");
    Lift(2);
    Lift(3);
    // With all fingers lifted a press gets through again, and the recorder refuses it like the
    // first.
    Press(1);
    EXPECT_EQ(log, "press release ");
}

TEST_F(ControlsTest, SwitchingOffStillGivesTheSwipeAndThenNothing) {
    Press(1);
    InputFeed::PointerMove(1, START + Vector2{300, 0});
    scene.Step();
    // The finger is still down 300 pixels to the right, so switching off has to end the touch with
    // its release and swipe. The lift and the flick after it add nothing.
    hub->Toggle(false);
    Lift(1);
    Flick({});
    EXPECT_EQ(log, "press release Right ");
}

TEST_F(ControlsTest, AModeMayReplaceItselfWhileItsTouchesAreBeingReleased) {
    // The replacement has no reaction, so the swap happens once, during the first of the two
    // releases. The second finger must still get its release.
    Record("release", [&] { Record(); });
    Press(1);
    Press(2);
    hub->Release(false);
    // Fingers 1 and 2 have not left the screen, so this press is blocked and logs nothing.
    Press(3);
    EXPECT_EQ(log, "press press release release ");
}

TEST_F(ControlsTest, ATapThatClosesAScreenReleasesItsFingerOnce) {
    // The mode is replaced during the tap, when the finger has already been released; the swap
    // must not release it again.
    Record("tap", [&] { Record(); });
    Flick({});
    EXPECT_EQ(log, "press release tap ");
}

struct Tabs : Component, ITabNavigation {
    // One counter goes up for next and down for previous, so a check sees the balance of the two.
    void SelectNextTab() override { ++selected; }
    void SelectPreviousTab() override { --selected; }

    int selected = 0;
};

struct TabbedMode : TabSwipeControls {
    explicit TabbedMode(Ref<SceneEntity> screen) { BindScreen(screen); }
};

TEST_F(ControlsTest, ASwipeToTheRightIsTheNextTabUnlessItDragsTheTabStripOrThePreview) {
    const auto tabs = scene.Add<Tabs>();
    const auto rotator = tabs->GetObject()->AddComponent<PreviewRotator>();
    hub->SetControls(ControlsType::PauseScreen, MakeShared<TabbedMode>(tabs));
    // Two swipes to the right, one up and one to the left make 1 + 1 + 0 - 1 = 1.
    for (Vector2 moved : {Vector2{300, 0}, {300, 0}, {0, 300}, {-300, 0}}) Flick(moved);
    EXPECT_EQ(tabs->selected, 1);

    Press(1);
    hub->LastControls<TabbedMode>()->OnNavigationDragBegin();
    // The drag of the strip ends before the finger lifts, yet the swipe of that same touch must
    // still be ignored.
    hub->LastControls<TabbedMode>()->OnNavigationDragEnd();
    Lift(1, {300, 0});
    EXPECT_EQ(tabs->selected, 1);

    // The preview gets no matching pointer up, so it still counts as held during the flick.
    rotator->OnPointerDown({});
    Flick({300, 0});
    EXPECT_EQ(tabs->selected, 1);
}

TEST_F(ControlsTest, AFlickOfThePreviewCountsFromTheFingersLastRest) {
    const auto rotator = scene.Add<PreviewRotator>();
    rotator->OnPointerDown({});
    PreviewRotationControls preview(rotator);
    TouchData finger({.position = START}, {});
    preview.OnPressed(finger);
    preview.Holding(finger);
    scene.Advance(2s);

    // This is a copy, so finger stays at the start position and can be reported as resting there
    // again below.
    TouchData flicked = finger;
    flicked.Update({.position = START + Vector2{250, 0}}, {});
    // The last rest is 2 seconds old by now, which is too long for the move to count as a flick.
    EXPECT_FALSE(preview.FlickTorque(flicked));
    preview.Holding(finger);
    // Measured from the fresh rest, 250 pixels to the right give 125 about the y axis, with the
    // opposite sign.
    EXPECT_EQ(preview.FlickTorque(flicked), Vector3(0, -125, 0));
}

struct Scrollable : IScrollable {
    Ref<RectTransform> ViewportRect() const override { return RectOf(viewport); }
    Ref<RectTransform> ScrollContentRect() const override { return RectOf(viewport->Find("content")); }

    Ref<SceneObject> viewport;
};

TEST_F(ControlsTest, ScrolledContentGlidesAfterAFlickAndStopsAtItsEnd) {
    Scrollable screen;
    screen.viewport = scene.Build("{size: 1000, children: [{name: content, size: [1000, 3000], pivot: bottom}]}");
    const auto mode = MakeShared<ScrollControls>();
    mode->Bind(screen);
    hub->SetControls(ControlsType::Scroll, mode);

    Press(1);
    InputFeed::PointerMove(1, START - Vector2{0, 400});
    scene.Advance(1s);
    Lift(1, {0, -400});
    scene.Advance(1s);
    // The finger rests for a second before it lifts, and the drag of 400 pixels has moved the
    // content by 200 units.
    EXPECT_FLOAT_EQ(screen.ScrollContentRect()->AnchoredPosition().y, -200);

    Flick({0, -400});
    scene.Advance(3s);
    // Content of 3000 in a viewport of 1000 can travel 2000. A drag of this length alone would
    // reach -400, so the glide does the rest and stops at the end.
    EXPECT_FLOAT_EQ(screen.ScrollContentRect()->AnchoredPosition().y, -2000);
}

}  // namespace
