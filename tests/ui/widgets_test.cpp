/*
 * Tries out single interface parts in a running game, among them buttons, countdowns, tooltips,
 * previews, icons and layouts that follow the screen's orientation. A part is usually built from a
 * short YAML text under the root canvas, driven by calls or fed input while the game advances by
 * given times, and read back from its transforms, texts and images. Tests that need other remote
 * settings start a game of their own. Screen size and orientation are reached through static calls
 * and outlast a test, so the tests that change them leave the screen upright at the end.
 */
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_inspector.h"
#include "engine/ui/widgets/button.h"
#include "home/shop/home_shop_tab_button.h"
#include "home/shop/home_shop_tab_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/game/game_manager.h"
#include "ui/orientation/canvas_scaler_orientation_listener.h"
#include "ui/orientation/orientation_listeners.h"
#include "ui/orientation/screen_extension.h"
#include "ui/playing_game.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/previews/preview.h"
#include "ui/previews/preview_scene.h"
#include "ui/previews/template_preview.h"
#include "ui/scrolling/snap_scroll.h"
#include "ui/whats_new/update_log.h"
#include "ui/widgets/countdown_label.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/expandable_button.h"
#include "ui/widgets/info_popup.h"
#include "ui/widgets/labels.h"
#include "ui/world/world_ui.h"
#include "world/level/level.h"

namespace {

using namespace Qivra::UI::Elements;
using Widgets = PlayingGame;

TEST_F(Widgets, AButtonGrowsWhileHeldAndClicksOnceEvenInAPause) {
    const auto button = Build<CustomButton>("{use: kit/button, canvas: 50}");
    int clicks = 0;
    button->OnClick().Add(ui, [&] { ++clicks; });
    GameManager::I->Pause();
    game.Step();
    const Vector2 point = UiInspector::TapPoint(button->GetObject()).value();
    // The first round presses a working button, the second the one disabled at the end of the
    // first. The disabled one neither grows nor clicks, which leaves one click in total.
    for (const bool usable : {true, false}) {
        InputFeed::PointerDown(0, point);
        game.Advance(0.2);
        EXPECT_FLOAT_EQ(button->GetTransform()->LocalScale().x, usable ? 1.2f : 1);
        InputFeed::PointerUp(0, point);
        game.Advance(0.2);
        EXPECT_FLOAT_EQ(button->GetTransform()->LocalScale().x, 1);
        button->Disable(false);
    }
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ACountdownWritesItsOwnWordingOnItsClockAndEndsOnce) {
    const auto countdown = Build<CountdownLabel>("{text: '', CountdownLabel: {label: self, prefix: '> '}}");
    const auto text = countdown->GetComponent<Text>();
    countdown->SetWording([](int seconds) { return std::to_string(seconds) + " left"; });
    int ends = 0;
    countdown->CountFor(ui.Get(), 3, CountdownLabel::Ticking::GameTime, {ui, [&] { ++ends; }});
    // The prefix comes from the label and the rest from the wording set in code, which is handed
    // whole seconds.
    EXPECT_EQ(text->GetText(), "> 3 left");
    GameManager::I->Pause();
    game.Advance(5);
    EXPECT_EQ(text->GetText(), "> 3 left") << "game time stands still in a pause";
    GameManager::I->Unpause();
    game.Advance(1.5);
    // 1.5 of the 3 seconds are left, and a part of a second counts as a whole one: 2.
    EXPECT_EQ(text->GetText(), "> 2 left");
    // A listener that follows something new at once keeps the new count.
    countdown->CountFor(ui.Get(), 1.5, CountdownLabel::Ticking::Unscaled,
                        {ui, [&] {
                             // The nested count starts while the first one is ending; clearing the
                             // label's state after this call would wipe it out.
                             ++ends;
                             countdown->CountFor(ui.Get(), 2, CountdownLabel::Ticking::Unscaled, {ui, [&] { ++ends; }});
                         }});
    EXPECT_EQ(text->GetText(), "> 2 left");
    game.Advance(2);
    // One end so far: the count that was replaced ended without calling back, and the nested one
    // has used up half a second of its two.
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(countdown->Running());
    game.Advance(3);
    EXPECT_EQ(text->GetText(), "> 0 left");
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(countdown->Running());
}

TEST_F(Widgets, ACountdownWithADeclaredEndHoldsAtZeroUntilTheEndHolds) {
    const auto countdown = Build<CountdownLabel>("{text: '', CountdownLabel: {label: self}}");
    const auto text = countdown->GetComponent<Text>();
    countdown->SetWording([](int seconds) { return std::to_string(seconds); });
    double left = 2;
    bool open = false;
    int ends = 0;
    // Three functions in turn: the time left, whether the end has come, and what to do then. The
    // time is for show, and the second function decides.
    countdown->FollowUntil(ui.Get(), [&] { return left; }, [&] { return open; }, {ui, [&] { ++ends; }});
    EXPECT_EQ(text->GetText(), "2");
    left = -1;
    game.Advance(0.5);
    EXPECT_EQ(text->GetText(), "0");
    EXPECT_EQ(ends, 0) << "the time out alone does not end it";
    EXPECT_TRUE(countdown->Running());
    // The end comes in a frame that no longer writes the time.
    left = 7;
    // The text stays at 0 although 7 seconds are reported: the end is looked at before the time is
    // written.
    open = true;
    game.Advance(0.5);
    EXPECT_EQ(text->GetText(), "0");
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(countdown->Running());
    game.Advance(0.5);
    EXPECT_EQ(ends, 1);
}

TEST_F(Widgets, AHomeShopTabCutShortInItsFadeShowsItsIdleLookAtOnce) {
    const auto tab = Build<HomeShopTabButton>("{use: ui/home_shop_tab}");
    tab->Setup(nullptr, Assets::Find<HomeShopTabData>("HomeShopTabs/Premium.asset"), 0);
    const auto title = tab->GetObject()->Find("title");
    const auto background = tab->GetObject()->Find("background")->GetComponent<Image>();
    const float idleY = RectOf(title)->AnchoredPosition().y;
    const Color idleColor = background->GetColor();
    const auto button = tab->GetComponent<CustomButton>();
    tab->Select(true);
    EXPECT_FALSE(button->Interactable()) << "a selected tab cannot be pressed";
    // Long enough to have moved the title, short enough to be still fading. The immediate
    // deselection has to stop the fade, not merely set the values.
    game.Advance(0.05);
    EXPECT_NE(RectOf(title)->AnchoredPosition().y, idleY);
    tab->Deselect(false);
    EXPECT_EQ(RectOf(title)->AnchoredPosition().y, idleY);
    EXPECT_EQ(background->GetColor(), idleColor);
    game.Advance(0.2);
    EXPECT_EQ(RectOf(title)->AnchoredPosition().y, idleY) << "the stopped fade goes on no more";
    EXPECT_TRUE(button->Interactable());
    // Without the animation the selected look is in place within the call: title at 16, background
    // 190 high.
    tab->Select(false);
    EXPECT_EQ(RectOf(title)->AnchoredPosition().y, 16);
    EXPECT_EQ(RectOf(background)->SizeDelta().y, 190);
}

TEST_F(Widgets, ATooltipCallsBackWhenItEndsOrIsCutShort) {
    const auto tooltip = Build<InfoPopup>("{use: ui/tooltip}");
    int calls = 0;
    const Action<> count(ui, [&] { ++calls; });
    tooltip->Show("One", count);
    // The second show cuts the first one short, and the first one's action is called at once.
    tooltip->Show("Two", count);
    EXPECT_EQ(calls, 1);
    game.Advance(2);
    EXPECT_EQ(calls, 2);
    tooltip->Show("", count);
    // Switched off before its time is up, it still owes its call.
    tooltip->SetActive(false);
    EXPECT_EQ(calls, 3);
}

TEST_F(Widgets, ATooltipOnTheScreenShowsWhollyInsideItWhereverItWasPlaced) {
    // Past each side, and inside: there it stays put. A tooltip placed past the top rises inside the screen as well.
    const Rect screen = Screen::SafeArea();
    for (const std::string_view place : {"anchor: left, pivot: right, at: [200, 0]", "anchor: right, pivot: left",
                                         "anchor: top, at: [0, 40]", "anchor: bottom, at: [0, -80]", "at: [0, 300]"}) {
        SCOPED_TRACE(place);
        const auto tooltip = Build<InfoPopup>(Format("{{use: ui/tooltip, {0}}}", place));
        game.Step();
        const Ref<RectTransform> rect = RectOf(tooltip);
        const Vector2 placed = rect->AnchoredPosition();
        // The one place given without an anchor is the one inside the screen, so it alone should
        // stay unmoved.
        const bool inside = place.starts_with("at:");
        tooltip->Show("Seen whole");
        const Vector2 shown = rect->AnchoredPosition();
        EXPECT_EQ(shown == placed, inside);
        // The times add up, so the parts are measured 0.2 and 1.4 seconds after the show, early on
        // and well into it.
        for (const double seconds : {0.2, 1.2}) {
            game.Advance(seconds);
            for (const Ref<SceneObject>& part : {tooltip->GetObject(), tooltip->GetObject()->Find("titleText")}) {
                const Rect area = UiInspector::ScreenRect(part).value();
                // Cut to the screen, an area keeps its size and place if it lies wholly inside.
                EXPECT_EQ(area.Intersection(screen), area) << part->Name() << " after " << seconds << " s";
            }
        }
        // Shown again, it starts from where it was placed, not from where it was moved to; closed, it stands there.
        tooltip->Show("");
        EXPECT_EQ(rect->AnchoredPosition(), shown);
        tooltip->SetActive(false);
        EXPECT_EQ(rect->AnchoredPosition(), placed);
    }
}

TEST_F(Widgets, ATooltipPlacedAnewByItsLayoutAfterAShowStartsItsNextShowFromTheNewPlace) {
    // Past the right edge it is moved in; then its layout, turned with the screen, places it in the middle.
    const auto tooltip = Build<InfoPopup>("{use: ui/tooltip, anchor: right, pivot: left, at: [40, 0]}");
    game.Step();
    const Ref<RectTransform> rect = RectOf(tooltip);
    tooltip->Show("Moved in");
    game.Advance(2);
    // Anchors, pivot and position are written anew, as a layout does, while the tooltip may still
    // remember the place of its first show. Putting that back would overrule the layout.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    tooltip->Show("Seen where it stands");
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(0, 0));
}

TEST_F(Widgets, ATooltipOfAPressedButtonStandsInItsPlaceOnceTheButtonHasShrunkBack) {
    // Beside a button at the left edge it fits; the press grows the button from its middle and carries the tooltip's
    // right edge past the screen's.
    const auto tooltip = Build<InfoPopup>(R"({size: 180, anchor: left, at: [36, 0],
                                              children: [{use: ui/tooltip, anchor: right, pivot: left, at: [20, 0]}]})");
    game.Step();
    const Ref<RectTransform> rect = RectOf(tooltip);
    const Vector2 placed = rect->AnchoredPosition();
    const Ref<Transform> button = tooltip->GetTransform()->Parent();
    // At 1.2 a button 180 wide reaches 18 further out on both sides, and the tooltip, being its
    // child, moves and grows with it.
    button->SetLocalScale(Vector3(1.2f));
    tooltip->Show("Beside the button");
    EXPECT_LT(rect->AnchoredPosition().x, placed.x) << "pressed, it moves in";
    button->SetLocalScale(Vec3::ONE);
    // The tooltip goes on adjusting while it is shown, so it returns to its place once there is
    // room again; a shift worked out at the show alone would leave it too far left.
    game.Advance(0.2);
    EXPECT_NEAR(rect->AnchoredPosition().x, placed.x, 0.01);
    const Rect area = UiInspector::ScreenRect(tooltip->GetObject()).value();
    EXPECT_EQ(area.Intersection(Screen::SafeArea()), area);
}

TEST_F(Widgets, AnExpandableButtonAppearsWideAndFoldsUp) {
    const auto button = Build<ExpandableButton>(
        R"({size: 10, children: [{name: wide, alpha: 1}, {name: narrow, alpha: 1}, {name: iconCanvasGroup, alpha: 1}],
        ExpandableButton: {rectTransform: self, expandableCanvasGroup: wide, expandedGameObject: wide, collapsedCanvasGroup: narrow,
                           collapsedGameObject: narrow, expandedSize: [400, 100], collapsedSize: 100}})");
    button->ButtonAppear(0.5f);
    // The times add up to 0.4, 1.4, 3.9 and 4.9 seconds. The button has no width before its delay
    // of 0.5 is over, then stands wide, and by the last check it has folded to 100 by itself.
    for (const auto& [seconds, width] : {std::pair{0.4, 0.0f}, {1.0, 400.0f}, {2.5, 400.0f}, {1.0, 100.0f}}) {
        game.Advance(seconds);
        EXPECT_EQ(RectOf(button)->Size().x, width);
    }
    // The wide face fades out while the button shrinks, not before it: the fold takes its size change alone.
    button->Expand(false);
    button->Collapse(true);
    game.Advance(0.3);
    EXPECT_EQ(RectOf(button)->Size().x, 100);
    EXPECT_FALSE(button->GetObject()->Find("wide")->IsActive());
}

TEST_F(Widgets, ACarouselWrapsAroundAndTurnsOnePageAPress) {
    const auto carousel = Build<SnapScroll>(
        R"({size: 600, ScrollView: {content: pages, vertical: false}, SnapScroll: {delay: 2}, children: [
        {name: pages, size: 600, children: [{size: 600}, {size: 600}, {size: 600}, {size: 600}, {size: 600}]}, {name: nextButton, size: 10, Button: {}}]})");
    carousel->Initialize();
    // A second call must not add a second listener, or one press would turn two pages: from 1 to 3
    // instead of from 1 to 2.
    carousel->Initialize();
    carousel->GetComponentInChildren<Button>()->OnClick().Raise();
    game.Advance(1);
    EXPECT_EQ(carousel->CurrentPage(), 2);

    carousel->StartSwapRoutine();
    // This second puts the checks between the turns: turns come at 2, 4 and 6 seconds, checks at
    // 3, 5 and 7.
    game.Advance(1);
    // Five children make three pages, and 1 follows 3. The content lies at 600, 0 and -600 for
    // pages 1, 2 and 3.
    for (const int page : {3, 1, 2}) {
        game.Advance(2);
        EXPECT_EQ(carousel->CurrentPage(), page);
        EXPECT_EQ(RectOf(carousel->GetObject()->Find("pages"))->AnchoredPosition().x, 1200 - 600 * page);
    }
    // Destroyed in the middle of a turn; the turn has to end with its carousel instead of moving
    // what is gone.
    carousel->NextScreen({});
    Destroy(carousel->GetObject());
    game.Advance(1);
}

TEST_F(Widgets, APreviewPlacesATemplateOnceAndGivesItsSlotBack) {
    const auto models = Build<TemplatePreview>("{use: ui/preview, size: [300.7, 200]}");
    const auto preview = models->GetComponent<Preview>();
    int placements = 0;
    const auto show = [&] {
        models->SetupPreview("effects/glow", {}, Quat::IDENTITY, Vec3::ONE, {ui, [&] { ++placements; }});
    };
    show();
    EXPECT_EQ(RectOf(preview)->Size(), Vector2(50));
    // The same template is asked for again before the first load has come back: it is placed once,
    // and one call follows.
    show();
    game.Advance(0.2);
    EXPECT_EQ(placements, 1);
    // The texture takes the widget's width of 300.7 in whole pixels, 300.
    EXPECT_EQ(preview->GetRawImage()->GetTexture()->Width(), 300);

    const auto second = Build<Preview>("{use: ui/preview}");
    second->Setup();
    // Preview scenes stand apart in the world, 20 units per slot: the first preview holds 1000, so
    // this one gets 1020.
    EXPECT_EQ(second->GetScene()->GetTransform()->LocalPosition().y, 1020);
    second->Release();
    models->ReleasePreview();
    // Both slots are free by now, and the lower one is handed out again.
    second->Setup();
    game.Advance(0.2);
    EXPECT_EQ(second->GetScene()->GetTransform()->LocalPosition().y, 1000);
    EXPECT_TRUE(second->GetScene()->ActiveInHierarchy());
}

TEST_F(Widgets, AWorldLabelShrinksAwayWithDistance) {
    const auto label = Build<WorldUI>("{use: kit/world_label, WorldUI: {defaultSize: 2}}");
    // Off the canvas the label's position and scale are those of the world, which the distances
    // below count on.
    label->GetTransform()->SetParent(nullptr);
    label->Initialize(ui->GetLevel());
    EXPECT_FALSE(label->GetCanvas()->Enabled());
    // These are squared distances: 81 is 9 units and gives the full size, 95 is about 9.7 and
    // gives half of it, and 101 is past the limit of 10 and hides the label, which keeps its last
    // scale.
    for (const auto& [sqrDistance, scale] : {std::pair{81.0f, 2.0f}, {95.0f, 1.0f}, {101.0f, 1.0f}}) {
        label->GetTransform()->SetPosition(ui->GetLevel()->PlayerPosition() + Vec3::RIGHT * std::sqrt(sqrDistance));
        label->OnFixedStep(0, false);
        EXPECT_NEAR(label->GetTransform()->LocalScale().x, scale, 0.01);
        EXPECT_EQ(label->GetCanvas()->Enabled(), sqrDistance < 100);
    }
}

// A hidden label far off is left alone until the player can have come near; it must still show on the step on which
// the player, or the label itself, gets within range.
TEST_F(Widgets, AFarLabelShowsOnTheStepThatBringsItInRange) {
    const auto label = Build<WorldUI>("{use: kit/world_label, WorldUI: {defaultSize: 2}}");
    label->GetTransform()->SetParent(nullptr);
    label->Initialize(ui->GetLevel());
    const Ref<Level> level = ui->GetLevel();
    const Vector3 start = level->PlayerPosition();
    label->GetTransform()->SetPosition(start + Vec3::RIGHT * 30);
    // At 20 units walked the distance is exactly 10 and the label is still hidden; at 20.5 it is
    // 9.5 and must show on that very step.
    for (float walked = 0; walked <= 25; walked += 0.5f) {
        level->SetPlayerPosition(start + Vec3::RIGHT * walked);
        label->OnFixedStep(0, false);
        EXPECT_EQ(label->GetCanvas()->Enabled(), 30 - walked < 10) << walked << " units walked";
    }
    level->SetPlayerPosition(start);
    label->OnFixedStep(0, false);
    ASSERT_FALSE(label->GetCanvas()->Enabled());
    // Here the label moves and the player stands still, so a wait that counted the player's steps
    // alone would keep it hidden.
    label->GetTransform()->SetPosition(start + Vec3::FORWARD * 3);
    label->OnFixedStep(0, false);
    EXPECT_TRUE(label->GetCanvas()->Enabled());
}

TEST_F(Widgets, TheNewsLogSaysOnceThatThereIsNone) {
    // The dots go, and so does the bracketed number.
    EXPECT_EQ(UpdateBlock::VersionTag("V4.2.1 (181)"), "V421");
    const auto log = Build<UpdateLog>("{use: ui/update_log}");
    log->Initialize(0);
    // Repeating the call must not add the line a second time.
    log->Initialize(0);
    EXPECT_EQ(log->GetTransform()->ChildCount(), 1);
}

TEST(UITypes, KeepTheFirstOfTwoRecords) {
    TestGame game({.remote = R"({"uiTypes": [{"i": "A", "u": 1}, {"i": "A", "u": 0}]})"});
    ASSERT_TRUE(game.RunUntilStarted());
    // The second record for A is reported and dropped, so A keeps the 1 that reads as New; B has
    // no record and gets the default.
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>{"Duplicate remote found: A"});
    EXPECT_EQ(GameUI::I->GetUITypeProvider().Get("A"), UIType::New);
    EXPECT_EQ(GameUI::I->GetUITypeProvider().Get("B"), UIType::Default);
}

TEST(UITypes, ThatAreNoJsonDoNotStopTheStart) {
    // The value is a text that cannot be parsed, where a list belongs. It costs one logged error,
    // and the game starts all the same.
    TestGame game({.remote = R"({"uiTypes": "[{"})"});
    ASSERT_TRUE(game.RunUntilStarted());
    EXPECT_EQ(game.TakeErrors().size(), 1);
}

TEST_F(Widgets, AResourceIconNeverShowsTheKindItStoodForBefore) {
    const auto image = Build<Image>("{image: {sprite: none}, size: 76}");
    Icons::Load(image, ResourceType::Cactus);
    game.Advance(0.1);
    const Asset<Sprite> cactus = image->GetSprite();
    ASSERT_TRUE(cactus);
    // Nothing on this planet has shown sulphur yet, so it arrives a frame later: until then the image shows nothing.
    Icons::Load(image, ResourceType::Sulphur);
    EXPECT_FALSE(image->GetSprite());
    game.Advance(0.1);
    ASSERT_TRUE(image->GetSprite());
    EXPECT_NE(image->GetSprite(), cactus);
    // A known icon is shown at once.
    Icons::Load(image, ResourceType::Cactus);
    EXPECT_EQ(image->GetSprite(), cactus);
}

TEST_F(Widgets, AResourcePictureLoadDropsStaleAnswersAndSaysWhenThereIsNone) {
    int current = 0;
    std::vector<std::string> heard;
    const auto load = [&](ResourceType type, const std::string& name) {
        // The counter marks a request as the latest. By the time sulphur's answer comes it has
        // moved from 1 to 2, so that answer is dropped and its actions stay silent.
        ++current;
        Icons::LoadResource(
            type, ResourcePicture::Offer, ui.Get(), current,
            {ui, [&heard, name](Asset<Sprite> sprite) { heard.push_back(name + (sprite ? " shown" : " empty")); }},
            {ui, [&heard, name](const Asset<ResourceData>& data) { heard.push_back(name + " record"); }},
            {ui, [&heard, name] { heard.push_back(name + " missing"); }});
    };
    load(ResourceType::Sulphur, "sulphur");
    load(ResourceType::Cactus, "cactus");
    game.Advance(0.2);
    load(ResourceType::None, "none");
    game.Advance(0.2);
    // The record is heard before the picture it leads to; a kind without a record gets the last
    // action alone.
    EXPECT_EQ(heard, (std::vector<std::string>{"cactus record", "cactus shown", "none missing"}));
    EXPECT_EQ(game.TakeErrors().size(), 1) << "the missing record is logged where it is loaded";
}

}  // namespace

namespace {

TEST(WhatsNew, WaitsForALevelThatExists) {
    TestGame game({.remote = R"({"mainMenuActive": 0, "showWhatsNew": 1, "whatsNewAppearLevel": "Nowhere"})"});
    ASSERT_TRUE(game.RunUntilStarted());
    // The pop-up is switched on, but no level bears the name it waits for, so two seconds pass
    // without it.
    game.Advance(2);
    EXPECT_FALSE(GameUI::I->popPopUpManager->PopUpOpened(PopUpType::WhatsNewPopUp));
}

}  // namespace

namespace {

TEST(Orientation, GroupsEveryReportedValueAndIgnoresTheRest) {
    using UI::OrientationSwitch::ScreenExtension::Simplify;
    using enum UI::OrientationSwitch::SimplifiedOrientation;
    // Both ends, 0 and 6, belong to neither group; the caller gets an empty result and has to
    // decide for itself.
    const std::vector<std::pair<int, std::optional<UI::OrientationSwitch::SimplifiedOrientation>>> cases{
        {0, std::nullopt}, {1, Portrait}, {2, Portrait},     {3, Landscape},
        {4, Landscape},    {5, Portrait}, {6, std::nullopt},
    };
    for (const auto& [value, group] : cases)
        EXPECT_EQ(Simplify(static_cast<Screen::Orientation>(value)), group) << "orientation " << value;

    Screen::SetSize(1080, 1920);
    Screen::SetOrientation(Screen::Orientation::AutoRotation);
    EXPECT_TRUE(Screen::IsPortrait()) << "a device left to turn by itself keeps the upright shape";
    EXPECT_EQ(UI::OrientationSwitch::ScreenExtension::OrientationSimplified(), Screen::Orientation::Portrait);
    Screen::SetOrientation(Screen::Orientation::Portrait);
}

}  // namespace

namespace {

using UI::OrientationSwitch::CanvasScalerOrientationListener;
using UI::OrientationSwitch::RectTransformOrientationListener;

TEST_F(Widgets, ACanvasLaysOutItsListenersByTheOrientation) {
    // 2340 by 1080 is about 2.17 to 1, wider than 16:9 at 1.78, so the scaler matches the height;
    // 1920 by 1080 further down is exactly 16:9 and matches the width.
    Screen::SetSize(2340, 1080);
    Screen::SetOrientation(static_cast<Screen::Orientation>(0));
    const auto scaler = Build<CanvasScalerOrientationListener>(
        R"({CanvasScalerOrientationListener: {}, children: [
            {name: sideways, active: false, ActivityOrientationListener: {activeAt: Landscape}},
            {name: frame, size: 10, children: [{name: card, size: 10}],
             RectTransformOrientationListener: {_rectTransform: card, portraitData: {anchoredPosition: [0, 5]},
                                                landscapeData: {anchoredPosition: [7, 0]}}}]})");
    const auto card = RectOf(scaler->GetObject()->Find("frame/card"));
    const auto sideways = scaler->GetObject()->Find("sideways");
    scaler->Initialize();
    // No reported orientation lays out the sideways layout on start, then leaves it alone.
    EXPECT_EQ(scaler->ReferenceResolution(), ScreenExtension::LandscapeSize);
    EXPECT_EQ(scaler->MatchWidthOrHeight(), 1) << "a screen wider than 16:9 scales by its height";
    // The object is built inactive, so its listener has to be found and told even though it is
    // switched off.
    EXPECT_TRUE(sideways->IsActive());
    EXPECT_EQ(card->AnchoredPosition(), Vector2(7, 0)) << "the listener drives the rectangle named on it";
    EXPECT_EQ(RectOf(scaler->GetObject()->Find("frame"))->AnchoredPosition(), Vector2(0, 0));

    scaler->OnOrientationChanged(Screen::Orientation::Portrait);
    EXPECT_EQ(scaler->ReferenceResolution(), ScreenExtension::PortraitSize);
    EXPECT_FALSE(sideways->IsActive());
    EXPECT_EQ(card->AnchoredPosition(), Vector2(0, 5));
    // The screen still reports 0 here, as the change above was passed in by hand. That value
    // brings the sideways layout on start but must not undo the upright one now.
    scaler->CheckOrientation();
    EXPECT_EQ(card->AnchoredPosition(), Vector2(0, 5));

    Screen::SetSize(1920, 1080);
    scaler->OnOrientationChanged(Screen::Orientation::LandscapeRight);
    EXPECT_EQ(scaler->MatchWidthOrHeight(), 0) << "a 16:9 screen scales by its width";
    EXPECT_EQ(card->AnchoredPosition(), Vector2(7, 0));
    Screen::SetOrientation(Screen::Orientation::Portrait);
    Screen::SetSize(1080, 1920);
}

}  // namespace
