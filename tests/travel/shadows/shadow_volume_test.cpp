/*
 * Checks shadow volumes at two levels: which materials they submit for a backend, and what the
 * picture looks like. The first two tests build a scene from text, step a frame so that the volume
 * submits its passes, and compare the material names as one ordered list. The fixture renders
 * offscreen and compares single pixels inside and outside the shadow. The renderer's instance, its
 * shadow camera, the screen size and the shader globals are reached statically, so each scene has
 * to build its own renderer first.
 */
#include "travel/shadows/shadow_volume.h"

#include <gtest/gtest.h>

#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/models/model_library.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/scene_object.h"
#include "support/test_scene.h"
#include "travel/shadows/shadow_mesh_creator.h"
#include "travel/shadows/shadow_volume_renderer.h"
#include "travel/shadows/skinned_shadow_volume.h"

namespace {

// The placeholder $backend must be filled in by With before the text is parsed. The braces stand
// single here because this text never passes through Format.
constexpr char RENDERER[] = R"({position: [0, 0, -10], Camera: {orthographic: true, clear: SolidColor},
    ShadowVolumeRenderer: {stencilClear: materials/stencil_clear, blackScreen: materials/stencil_black_screen,
                           stencilDraw: materials/stencil_draw, layer: 30, backend: $backend}})";
// A run of keys without braces round it, made to be dropped in at {0} inside the component's own
// braces.
constexpr char MATERIALS[] = R"(stencilBackFrontAlways: materials/stencil_back_front_always,
    stencilFrontBack: materials/stencil_front_back, stencilBackAlways: materials/stencil_back_always,
    stencilFrontAlways: materials/stencil_front_always, stencilFront: materials/stencil_front,
    stencilBack: materials/stencil_back)";

// Replaces the first occurrence only, in its own copy of the text. The key must occur: find would
// otherwise return npos, and replace throws std::out_of_range for that.
std::string With(std::string text, const std::string& key, const std::string& value) {
    return text.replace(text.find(key), key.size(), value);
}

/// The shader each pass of a frame is drawn with, in the order submitted.
std::vector<std::string> PassesOf(const Camera& camera) {
    std::vector<std::string> names;
    for (const Camera::LooseMesh& mesh : camera.LooseMeshes()) names.push_back(mesh.material->Name());
    return names;
}

TEST(ShadowVolume, DrawsThePassesOfItsBackendIntoTheShadowCameraAfterTheScreenPasses) {
    using Passes = std::vector<std::string>;
    // A simple volume leaves out the "always" passes. StencilBuffer handles both faces in one
    // pass, so it needs one or two passes, where StencilBufferNoTwoSided splits each by face and
    // needs two or four.
    const struct {
        const char* backend;
        bool simple;
        Passes volume;
    } cases[] = {
        {"StencilBuffer", true, {"stencil_front_back"}},
        {"StencilBuffer", false, {"stencil_back_front_always", "stencil_front_back"}},
        {"StencilBufferNoTwoSided", true, {"stencil_front", "stencil_back"}},
        {"StencilBufferNoTwoSided",
         false,
         {"stencil_back_always", "stencil_front_always", "stencil_front", "stencil_back"}},
    };
    for (const auto& [backend, simple, volume] : cases) {
        TestScene scene;
        const Ref<ShadowVolumeRenderer> renderer =
            scene.Build<ShadowVolumeRenderer>(With(RENDERER, "$backend", backend));
        // Format turns doubled braces into single ones, so the simple case reads {ShadowVolume:
        // {stencilBackFrontAlways: ..., isSimple: true, layer: 30}}. The layer is the one named in
        // the renderer's text.
        const Ref<ShadowVolume> caster = scene.Build<ShadowVolume>(
            Format("{{ShadowVolume: {{{0}, isSimple: {1}, layer: 30}}}}", MATERIALS, simple ? "true" : "false"));
        caster->SetShadowMesh(ShadowMeshCreator::CalculateShadowMesh(*Models::Find("travel/shadow_block"), 0));
        scene.Step();
        ASSERT_TRUE(ShadowVolumeRenderer::ShadowCamera());
        // The three screen passes are the same for each backend, and the volume's follow them. The
        // first case therefore expects four names, the last one seven. Whole lists are compared,
        // so an extra, missing or reordered pass fails.
        Passes expected{"stencil_black_screen", "stencil_clear", "stencil_draw"};
        expected.insert(expected.end(), volume.begin(), volume.end());
        EXPECT_EQ(PassesOf(*ShadowVolumeRenderer::ShadowCamera()), expected) << backend << simple;
        // The scene of the previous case is gone by now, so the instance has to be the renderer
        // built in this round.
        EXPECT_EQ(ShadowVolumeRenderer::Instance(), renderer);
    }
}

TEST(ShadowVolume, AJointedOneKeepsItsFirstMaterialAndTakesThePassesOfTheBackend) {
    TestScene scene;
    scene.Build(With(RENDERER, "$backend", "StencilBufferNoTwoSided"));
    const Ref<SkinnedShadowVolume> volume = scene.Build<SkinnedShadowVolume>(Format(
        "{{model: travel/shadow_block, MeshRenderer: {{material: materials/ghost}}, SkinnedShadowVolume: {{{0}}}}}",
        MATERIALS));
    scene.Step();
    // Reads the list anew at each call, because the volume changes the renderer's materials
    // between the two checks.
    const auto names = [&] {
        std::vector<std::string> found;
        for (const Asset<Material>& material : volume->GetComponent<MeshRenderer>()->SharedMaterials()) {
            found.push_back(material->Name());
        }
        return found;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"ghost", "stencil_front", "stencil_back"}));
    // The new passes replace the old ones behind the first material instead of being added to
    // them: 1 + 2 entries become 1 + 4.
    volume->SetIsSimple(false);
    scene.Step();
    EXPECT_EQ(names(), (std::vector<std::string>{"ghost", "stencil_back_always", "stencil_front_always",
                                                 "stencil_front", "stencil_back"}));
    EXPECT_TRUE(volume->IsSetupCorrectly());
}

class ShadowPicture : public testing::Test {
protected:
    // The members are built before this body runs, so the window and the camera already exist when
    // the size changes.
    ShadowPicture() { Screen::SetSize(100, 100); }
    // The screen size and the shader globals outlive the fixture, so they are put back for the
    // tests that follow.
    ~ShadowPicture() override {
        Screen::SetSize(540, 1170);
        ShaderGlobals().Clear();
    }

    Color32 PixelAt(Vector3 point) {
        scene.Step();
        const Vector3 place = camera->WorldToScreenPoint(point);
        // Screen points count y from the bottom and the captured picture counts rows from the top:
        // at a height of 100, y 0 is row 99.
        return window.Capture().At(static_cast<int>(place.x), Screen::Height() - 1 - static_cast<int>(place.y));
    }

    // Must stay the first member: the camera's initializer builds into this scene.
    TestScene scene;
    Window window{{.offscreen = true}};
    Ref<Camera> camera = scene.Build<Camera>(With(RENDERER, "$backend", "StencilBuffer"));
};

TEST_F(ShadowPicture, ABlockWithAVolumeCastsAHardShadowOnTheGroundAwayFromTheSun) {
    // Turned by 45 degrees, the light moves as far in x as in z. From the block's centre at z 0 it
    // meets the ground at z 3 near x 3, the middle of the shadow, while x -3 lies on the sunny
    // side.
    scene.Build("{rotation: [0, 45, 0], Light: {shadowStrength: 0.5}}");
    scene.Build(R"({position: [0, 0, 3], model: {box: [10, 10, 0.2], color: grey},
                    MeshRenderer: {material: {asset: Material, tag: WriteDepth, keywords: [STENCIL_SHADOWS]}}})");
    // The block casts no ordinary shadow, so the darkening measured below comes from its volume.
    const Ref<ShadowVolume> block = scene.Build<ShadowVolume>(Format(
        "{{model: {{box: 2}}, MeshRenderer: {{castShadows: false}}, ShadowVolume: {{{0}, layer: 30}}}}", MATERIALS));
    block->SetShadowMesh(ShadowMeshCreator::CalculateShadowMesh(*block->GetComponent<MeshRenderer>()->GetMesh(), 0));

    const Color32 shaded = PixelAt({3, 0, 3});
    const Color32 lit = PixelAt({-3, 0, 3});
    EXPECT_LT(shaded.r + 30, lit.r);
    // Equality with the fully lit and the fully shaded pixel leaves no room for the in-between
    // values of a soft edge.
    EXPECT_EQ(PixelAt({3, 3.5f, 3}), lit) << "the edge is hard";
    EXPECT_EQ(PixelAt({3, 0.5f, 3}), shaded);

    block->SetShadowMesh(nullptr);
    EXPECT_EQ(PixelAt({3, 0, 3}), lit);

    // Without any volume the shadow camera rests, and the ground keeps no shadow from its last picture.
    block->SetShadowMesh(ShadowMeshCreator::CalculateShadowMesh(*block->GetComponent<MeshRenderer>()->GetMesh(), 0));
    EXPECT_EQ(PixelAt({3, 0, 3}), shaded);
    // Fewer triangles later show that the passes are no longer drawn, which the lit pixel alone
    // would not prove.
    const int drawn = window.Stats().triangles;
    block->SetEnabled(false);
    EXPECT_EQ(PixelAt({3, 0, 3}), lit);
    EXPECT_FALSE(ShadowVolumeRenderer::ShadowCamera()->ActiveAndEnabled());
    EXPECT_LT(window.Stats().triangles, drawn);
    block->SetEnabled(true);
    EXPECT_EQ(PixelAt({3, 0, 3}), shaded);
}

}  // namespace
