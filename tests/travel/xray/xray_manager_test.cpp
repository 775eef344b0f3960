/*
 * Checks how the see-through effect reaches the shaders, by reading the global keywords and the
 * global intensity instead of the manager's own fields. The first test steps a lone manager
 * through its dither modes. The others run a whole game, teleport the player behind a wall or into
 * the open, and let time pass while the intensity eases.
 */
#include "travel/xray/xray_manager.h"

#include <gtest/gtest.h>

#include "characters/player/player.h"
#include "engine/render/shader_values.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "shell/levels/level_manager.h"
#include "support/game/test_game.h"
#include "support/test_scene.h"
#include "world/level/level.h"

namespace {

using Mode = XRayManager::DitherModes;

TEST(XRayManager, DitheringStepsRoundItsThreeModesAndTheirKeywords) {
    TestScene scene;
    const Ref<XRayManager> xray = scene.Add<XRayManager>();
    const struct {
        Mode mode;
        bool medium, high;
    } steps[] = {{Mode::Ultra, false, true}, {Mode::Fast, false, false}, {Mode::Quality, true, false}};
    // Each call moves on from the mode the last one left, so the order of the rows matters. A mode
    // must also clear its predecessor's keyword: Fast follows Ultra and has neither.
    for (const auto& [mode, medium, high] : steps) {
        xray->SetDithering();
        EXPECT_EQ(xray->DitherMode(), mode);
        EXPECT_EQ(ShaderGlobals().KeywordEnabled("DITHERING_MEDIUM"), medium) << static_cast<int>(mode);
        EXPECT_EQ(ShaderGlobals().KeywordEnabled("DITHERING_HIGH"), high) << static_cast<int>(mode);
    }
}

class SeeThrough : public testing::Test {
protected:
    void SetUp() override {
        // The current level can be used only once the game has started. A fatal failure here also
        // keeps the test body from running with a null player.
        ASSERT_TRUE(game.RunUntilStarted());
        player = LevelManager::CurrentLevel->GetPlayer();
        xray = XRayManager::I;
    }
    void StandAt(const std::string& path) {
        // The path must name an object of the level, since the result of Find is used unchecked.
        player->Teleport(LevelManager::CurrentLevel->GetObject()->Find(path)->GetTransform(), true);
        game.Step(2);
    }
    float Intensity() const { return ShaderGlobals().GetFloat("_XRayIntensity"); }

    TestGame game{{.remote = R"({"mainMenuActive": 0, "levelSequence": {"sequence": ["TestScenery"]}})"}};
    Ref<Player> player;
    Ref<XRayManager> xray;
};

TEST_F(SeeThrough, EasesInBehindAnOccluderAndOutInTheOpen) {
    EXPECT_EQ(xray->DitherMode(), Mode::Ultra);
    EXPECT_TRUE(xray->Active());
    game.Advance(1);
    EXPECT_LT(Intensity(), 0.01f);

    StandAt("Wall/hide");
    // Two frames have already passed in StandAt. If both eased, this is about 0.16, and the next
    // frame adds about 0.07.
    float before = Intensity();
    game.Step();
    // Five a second at sixty frames: a twelfth of what is left each frame.
    EXPECT_NEAR(Intensity() - before, (1 - before) / 12, 0.01f);
    game.Advance(1);
    EXPECT_GT(Intensity(), 0.95f);

    StandAt("yard_1");
    game.Advance(1);
    EXPECT_LT(Intensity(), 0.05f);
}

TEST_F(SeeThrough, SwitchedOffItFadesOutAndSwitchedOnItLooksAgain) {
    StandAt("Wall/hide");
    game.Advance(1);
    xray->Toggle(false);
    // The repeated call must change nothing: Toggle sets the state it is given, where a flip would
    // switch the effect on again.
    xray->Toggle(false);
    game.Advance(1);
    EXPECT_LT(Intensity(), 0.05f);

    // The player has not moved since, so the intensity can return only if the manager looks again
    // at where he stands.
    xray->Toggle(true);
    game.Advance(1);
    EXPECT_GT(Intensity(), 0.95f);
}

}  // namespace
