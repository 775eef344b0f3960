/*
 * Checks how presses and typed keys reach widgets: what takes a tap, what cancels a click and
 * which changes are reported. Input goes in through the fixture's helpers and InputFeed, and
 * results are read from the noted clicks, from listeners or from the widgets themselves. Listen
 * has to come after the scene is built, since it hooks only the buttons that are under root at
 * that moment.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/pointers.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text_field.h"
#include "engine/ui/widgets/toggle.h"
#include "ui_fixture.h"

class UiPointers : public UiFixture {
protected:
    /// Notes the names of the buttons that are clicked.
    void Listen() {
        for (const Ref<Button>& button : root->GetComponentsInChildren<Button>(true)) {
            button->OnClick().Add(button, [this, button] { clicks += button->Name(); });
        }
    }

    // Names are appended in the order of the clicks, so two clicks on a read "aa" and an empty
    // string means none.
    std::string clicks;
};

TEST_F(UiPointers, ATapReachesTheTopmostThingThatTakesIt) {
    // An expected "a" means the tap falls through the cover to the button below, an empty string
    // that the cover swallows it. The child text, 800 wide around 200, spans the centre and passes
    // its tap to b. The clip, 100 wide around 300, stops short of the centre, though b inside it
    // would reach there.
    const std::pair<const char*, const char*> covers[] = {
        {"{image: solid}", "a"},
        {"{image: solid, blocks: true}", ""},
        {"{name: b, tap: []}", "b"},
        {"{name: b, tap: [], size: 10, at: [200, 0], children: [{text: Child, size: 800}]}", "b"},
        {"{name: b, tap: [], alpha: 0}", "b"},
        {"{name: b, tap: [], CanvasGroup: {blocksRaycasts: false}}", "a"},
        {"{name: b, tap: [], CanvasGroup: {interactable: false}}", ""},
        {"{name: b, tap: {interactable: false}}", ""},
        {"{name: b, tap: [], canvas: -1}", "a"},
        {"{name: b, tap: [], canvas: 1, Canvas: {enabled: false}}", "a"},
        {"{name: b, tap: [], canvas: 1, CanvasRaycaster: {enabled: false}}", "a"},
        {"{name: b, tap: [], canvas: 1}, {name: c, tap: []}", "b"},
        {"{name: b, tap: [], scale: 0}", "a"},
        {"{clip: true, size: 100, at: [300, 0], children: [{name: b, tap: [], size: 900}]}", "a"},
    };
    for (const auto& [cover, expected] : covers) {
        Show(std::string("{name: a, use: kit/button}, ") + cover);
        Listen();
        Tap(CENTRE);
        // The exchange empties the record for the next case, and the scene is destroyed at once so
        // that its buttons cannot take the next tap.
        EXPECT_EQ(std::exchange(clicks, ""), expected) << cover;
        DestroyNow(root);
    }
}

TEST_F(UiPointers, LiftingElsewhereOrDraggingCancelsTheClick) {
    Show("{use: kit/scroll_list, set: {items: {children: [{name: a, tap: [], image: solid, size: [400, 3000]}]}}}");
    Listen();
    Press(CENTRE);
    EXPECT_NE(Get<Graphic>("a")->StateTint(), Color::WHITE);
    MoveBy({0, 100});
    EXPECT_EQ(Get<Graphic>("a")->StateTint(), Color::WHITE);
    Release();
    // A 400 wide node centred at 500 ends at 700: the press at 695 is on it, the lift at 705 is
    // not.
    Press({695, 1000});
    MoveBy({10, 0});
    Release();
    EXPECT_EQ(clicks, "");

    Press(CENTRE);
    MoveBy({0, 5});
    Release();
    EXPECT_EQ(clicks, "a");
}

TEST_F(UiPointers, AWiredButtonMayDestroyItsOwnCanvas) {
    Show("{name: a, use: kit/button, tap: root.Destroy}");
    Tap(CENTRE);
    EXPECT_FALSE(root);
}

TEST_F(UiPointers, WorldCanvasesAreTappedThroughTheWorldCamera) {
    root = scene.Build(R"({children: [{name: eye, Camera: {}, position: [0, 0, -10]},
        {name: label, use: kit/world_label, position: [1, 2, 0], rotation: [20, 30, 0],
         set: {bubble: {children: [{name: a, use: kit/button}]}}}]})");
    Listen();
    scene.Step();
    const Vector2 point = UiInspector::TapPoint(Node("a")).value();
    // The label stands at height 2 and the camera at 0, so the point must lie well above the
    // middle of the screen, 1000.
    EXPECT_GT(point.y, 1300);
    Press(point);
    EXPECT_TRUE(Pointers::IsOverInterface(0));
    EXPECT_FALSE(Pointers::IsOverInterface(1));
    Release();
    EXPECT_EQ(clicks, "a");

    Get<Canvas>("label")->SetEnabled(false);
    EXPECT_FALSE(Pointers::Raycast(point));
}

TEST_F(UiPointers, TheInspectorTellsWhatShowsAndWhatCanBeTapped) {
    Show(R"({name: covered, use: kit/button, with: {text: <b>Under</b>}}, {name: dim, use: kit/backdrop},
            {name: ok, tap: [], size: 100}, {name: faded, text: a, alpha: 0}, {name: away, text: a, at: [5000, 0]})");
    // The node faded is fully transparent and away lies off the screen, so neither is listed;
    // covered has no [tap] because the backdrop lies over it.
    EXPECT_EQ(UiInspector::DescribeTree(), "root\n  covered\n    label \"Under\"\n  dim\n  ok [tap]\n");
    EXPECT_EQ(UiInspector::FindVisible("root/label"), Node("label"));
    EXPECT_FALSE(UiInspector::FindVisible("dim/label"));
    EXPECT_FALSE(UiInspector::TapPoint(Node("covered")));
}

TEST_F(UiPointers, TogglesAndSlidersReportOnlyChanges) {
    Show(R"({name: toggle, use: kit/toggle},
            {name: slider, use: kit/slider, size: [1104, 120], at: [0, 500], Slider: {maxValue: 10, wholeNumbers: true}})");
    std::vector<float> reports;
    const auto toggle = Get<Toggle>("toggle");
    const auto slider = Get<Slider>("slider");
    toggle->OnValueChanged().Add(root, [&](bool on) { reports.push_back(on); });
    slider->OnValueChanged().Add(root, [&](float value) { reports.push_back(value); });

    Tap(CENTRE);
    EXPECT_TRUE(Node("whenOn")->IsActive());
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    // The press at 290 gives 3, 320 still rounds to 3 and stays silent, and 720 gives 7 although
    // the pointer has left the slider's height.
    Press({290, 1500});
    MoveBy({30, 0});
    MoveBy({400, -300});
    Release();
    slider->SetValueWithoutNotify(50);
    // The 50 was set silently; the lower maximum pulls the value down to 8, and that is reported.
    slider->SetMaxValue(8);
    EXPECT_EQ(reports, std::vector<float>({1, 3, 7, 8}));
}

TEST_F(UiPointers, ATextFieldIsEditedAtItsCaretWhileItHasTheFocus) {
    Show("{name: field, use: kit/text_field, TextField: {characterLimit: 4}}");
    const auto field = Get<TextField>("field");
    const auto type = [&](std::string_view text, std::initializer_list<Key> keys = {}) {
        InputFeed::Type(text);
        for (Key key : keys) InputFeed::KeyDown(key);
        scene.Step();
    };
    type("x");
    Tap(CENTRE);
    // The caret steps back over b and Backspace removes the whole ñ, which leaves "ab" with the
    // caret in between.
    type("añb", {Key::LeftArrow, Key::Backspace});
    type("<é>");
    // Only < and é still fit under the limit of 4, so > is dropped. The limit counts characters,
    // not bytes, as é takes two in UTF-8.
    EXPECT_EQ(field->GetText(), "a<éb");
    EXPECT_FALSE(Node("placeholder")->IsActive());
    // A tap outside the field takes the focus away, so the Backspace that follows changes nothing.
    Tap({10, 10});
    type("", {Key::Backspace});
    EXPECT_EQ(field->GetText(), "a<éb");
}
