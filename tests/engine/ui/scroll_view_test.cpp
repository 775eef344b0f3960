/*
 * Moves a scrolling list with a simulated finger, wheel and scrollbar, and checks where its
 * content ends up. ShowList builds the list and sets `view`, so it must run before anything that
 * reads `view`. Drag leaves the finger down, which lets a test look at the list in mid-drag before
 * Release ends the gesture.
 */
#include "engine/ui/widgets/scroll_view.h"

#include "engine/ui/widgets/scrollbar.h"
#include "ui_fixture.h"

class UiScroll : public UiFixture {
protected:
    /// A view of 500 x 500 in the middle of the screen.
    void ShowList(const std::string& item, const std::string& more = "") {
        // `item` is pasted into the children of the content, while `more` lands among the list's
        // own keys and so must begin with a comma.
        Show("{name: list, use: kit/scroll_list, with: {pad: 0}, size: 500, set: {items: {children: [" + item + "]}}" +
             more + "}");
        view = Get<ScrollView>("list");
    }

    /// The content does not follow the first move, which only starts the drag.
    void Drag(Vector2 offset) {
        Press(CENTRE);
        MoveBy(Normalized(offset) * 30);
        MoveBy(offset);
    }

    // Zero shows the top of the content, and the value grows towards its end.
    float Scrolled() { return view->GetContent()->AnchoredPosition().y; }

    Ref<ScrollView> view;
};

TEST_F(UiScroll, StretchesPastItsEdgeAndSpringsBack) {
    ShowList("{size: [500, 5000]}");
    Drag({0, -100});
    // Only about half of the 100 units pulled past the top is applied.
    EXPECT_NEAR(Scrolled(), -49.5f, 0.2f);
    Release();
    scene.AdvancePaused(2s);
    EXPECT_NEAR(Scrolled(), 0, 0.1f);

    view->movementType = ScrollView::MovementType::Clamped;
    Drag({0, -100});
    EXPECT_NEAR(Scrolled(), 0, 0.1f);
}

TEST_F(UiScroll, AFlingSlowsByTheDecelerationRate) {
    ShowList("{size: [500, 50000]}");
    Drag({0, 100});
    Release();
    const float speed = view->Velocity().y;
    EXPECT_GT(speed, 100);
    scene.Advance(1s);
    // After one second 13.5 percent of the speed at release is left.
    EXPECT_NEAR(view->Velocity().y / speed, 0.135f, 0.01f);
    Press(CENTRE);
    EXPECT_EQ(view->Velocity(), Vec2::ZERO);
}

TEST_F(UiScroll, AStripHandsOnWhatItCannotUse) {
    ShowList("{name: strip, use: kit/scroll_row, size: [500, 2000], set: {items: {children: [{size: 3000}]}}}");
    const auto strip = Get<ScrollView>("strip");
    // The strip rests at its start, so it can use only a drag to the left; a vertical drag or one
    // to the right goes to the list around it.
    const std::pair<Vector2, bool> gestures[] = {{{0, 100}, false}, {{100, 0}, false}, {{-100, 0}, true}};
    for (const auto& [offset, staysInStrip] : gestures) {
        Drag(offset);
        EXPECT_EQ(strip->Dragging(), staysInStrip) << ToText(offset);
        EXPECT_EQ(view->Dragging(), !staysInStrip) << ToText(offset);
        Release();
        EXPECT_FALSE(strip->Dragging() || view->Dragging());
    }
}

TEST_F(UiScroll, PositionScrollbarAndWheelAgree) {
    ShowList("{name: item, size: [500, 2500]}",
             ", ScrollView: {verticalScrollbar: bar, verticalScrollbarVisibility: AutoHideAndExpandViewport},"
             "children: [{name: bar, use: kit/scrollbar}]");
    const auto bar = Get<Scrollbar>("bar");
    EXPECT_NEAR(bar->Size(), 0.2f, 0.001f);
    EXPECT_TRUE(Covers("viewport", {250, 750, 480, 500}));

    // A position of 1 is the top, so 0.75 of the range 2500 - 500 = 2000 scrolls to 500. The wheel
    // adds 120, and the bar then shows 1 - 620 / 2000 = 0.69.
    view->SetVerticalNormalizedPosition(0.75f);
    InputFeed::Wheel(-1, CENTRE);
    scene.Advance(1s);
    EXPECT_NEAR(Scrolled(), 620, 0.1f);
    EXPECT_NEAR(bar->Value(), 0.69f, 0.001f);
    Tap({740, 755});
    EXPECT_NEAR(Scrolled(), 2000, 0.1f);

    Get<RectTransform>("item")->SetSize({100, 100});
    scene.Advance(2s);
    EXPECT_FALSE(bar->IsActive());
    EXPECT_TRUE(Covers("viewport", {250, 750, 500, 500}));
    EXPECT_NEAR(Scrolled(), 0, 0.1f);
}

TEST_F(UiScroll, BringsAChildIntoViewByTheLeastMoveAndShowsTheTopOfALargeOne) {
    ShowList("{name: a, size: [500, 400]}, {name: b, size: [500, 400]}, {name: c, size: [500, 900]}");
    // From the top of the content, 24 apart: a 0-400, b 424-824, c 848-1748; the view holds 500.
    const std::pair<const char*, float> cases[] = {{"b", 324}, {"b", 324}, {"a", 0}, {"c", 848}, {"b", 424}};
    // Each row starts where the one before ended. The first b needs 824 - 500 = 324 to show its
    // lower edge and the second no move; the last b lies above 848, so its top is aligned.
    for (const auto& [name, scrolled] : cases) {
        view->BringIntoView(*Get<RectTransform>(name));
        EXPECT_NEAR(Scrolled(), scrolled, 0.1f) << name;
    }
}
