/*
 * Runs the joystick inside a started game and checks its drawn nodes after timed advances. Each
 * joystick test opens a small HUD in one activation style, presses at a fraction of the screen,
 * then reads the canvas alpha and node positions. The speed curve of the touch controls is checked
 * by plain calls, without a game.
 */
#include "audio_input/joystick/joystick.h"

#include <gtest/gtest.h>

#include "audio_input/controls/touch_controls.h"
#include "engine/assets/assets.h"
#include "engine/assets/content.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "persistence/records/settings_save.h"
#include "persistence/save_manager.h"
#include "support/game/test_game.h"

namespace {

using UI::Joystick::Joystick;

class JoystickTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.RunUntilStarted()); }

    void Open(const std::string& style) {
        // The text has to be registered before GetTemplate asks for it by the same name.
        Content::AddText(
            "test/hud",
            "{canvas: screen, children: [{use: controls/joystick, Joystick: {activationType: " + style + "}}]}");
        joystick = Instantiate(Assets::GetTemplate("test/hud"))->GetComponentInChildren<Joystick>();
        game.Advance(0.1);
        joystick->OnOpen();
    }

    float Alpha() const { return joystick->GetComponent<CanvasGroup>()->Alpha(); }
    Ref<RectTransform> Node(const char* name) const { return RectOf(joystick->GetObject()->Find(name)); }

    TestGame game;
    Ref<Joystick> joystick;
};

TEST_F(JoystickTest, ShowsAtThePressFollowsWithinItsRangeAndHidesASecondAfterTheLastMove) {
    Open("Fade");
    EXPECT_EQ(Alpha(), 0);
    joystick->Activate({0.25f, 0.5f});
    game.Advance(0.12);
    EXPECT_EQ(Alpha(), 1);
    // A press at 0.25 lies a quarter of the width left of the centre, hence -width / 4.
    EXPECT_NEAR(Node("disc")->AnchoredPosition().x, -RectOf(joystick)->Size().x / 4, 0.01);

    game.Advance(0.5);
    joystick->UpdatePosition({0.9f, 0.5f});
    EXPECT_NEAR(Distance(Node("knob")->AnchoredPosition(), Vector2(130, 0)), 0, 0.01);
    EXPECT_NEAR(Node("glowPivot")->Up().x, 1, 0.001);
    EXPECT_NEAR(Node("glow")->GetComponent<Image>()->GetColor().a, 1, 0.001);
    // The press is now 1.52 seconds old, so alpha 1 shows that the move restarted the hide timer.
    game.Advance(0.9);
    EXPECT_EQ(Alpha(), 1);
    game.Advance(0.3);
    EXPECT_EQ(Alpha(), 0);
}

TEST_F(JoystickTest, TheSnapBackStyleReturnsToItsRestPointAndTheSettingHidesIt) {
    Open("SnapBack");
    joystick->Activate({0.1f, 0.9f});
    game.Advance(1.2);
    EXPECT_EQ(Alpha(), 0.5f);
    EXPECT_EQ(Node("disc")->AnchoredPosition(), Node("snapBackPoint")->AnchoredPosition());

    SaveManager::I->Settings()->SetDisplayJoystick(false);
    joystick->OnOpen();
    joystick->Activate({0.5f, 0.5f});
    game.Advance(0.2);
    EXPECT_EQ(Alpha(), 0);
}

TEST(TouchControls, SpeedGrowsWithTheDragUpToA128thOfTheScreen) {
    // Below a small threshold the speed is 0, not the proportional 0.0009 * 128 = 0.115; above
    // 1/128 it stays at 1.
    for (const auto& [drag, speed] : {std::pair{0.0009f, 0.f}, {1.f / 256, 0.5f}, {1.f / 128, 1.f}, {0.5f, 1.f}}) {
        EXPECT_EQ(TouchControls::SpeedMultiplier(drag), speed) << drag;
    }
}

}  // namespace
