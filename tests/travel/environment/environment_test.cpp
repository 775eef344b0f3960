/*
 * Checks the sky's blend by its global shader colour, which outlives the scene and is therefore
 * set before and cleared after.
 */
#include <gtest/gtest.h>

#include "support/test_scene.h"
#include "travel/environment/shader_hash.h"
#include "travel/environment/sky_box_changer.h"

TEST(SkyBoxChanger, BlendsToItsSkyInTheTimeOfItsSpeed) {
    TestScene scene;
    ShaderGlobals().SetColor(ShaderHash::SKY_OVERLAY_COLOR_END, Color::BLACK);
    const auto changer = scene.Build<SkyBoxChanger>("SkyBoxChanger: {skyboxData: {overlayEnd: white}, speed: 2}");
    scene.Step();
    changer->SetSkyBox();
    // At speed 2 the blend takes half a second: 0.24 s gives 0.48, and 0.54 s is past the end.
    scene.Advance(240ms);
    EXPECT_NEAR(ShaderGlobals().GetColor(ShaderHash::SKY_OVERLAY_COLOR_END).r, 0.5f, 0.05f);
    scene.Advance(300ms);
    EXPECT_EQ(ShaderGlobals().GetColor(ShaderHash::SKY_OVERLAY_COLOR_END), Color::WHITE);
    ShaderGlobals().Clear();
}
