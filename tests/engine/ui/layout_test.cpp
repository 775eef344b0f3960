/*
 * Checks where layout puts nodes and when: placement keys, rows, columns, grids, the canvas scaler
 * and the kit's own content. Most tests show a scene written as text and compare screen
 * rectangles, given as x, y, width and height with y growing upwards, on a screen of 1000 by 2000.
 * Changes made through a RectTransform or Layout::Rebuild are read back at once, while changed
 * text gets a scene step first.
 */
#include "engine/ui/layout/layout.h"

#include "engine/assets/content_validation.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text/text.h"
#include "ui_fixture.h"

using UiLayout = UiFixture;

TEST_F(UiLayout, KeysPlaceANodeInItsParent) {
    // Margins run left, top, right, bottom: [10, 20, 30, 40] leaves 1000 - 10 - 30 = 960 by 2000 -
    // 20 - 40 = 1940, starting at (10, 40). A named anchor also sets the pivot, so top hangs a
    // node below the edge, while pivot: center lets half of it stand out: 2000 - 50 = 1950.
    const std::pair<const char*, Rect> cases[] = {
        {"", {0, 0, 1000, 2000}},
        {"size: 100", {450, 950, 100, 100}},
        {"margin: [10, 20, 30, 40]", {10, 40, 960, 1940}},
        {"anchor: top, size: [fill, 200], margin: 50", {50, 1750, 900, 200}},
        {"anchor: bottom-right, size: [200, 100], at: [-10, 20]", {790, 20, 200, 100}},
        {"anchor: [0.25, 0.5], size: 100", {200, 950, 100, 100}},
        {"anchor: [0.5, 0, 1, 0.5]", {500, 0, 500, 1000}},
        {"anchor: top, pivot: center, size: 100", {450, 1950, 100, 100}},
    };
    for (const auto& [keys, expected] : cases) {
        Show(std::string("{name: plainGroup, children: [{name: a, ") + keys + "}]}");
        EXPECT_TRUE(Covers("a", expected)) << keys;
    }
}

TEST_F(UiLayout, BadNotationIsReported) {
    for (const char* keys : {"anchor: middle", "size: big", "font: comic", "image: glyphs/none_such", "color: red",
                             "row: {spread: 1}", "text: a, image: solid", "anchor: top, image: solid"}) {
        Show(std::string("{name: a, ") + keys + "}");
        EXPECT_FALSE(scene.TakeErrors().empty()) << keys;
    }
}

TEST_F(UiLayout, RectanglesReadBackAtOnce) {
    Show("{name: a, size: 400, children: [{name: b, anchor: top-right, size: 100}]}");
    const auto a = Get<RectTransform>("a");
    const auto b = Get<RectTransform>("b");
    a->SetSizeDelta({600, 200});
    EXPECT_EQ(b->LocalPosition(), Vector3(300, 100, 0));
    b->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(b->AnchoredPosition(), Vector2(-300, -100));
    // Only the lower left corner moves, onto the anchor at (500, 1000); the upper right one stays,
    // which leaves 300 by 100.
    a->SetOffsetMin({0, 0});
    EXPECT_TRUE(Covers("a", {500, 1000, 300, 100}));

    const Rect before = UiInspector::ScreenRect(Node("b")).value();
    b->SetParent(root->GetTransform());
    EXPECT_TRUE(Covers("b", before));
}

TEST_F(UiLayout, ARowSharesSpareRoomAndSkipsWhatIsNotThere) {
    Show(R"({name: row, anchor: bottom-left, size: [600, 100], row: {gap: 10, pad: 20}, children: [
        {name: a, size: [100, 40]}, {name: off, size: 100, active: false}, {name: loose, size: 100, float: true},
        {name: b}, {name: c, size: [50, fill]}]})");
    EXPECT_TRUE(Covers("a", {20, 30, 100, 40}));
    // Inside the padding 560 is left; a, c and two gaps take 100 + 50 + 20, so b gets 390.
    // Inactive and floating nodes take neither room nor a gap.
    EXPECT_TRUE(Covers("b", {130, 20, 390, 60}));
    EXPECT_TRUE(Covers("c", {530, 20, 50, 60}));

    Destroy(Node("a"));
    Layout::Rebuild(Get<RectTransform>("row"));
    EXPECT_TRUE(Covers("b", {20, 20, 500, 60}));

    Get<HorizontalLayout>("row")->SetEnabled(false);
    // With the row still enabled, hiding c would let b widen to the full 560.
    Node("c")->SetActive(false);
    scene.Step();
    EXPECT_TRUE(Covers("b", {20, 20, 500, 60}));
}

TEST_F(UiLayout, AColumnGrowsWithItsWrappedText) {
    Show(R"({name: column, anchor: top-left, size: [400, auto], column: 10, children: [
        {name: words, text: One, fontSize: 50}, {name: below, size: 100}]})");
    EXPECT_TRUE(Covers("column", {0, 1830, 400, 170}));
    Get<Text>("words")->SetText("Several words on two lines");
    scene.Step();
    // The second line adds 60, so the column grows from 170 to 230 and its lower edge drops to
    // 2000 - 230 = 1770.
    EXPECT_TRUE(Covers("below", {150, 1770, 100, 100}));
}

TEST_F(UiLayout, AGridWrapsAtItsWidth) {
    Show(R"({name: grid, anchor: top-left, size: [350, auto], grid: {cell: [100, 50], gap: 20}, align: left,
        children: [{name: a}, {name: b}, {name: c}, {name: d}]})");
    // Three cells and two gaps need 340 of the 350 and a fourth would need 460, so d wraps to 2000
    // - 50 - 20 - 50 = 1880.
    EXPECT_TRUE(Covers("c", {240, 1950, 100, 50}));
    EXPECT_TRUE(Covers("d", {0, 1880, 100, 50}));
    EXPECT_TRUE(Covers("grid", {0, 1880, 350, 120}));
}

namespace {

// Counts how often layout asks it for sizes; the counter is mutable because MeasureLayout is
// const.
struct CountingSource : Component, LayoutSource {
    LayoutSizes MeasureLayout(int axis) const override { return ++asked, LayoutSizes{}; }

    mutable int asked = 0;
};

}  // namespace

TEST_F(UiLayout, NothingIsLaidOutWhileNothingChanges) {
    Show("{size: auto, row: 0, children: [{name: label, text: Same, size: auto}]}");
    const auto source = Node("label")->AddComponent<CountingSource>();
    Get<Text>("label")->SetText("Same");
    scene.Step(5);
    EXPECT_EQ(source->asked, 0);
    // A real change has to raise the count, or the zero above would prove nothing.
    Get<Text>("label")->SetText("Other");
    scene.Step();
    EXPECT_GT(source->asked, 0);
}

TEST_F(UiLayout, TheScalerDecidesTheCanvasSizeAtOnce) {
    Show("");
    const auto scaler = root->GetComponent<CanvasScaler>();
    scaler->SetScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Both sizes keep the screen's 1 to 2 shape; matching the width alone gives 1242 and so 2484.
    EXPECT_LT(Distance(RectOf(root)->Size(), {1344, 2688}), 0.1f);
    scaler->SetMatchWidthOrHeight(0);
    EXPECT_LT(Distance(RectOf(root)->Size(), {1242, 2484}), 0.1f);
}

TEST_F(UiLayout, ATallPopupShrinksOntoASidewaysScreen) {
    Screen::SetSize(2000, 1000);
    Show("{name: popup, use: kit/gallery_popup}");
    const Rect ribbon = UiInspector::ScreenRect(Node("ribbon")).value();
    EXPECT_LE(ribbon.YMax(), 1000);
    EXPECT_GE(UiInspector::ScreenRect(Node("panel"))->y, 0);
}

TEST_F(UiLayout, TheKitLoadsAndNoTextOfItOverflows) {
    // Compared with an empty list, so that a failure prints the problems found.
    EXPECT_EQ(ValidateContent("kit/"), std::vector<std::string>());
    root = scene.Spawn("kit/gallery");
    scene.Step();
    for (const Ref<Text>& text : root->GetComponentsInChildren<Text>()) {
        EXPECT_FALSE(text->Overflows()) << text->GetText();
    }
}
