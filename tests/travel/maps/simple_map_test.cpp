/*
 * Runs the planet map inside a whole game and checks its camera rig and its secret counter. The
 * rig keeps a target position and a target size, which the tests set and then compare with where
 * the rig or the world camera's lens ends up. Changes that glide need game time to pass before
 * they can be read, whereas target values can be read at once. Each test starts its own game,
 * since the rig belongs to the current level.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text/text.h"
#include "shell/levels/level_manager.h"
#include "support/game/test_game.h"
#include "travel/maps/data/level_map_camera_data.h"
#include "travel/maps/panels/planet_pickup_panel.h"
#include "travel/maps/simple_map/simple_map.h"
#include "travel/maps/simple_map/simple_map_camera.h"
#include "ui/core/game_screen.h"
#include "ui/core/game_ui.h"
#include "world/level/level.h"

namespace {

LaunchOptions OnTestYard() {
    return {.remote = R"({"mainMenuActive": 0, "levelSequence": {"sequence": ["TestYard"]}})"};
}

// Goes through the current level, so it may be called only after the game has started.
UI::SimpleMap::SimpleMapCamera& Rig() {
    return *LevelManager::CurrentLevel->GetSimpleMap()->MapCamera();
}

}  // namespace

TEST(SimpleMapCamera, PansFartherTheCloserItZooms) {
    TestGame game(OnTestYard());
    ASSERT_TRUE(game.RunUntilStarted());
    UI::SimpleMap::SimpleMapCamera& rig = Rig();
    const RangeF range = rig.Settings()->OrthoSizeRange();
    // The reach is the farthest the target may go from the centre on each axis. It shrinks as the
    // size grows: 27 across at the smallest size, 9.75 at the largest.
    const struct {
        float size;
        Vector3 reach;
    } cases[] = {{range.min, {27, 12.6f, 0}}, {range.max, {9.75f, 4.55f, 0}}};
    for (const auto& [size, reach] : cases) {
        rig.SetOrthoSize(size, true);
        // A target far outside is clamped on each axis on its own, and the depth of 5 is dropped:
        // at the smallest size (100, -100, 5) becomes (27, -12.6, 0).
        rig.SetTargetPosition({100, -100, 5});
        EXPECT_LT(Distance(rig.TargetPosition(), {reach.x, -reach.y, 0}), 0.001f) << size;
        rig.SetTargetPosition({-100, 100, 0});
        EXPECT_LT(Distance(rig.TargetPosition(), {-reach.x, reach.y, 0}), 0.001f) << size;
    }
}

TEST(SimpleMapCamera, GlidesOnAfterASwipeAndIgnoresZoomMeanwhile) {
    TestGame game(OnTestYard());
    ASSERT_TRUE(game.RunUntilStarted());
    UI::SimpleMap::SimpleMapCamera& rig = Rig();
    rig.SetOrthoSize(rig.Settings()->OrthoSizeRange().min, true);
    rig.SetTargetPosition(Vec3::ZERO, true);
    // The camera moves against the swipe, ten units for each unit swiped, so (0.3, 0.4) from the
    // centre leads to (-3, -4). That lies within the reach, so no clamping blurs the result.
    rig.SwipeWithInertia({0.3f, 0.4f});
    EXPECT_TRUE(rig.CameraMoving());
    EXPECT_LT(Distance(rig.TargetPosition(), {-3, -4, 0}), 0.001f);
    const float size = rig.TargetOrthoSize();
    rig.SetOrthoSize(rig.Settings()->OrthoSizeRange().max, false);
    EXPECT_EQ(rig.TargetOrthoSize(), size);
    // The glide lasts between 0.6 and 0.7 seconds, and the rig reports that it is moving until
    // then.
    game.Advance(0.6);
    EXPECT_TRUE(rig.CameraMoving());
    game.Advance(0.1);
    EXPECT_FALSE(rig.CameraMoving());
    EXPECT_LT(Distance(rig.GetTransform()->LocalPosition(), {-3, -4, 0}), 0.01f);
}

TEST(SimpleMapCamera, ShowsALittleMoreOfThePlanetSidewaysAndTheSameAgainUpright) {
    TestGame game(OnTestYard());
    ASSERT_TRUE(game.RunUntilStarted());
    GameUI::I->OpenScreen(GameScreenType::SimpleMap);
    game.Advance(2);
    UI::SimpleMap::SimpleMapCamera& rig = Rig();
    const Camera& lens = *CameraManager::I->WorldCamera()->GetCamera();
    const float size = rig.Settings()->OrthoSizeRange().max;
    rig.SetOrthoSize(size, true);
    ASSERT_FLOAT_EQ(lens.orthographicSize, size);

    // Sideways, the long side spans a third more than the upright screen's long side did, so that a planet's rows fit
    // under the header.
    constexpr float WIDENING = 1.35f;
    Screen::SetOrientation(Screen::Orientation::LandscapeLeft);
    game.Advance(0.1);
    // The orthographic size is half the height of the view, so multiplying by the aspect gives
    // half its width, which is the long side here. The rig's own size stays free of the widening.
    EXPECT_NEAR(lens.orthographicSize * lens.Aspect(), size * WIDENING, 0.001f);
    EXPECT_NEAR(rig.CurrentOrthoSize(), size, 0.001f);
    // This change glides, hence the three seconds and the wider tolerance.
    rig.SetOrthoSize(size * 0.9f, false);
    game.Advance(3);
    EXPECT_NEAR(lens.orthographicSize * lens.Aspect(), size * 0.9f * WIDENING, 0.06f);

    Screen::SetOrientation(Screen::Orientation::Portrait);
    game.Advance(0.1);
    // Turning back drops the widening but keeps the zoom chosen while sideways.
    EXPECT_NEAR(lens.orthographicSize, size * 0.9f, 0.06f);
}

TEST(SimpleMapSecretSlot, CountsTheClaimsOverNoneOfflineAndHidesWhereNoTileKindCarriesSecrets) {
    const struct {
        const char* level;
        bool offline;
        bool shown;
    } cases[] = {{"TestMaps", true, true}, {"TestMaps", false, true}, {"TestYard", true, false}};
    for (const auto& [level, offline, shown] : cases) {
        TestGame game(
            {.remote = fmt::format(R"({{"mainMenuActive": 0, "levelSequence": {{"sequence": ["{}"]}}}})", level),
             .offline = offline});
        ASSERT_TRUE(game.RunUntilStarted()) << level;
        GameUI::I->OpenScreen(GameScreenType::SimpleMap);
        game.Advance(2);
        // The slot has to be found in the hidden case too, because its activity is checked
        // afterwards.
        const Ref<SimpleMapSecretSlot> slot = GameUI::I->FindScreen<GameScreen>(GameScreenType::SimpleMap)
                                                  ->GetComponentInChildren<SimpleMapSecretSlot>(true);
        ASSERT_TRUE(slot) << level;
        EXPECT_EQ(slot->GetObject()->IsActive(), shown) << level << " offline " << offline;
        if (shown) EXPECT_EQ(slot->GetObject()->Find("amount")->GetComponent<Text>()->GetText(), "0/0") << level;
    }
}
