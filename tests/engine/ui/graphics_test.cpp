/*
 * Checks what UI graphics hand on to be drawn: the mesh of a partly filled image, the vertices and
 * runs gathered in an overlay list, and the textures painted ahead. Each test shows a scene
 * written as text, changes or draws it and reads the result back. The two drawing tests let every
 * listed source draw into one OverlayList through the root canvas's camera, and call Finish before
 * they read it.
 */
#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/overlay.h"
#include "engine/render/sprite.h"
#include "engine/render/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/sprite_asset.h"
#include "engine/ui/text/text.h"
#include "ui_fixture.h"

namespace {

/// The area of a mesh that lies in a half-plane.
float AreaOf(GraphicMesh mesh, HalfPlane part) {
    float area = 0;
    for (GraphicPatch& patch : mesh) {
        patch.Clip(part);
        // Sums a fan of triangles around corner 0, which holds for a convex outline: a 2 by 2
        // square gives 2 + 2 = 4. A patch cut down to fewer than three corners adds nothing, and
        // the absolute value makes the winding irrelevant.
        for (size_t at = 2; at < patch.corners.size(); ++at) {
            const Vector2 a = patch.corners[at - 1].position - patch.corners[0].position;
            const Vector2 b = patch.corners[at].position - patch.corners[0].position;
            area += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
    }
    return area;
}

}  // namespace

using UiGraphics = UiFixture;

TEST_F(UiGraphics, FillsCoverTheirShareFromTheRightSide) {
    struct Case {
        Image::Fill fill;
        float amount;
        float rightShare;
        float topShare;
    };
    using enum Image::Fill;
    Show("{name: image, image: kit/shapes/card, size: 200}");
    const auto image = Get<Image>("image");
    // Shares are of the whole 200 by 200 square, 40000. Clockwise at 0.75 starts at the top and
    // covers the right half, then the lower left quarter: 0.5 on the right, 0.25 above the middle.
    for (const Case& c : {Case{Right, 0.75f, 0.25f, 0.375f}, Case{Left, 0.25f, 0.25f, 0.125f}, Case{Up, 0.5f, 0.25f, 0},
                          Case{Down, 0.5f, 0.25f, 0.5f}, Case{Clockwise, 0.125f, 0.125f, 0.125f},
                          Case{Clockwise, 0.75f, 0.5f, 0.25f}, Case{Anticlockwise, 0.75f, 0.25f, 0.25f}}) {
        image->SetFill(c.fill);
        image->SetFillAmount(c.amount);
        SCOPED_TRACE(EnumName(c.fill));
        // An offset of 1000 lies far outside the square, so this measures the whole fill; 0 cuts
        // through the middle.
        EXPECT_NEAR(AreaOf(image->GetMesh(), {Vec2::RIGHT, 1000}), c.amount * 40000, 5);
        EXPECT_NEAR(AreaOf(image->GetMesh(), {Vec2::RIGHT, 0}), c.rightShare * 40000, 5);
        EXPECT_NEAR(AreaOf(image->GetMesh(), {Vec2::UP, 0}), c.topShare * 40000, 5);
    }
}

TEST_F(UiGraphics, AreDrawnClippedFadedAndInSortingOrder) {
    Show(R"({canvas: 5, image: solid, color: "#0000ff", size: 10},
            {size: 100, clip: true, alpha: 0.5, children: [{image: solid, color: "#ff0000", size: 400}]},
            {canvas: 9, Canvas: {enabled: false}, image: solid})");
    const Ref<Camera> camera = root->GetComponent<Canvas>()->ViewCamera();
    OverlayList list;
    for (OverlaySource* source : OverlaySource::Listed()) source->Draw(*camera, list);
    list.Finish();

    // Blue is listed first but drawn last, because canvas 5 sorts above the root canvas; the
    // disabled canvas 9 adds nothing after it.
    EXPECT_EQ(list.Vertices()[list.Indices().front()].color, Color32(Color::RED.WithAlpha(0.5f)));
    EXPECT_EQ(list.Vertices()[list.Indices().back()].color, Color32(Color::BLUE));
    float rightmost = 0;
    for (const OverlayVertex& vertex : list.Vertices()) {
        rightmost = std::max(rightmost, camera->WorldToScreenPoint(vertex.position).x);
    }
    // The clip is 100 wide around the middle at 500, so it ends at 550; the 400 wide image alone
    // would reach 700.
    EXPECT_NEAR(rightmost, 550, 0.1f);
}

TEST_F(UiGraphics, AMotionBlurSmearsWhatLiesBelowItAndKeepsItApartFromSharpGraphics) {
    Show(R"({name: strip, MotionBlur: {amount: 0.02}, children: [{image: solid, size: 10}, {image: solid, size: 20}]},
            {name: still, MotionBlur: {amount: 0.5, enabled: false}, children: [{image: solid, size: 30}]},
            {image: solid, size: 40})");
    const Ref<Camera> camera = root->GetComponent<Canvas>()->ViewCamera();
    OverlayList list;
    for (OverlaySource* source : OverlaySource::Listed()) source->Draw(*camera, list);
    const std::vector<OverlayList::Run>& runs = list.Finish();

    ASSERT_EQ(runs.size(), 2u);
    EXPECT_FLOAT_EQ(runs[0].batch.blur, 0.02f);
    EXPECT_EQ(runs[0].count, 12u);
    // The disabled blur's 0.5 does not count, so its image shares a run with the sharp one: two
    // images of 6 indices each.
    EXPECT_FLOAT_EQ(runs[1].batch.blur, 0);
    EXPECT_EQ(runs[1].count, 12u);
}

// The icons that images and texts show are painted ahead of the frame that first draws them while a window is open:
// those of what is active, as it shows or is given a picture, and no others; without a window, none.
TEST_F(UiGraphics, WithAWindowOpenThePicturesOfWhatShowsArePaintedAhead) {
    Show(R"({name: early, image: icons/resources/rock, size: 100},
            {name: hidden, image: icons/resources/apple, size: 100, active: false},
            {name: label, text: "<sprite=0> 5", size: [300, 100],
             Text: {spriteAsset: SpriteAssets/LevelResources/Wood.asset}})");
    const auto texture = [&](std::string_view path) { return Get<Image>(path)->GetSprite()->texture; };
    const Asset<Texture> wood = Assets::Get<SpriteAsset>("SpriteAssets/LevelResources/Wood.asset")->At(0)->texture;
    EXPECT_FALSE(texture("early")->Ahead());
    EXPECT_FALSE(wood->Ahead());

    Window window({.offscreen = true});
    Get<Image>("early")->SetSprite(Assets::Get<Sprite>("icons/resources/coal"));
    EXPECT_TRUE(texture("early")->Ahead());
    EXPECT_FALSE(texture("hidden")->Ahead());
    Node("hidden")->SetActive(true);
    EXPECT_TRUE(texture("hidden")->Ahead());
    // No step has run since the window opened, so the label's icon has not been painted ahead
    // before the label is switched off.
    Node("label")->SetActive(false);
    Get<Text>("label")->SetText("<sprite=0> 6");
    scene.Step();
    EXPECT_FALSE(wood->Ahead());
    Node("label")->SetActive(true);
    scene.Step();
    EXPECT_TRUE(wood->Ahead());
}
