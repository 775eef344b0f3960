/*
 * Checks camera projection, screen turning and horizon culling against hand-worked numbers.
 * Screen's state is static and carries over between tests, and the camera's pixel inputs depend on
 * it.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/render/horizon.h"
#include "engine/render/screen.h"
#include "support/test_scene.h"

TEST(Camera, ProjectsBothWaysAsItsMatricesDo) {
    TestScene scene;
    for (bool orthographic : {false, true}) {
        auto camera = scene.Build<Camera>("{position: [1, 2, 3], rotation: [20, 70, 5], scale: 3, Camera: {}}");
        camera->orthographic = orthographic;
        // On a 540 by 1170 screen this is viewport (135 / 540, 877.5 / 1170) = (0.25, 0.75), so
        // clip (-0.5, 0.5).
        Vector3 world = camera->ScreenToWorldPoint({135, 877.5f, 10});
        EXPECT_LT(Distance(camera->WorldToViewportPoint(world), Vector3(0.25f, 0.75f, 10)), 1e-4);
        Vector2 clip = Mat4::ProjectPoint(camera->ProjectionMatrix() * camera->ViewMatrix(), world);
        EXPECT_LT(Distance(clip, Vector2(-0.5f, 0.5f)), 1e-4);
        Ray ray = camera->ScreenPointToRay({135, 877.5f});
        // The cross product is near zero only when the point lies on the ray's line.
        EXPECT_LT(Magnitude(Cross(world - ray.origin, ray.direction)), 1e-3);
        EXPECT_TRUE(camera->GetFrustum().Contains(world));
    }
}

TEST(Screen, TurnsAndScalesWithoutDrift) {
    Screen::SetResolution(486, 1053);
    Screen::SetOrientation(Screen::Orientation::LandscapeLeft);
    EXPECT_EQ(Screen::Size(), Vector2(1170, 540));
    EXPECT_EQ(Screen::Resolution(), Vector2Int(1053, 486));
    Screen::SetResolution(1170, 540);
    Screen::SetSize(540, 1170);
    EXPECT_EQ(Screen::GetOrientation(), Screen::Orientation::Portrait);
    EXPECT_EQ(Screen::Resolution(), Screen::NativeResolution());
}

TEST(Horizon, HidesOnlyWhatIsWhollyBehindTheBall) {
    HiddenCone cone({0, 50, 0}, Vec3::ZERO, 30);
    EXPECT_TRUE(cone.Hides({0, -31, 0}, 3));
    // This centre lies 30 - 31 * 0.8 = 5.2 inside the tangent cone, so radius 2 fits and 6 sticks
    // out.
    EXPECT_TRUE(cone.Hides({31, 0, 0}, 2));
    EXPECT_FALSE(cone.Hides({31, 0, 0}, 6));
    EXPECT_FALSE(cone.Hides({0, 31, 0}, 1));
    EXPECT_FALSE(cone.Hides(Vec3::ZERO, 31));
    // The eye is inside the ball here, so nothing counts as hidden.
    EXPECT_FALSE(HiddenCone({0, 5, 0}, Vec3::ZERO, 30).Hides({0, -20, 0}, 1));
}
