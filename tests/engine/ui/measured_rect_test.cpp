#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "engine/render/camera.h"
#include "ui_fixture.h"

namespace {

bool SameBits(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    return a.has_value() == b.has_value() && (!a || std::memcmp(&*a, &*b, sizeof(Rect)) == 0);
}

/// A screen point worked out the long way, as the camera's parts give it one by one.
Vector3 ThroughTheCamera(const Camera& camera, Vector3 point) {
    const Ref<Transform> eye = camera.GetTransform();
    const Vector3 seen = eye->InverseTransformDirection(point - eye->Position());
    const Vector2 half = camera.HalfSizeAt(seen.z);
    const Vector3 viewport = half.y == 0
                                 ? Vector3{0.5f, 0.5f, seen.z}
                                 : Vector3{0.5f + 0.5f * seen.x / half.x, 0.5f + 0.5f * seen.y / half.y, seen.z};
    return camera.ViewportToScreenPoint(viewport);
}

class MeasuredRects : public UiFixture {
protected:
    void SetUp() override {
        root = scene.Build(R"({children: [{name: eye, Camera: {}, position: [0, 0, -10]},
            {name: holder, children: [{name: label, canvas: world, size: [200, 100], scale: 0.01,
             position: [1, 2, 0], rotation: [20, 30, 0], children: [{name: part, size: [120, 40], at: [10, 20]}]}]}]})");
        scene.Step();
        camera = Get<Camera>("eye");
    }

    Ref<Camera> camera;
};

}  // namespace

// The projection taken once for many points puts each where the camera's own parts put it, to the bit, from either
// kind of camera, for points ahead of it, level with it and behind it.
TEST_F(MeasuredRects, TheProjectionPutsEachPointWhereTheCameraDoes) {
    camera->GetTransform()->SetPose({0.5f, -1, -12}, Quat::Euler(5, -10, 2));
    const std::vector<Vector3> points{{0, 0, 0}, {1.25f, -3, 7}, {0.5f, -1, -12}, {-4, 2, -20}, {1e6f, 3, 1e-3f}};
    for (bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const ScreenProjection view(*camera);
        for (const Vector3& point : points) {
            const Vector3 expected = ThroughTheCamera(*camera, point);
            for (const Vector3& actual : {view.ToScreen(point), camera->WorldToScreenPoint(point)}) {
                EXPECT_EQ(std::memcmp(&actual, &expected, sizeof(Vector3)), 0)
                    << (orthographic ? "orthographic, " : "perspective, ") << ToText(point);
            }
        }
    }
}

// A rectangle kept from the last look is the one that measuring it again gives: after nothing changed, and after
// each change to the node, a parent, its rectangle or the camera, every one of which moves it on the screen.
TEST_F(MeasuredRects, AKeptRectangleIsTheOneMeasuredAgain) {
    const Ref<RectTransform> part = RectOf(Node("part"));
    UiInspector::MeasuredRect measured;
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"nothing", [] {}},
        {"the node moved", [&] { part->SetAnchoredPosition({30, 20}); }},
        {"a parent turned", [&] { Node("holder")->GetTransform()->SetLocalEulerAngles({0, 10, 0}); }},
        {"the rectangle grew", [&] { part->SetSize({150, 40}); }},
        {"its pivot moved", [&] { part->SetPivot({0, 0}); }},
        {"the camera moved", [&] { camera->GetTransform()->SetPosition({0.25f, 0, -10}); }},
        {"the camera turned", [&] { camera->GetTransform()->SetLocalEulerAngles({0, 2, 0}); }},
        {"the field narrowed", [&] { camera->fieldOfView = 50; }},
        {"the screen turned sideways", [&] { Screen::SetSize(2000, 1000); }},
        {"the camera became orthographic", [&] { camera->orthographic = true; }},
        {"its size changed", [&] { camera->orthographicSize = 4; }},
    };
    std::optional<Rect> before = measured.Of(*part);
    ASSERT_TRUE(before);
    for (const auto& [change, make] : changes) {
        make();
        scene.Step();
        const std::optional<Rect> again = UiInspector::ScreenRect(part->GetObject());
        EXPECT_TRUE(SameBits(measured.Of(*part), again)) << change;
        EXPECT_EQ(SameBits(again, before), std::string_view(change) == "nothing") << change;
        before = again;
    }
    // Behind the camera there is none, as measured afresh.
    camera->orthographic = false;
    camera->GetTransform()->SetPosition({0, 0, 20});
    EXPECT_FALSE(measured.Of(*part));
    EXPECT_FALSE(UiInspector::ScreenRect(part->GetObject()));
}
