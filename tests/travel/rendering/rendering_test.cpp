/*
 * Checks the components and helpers that change how things are drawn: global shader values,
 * property blocks, shared materials, joined meshes and a camera's replacement shader. Most scenes
 * are built from short text descriptions, after which a test calls the component, lets time pass
 * where it fades, and reads the value from the renderer, material or camera it acts on. Where a
 * private setting or event is needed, it is reached by its field name. Several tests turn on what
 * is shared, since a write to a shared material or global reaches everything that uses it.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader_values.h"
#include "engine/scene/scene_object.h"
#include "support/test_scene.h"
#include "travel/rendering/color_variation_renderer.h"
#include "travel/rendering/depth_replacement_renderer.h"
#include "travel/rendering/material_property_editor.h"
#include "travel/rendering/renderer_ext.h"
#include "travel/rendering/runtime_shader_editor.h"
#include "travel/rendering/static_batcher.h"

namespace {

float Global(const char* name) {
    return ShaderGlobals().GetFloat(name);
}

TEST(ColorVariationRenderer, SetsTheGlobalsOnItsFirstFrameAndAnyOneSwitchedOffClearsThem) {
    TestScene scene;
    const Ref<ColorVariationRenderer> first = scene.Build<ColorVariationRenderer>(
        "ColorVariationRenderer: {blend: Additive, opacity: 0.8, contrast: 0.3, intensity: 0.6, seed: 7}");
    // Both renderers write the same globals, and the one built later wins: its default opacity of
    // 1 replaces the first one's 0.8.
    scene.Build<ColorVariationRenderer>("ColorVariationRenderer: {}");
    scene.Step();
    EXPECT_EQ(Global("_ColorVariationToggle"), 1);
    EXPECT_EQ(Global("_ColorVariationOpacity"), 1) << "the later one's";
    EXPECT_EQ(Global("_ColorVariationBlend"), 1);

    // Switching off clears the globals without asking whether another renderer is still on. Since
    // the values are set on a renderer's first frame and not on later ones, the remaining renderer
    // leaves them at 0.
    first->SetEnabled(false);
    EXPECT_EQ(Global("_ColorVariationToggle"), 0);
    EXPECT_EQ(Global("_ColorVariationOpacity"), 0);
    scene.Step();
    EXPECT_EQ(Global("_ColorVariationToggle"), 0) << "the other one does not bring them back";
}

template <typename T>
T& FieldOf(Described& owner, std::string_view name) {
    // The result refers to the live field, so writing to it changes the component. The name must
    // exist and T must match the field's type, as nothing here checks the pointer.
    return *FindField(owner, name).value().As<T>();
}

/// A box and an editor that fades its visibility from 0 to 1 in half a second.
Ref<MaterialPropertyEditor> PropertyFade(TestScene& scene, const std::string& firing) {
    // The box and the editor are siblings, so tests reach the box by going up to the editor's
    // parent and searching from there.
    return scene.Build<MaterialPropertyEditor>(
        "{children: [{name: box, model: {box: 1}}, {name: editor, MaterialPropertyEditor: {targetRenderer: box, "
        "shouldLerp: true, targetProperty: _Visibility, startPropertyValue: 0, targetPropertyValue: 1, lerpSpeed: 2, "
        "eventFiringValue: " +
        firing + "}}]}");
}

TEST(MaterialPropertyEditor, FadesFromTheAuthoredStartOnceAndTellsOnlyAtTheChosenTarget) {
    // The firing value is compared with the target of the fade, not with the values passed on the
    // way. A fade to 1 runs through 0.5 but does not tell a listener set to 0.5, while a fade that
    // ends at 0.5 does. With the condition disabled, reaching the target always tells.
    const struct {
        const char* firing;
        float target;
        int told;
    } cases[] = {{"{enabled: false, value: 0}", 1, 1},
                 {"{enabled: true, value: 1}", 1, 1},
                 {"{enabled: true, value: 0.5}", 1, 0},
                 {"{enabled: true, value: 0.5}", 0.5f, 1}};
    for (const auto& [firing, target, told] : cases) {
        TestScene scene;
        const Ref<MaterialPropertyEditor> editor = PropertyFade(scene, firing);
        const Ref<MeshRenderer> faded =
            editor->GetObject()->GetTransform()->Parent()->GetObject()->Find("box")->GetComponent<MeshRenderer>();
        int reached = 0;
        FieldOf<SceneEvent<>>(*editor, "onTargetReached").Add(Action<>::Unowned([&] { ++reached; }));

        // The override replaces the authored target of 1, while the authored start of 0 is kept.
        editor->ChangePropertyWithOverride(target);
        scene.Step();
        EXPECT_EQ(faded->GetPropertyBlock().GetFloat("_Visibility"), 0) << "from the authored start";
        // After 0.3 of the 0.5 seconds the value must be clearly on its way but short of the
        // target. The bounds are loose so that they do not depend on the exact frame.
        scene.Advance(std::chrono::milliseconds(300));
        const float halfway = faded->GetPropertyBlock().GetFloat("_Visibility");
        EXPECT_GT(halfway, 0.3f * target);
        EXPECT_LT(halfway, target);
        // This makes 0.7 seconds in all, past the end of the fade. The last value written can lie
        // a little below the target, hence the tolerance.
        scene.Advance(std::chrono::milliseconds(400));
        EXPECT_NEAR(faded->GetPropertyBlock().GetFloat("_Visibility"), target, 0.06f) << "no write at 1 itself";
        EXPECT_EQ(reached, told) << firing << target;
    }
}

TEST(MaterialPropertyEditor, WithoutAFadeItSetsTheValueAtOnce) {
    TestScene scene;
    const Ref<MaterialPropertyEditor> editor = PropertyFade(scene, "{enabled: false, value: 0}");
    // With the fade off, the value is there straight after the call, with no step of the scene in
    // between.
    FieldOf<bool>(*editor, "shouldLerp") = false;
    editor->ChangePropertyWithOverride(0.25f);
    const Ref<MeshRenderer> faded =
        editor->GetObject()->GetTransform()->Parent()->GetObject()->Find("box")->GetComponent<MeshRenderer>();
    EXPECT_EQ(faded->GetPropertyBlock().GetFloat("_Visibility"), 0.25f);
}

TEST(RuntimeShaderEditor, FadesTheSharedMaterialFromItsFirstColourAndStopsAtTheLastStepBelowTheEnd) {
    // The fade advances by the smoothness, so with 0.25 and a duration of 1 it goes through 0.25
    // and 0.5 to 0.75 and ends before 1. With a duration of 0 no step is taken and the start
    // colour remains.
    const struct {
        int duration;
        float last;
    } cases[] = {{1, 0.75f}, {0, 0}};
    for (const auto& [duration, last] : cases) {
        TestScene scene;
        const Asset<Material> shared = Assets::Get<Material>("materials/unlit");
        // Black has to be set before the editor is built, because that is the colour it takes as
        // its start.
        shared->SetMainColor(Color::BLACK);
        const Ref<RuntimeShaderEditor> editor = scene.Build<RuntimeShaderEditor>(
            Format("RuntimeShaderEditor: {{targetMaterial: materials/unlit, newColor: '#ffffff', shouldLerp: true, "
                   "lerpDuration: {0}, smoothness: 0.25}}",
                   duration));
        // The red is set to be ignored. The red channel tells the two starts apart: from red it
        // would stay at 1, from black it follows the fade. Green would look the same either way.
        shared->SetMainColor(Color::RED);
        editor->ChangeColour();
        scene.Advance(std::chrono::seconds(2));
        EXPECT_NEAR(shared->MainColor().g, last, 1e-4f) << duration;
        EXPECT_NEAR(shared->MainColor().r, last, 1e-4f) << "from black, where it started";
    }
}

TEST(StaticBatcher, JoinsTheStillMeshesThatLookAlikeAndHidesThem) {
    TestScene scene;
    const Ref<StaticBatcher> batcher = scene.Build<StaticBatcher>(R"({StaticBatcher: {batchOn: Manual}, children: [
        {name: a, position: [2, 0, 0], model: {box: 1}}, {name: b, position: [0, 3, 0], model: {box: 1}},
        {name: c, model: {box: 1}, MeshRenderer: {material: materials/ghost}}]})");
    const Ref<SceneObject> root = batcher->GetObject();
    // Two of the boxes share a material and are joined; the third has its own and is left out,
    // since there is nothing to join it with.
    batcher->Batch();
    const Ref<SceneObject> combined = root->Find("Combined Mesh 1");
    ASSERT_TRUE(combined);
    EXPECT_FALSE(root->Find("Combined Mesh 2")) << "one of a kind stays as it is";
    const Ref<MeshRenderer> joined = combined->GetComponent<MeshRenderer>();
    EXPECT_EQ(joined->GetMesh()->Triangles().size(),
              2 * root->Find("a")->GetComponent<MeshRenderer>()->GetMesh()->Triangles().size());
    // The joined mesh keeps each box in its place: the one at height 3 reaches half a unit
    // further, to 3.5.
    EXPECT_NEAR(joined->GetMesh()->GetBounds().Max().y, 3.5f, 1e-4f);
    EXPECT_FALSE(root->Find("a")->GetComponent<MeshRenderer>()->Enabled());
    EXPECT_TRUE(root->Find("c")->GetComponent<MeshRenderer>()->Enabled());
}

TEST(RendererExt, AGroupSharesOneCopyOfEachMaterialThatFadesAloneAndIsSwappedBack) {
    namespace Ext = Pellucor::Experimental::RendererExt;
    TestScene scene;
    const Ref<SceneObject> group = scene.Build(R"({children: [{name: a, model: {box: 1}},
        {name: b, model: {box: 1}}, {name: c, model: {box: 1}, MeshRenderer: {material: materials/ghost}}]})");
    const Ref<SceneObject> outsider = scene.Build("{model: {box: 1}}");
    // Taken before the swap, because this is what the later restore works from. Three renderers
    // give two entries, one for each distinct material.
    const Ext::SharedMaterials before = Ext::GetSharedMaterials(Ext::GetRenderersInChildren(*group, false));
    ASSERT_EQ(before.size(), 2u);

    const std::vector<Asset<Material>> copies =
        Ext::ReplaceSharedMaterialsWithSharedInstanceMaterials(*group, false, true);
    ASSERT_EQ(copies.size(), 2u);
    const auto materialOf = [](const Ref<SceneObject>& object, const char* name) {
        return object->Find(name)->GetComponent<MeshRenderer>()->SharedMaterial();
    };
    // Two objects that shared a material must share its copy too, or a change to the copies would
    // treat them differently.
    EXPECT_EQ(materialOf(group, "a"), materialOf(group, "b"));
    EXPECT_EQ(materialOf(group, "a"), copies[0]);
    Ext::EnableTransparencyOnInstanceMaterials(copies);
    Ext::SetVisibilityOnInstanceMaterials(copies, 0.3f);
    EXPECT_TRUE(copies[1]->KeywordEnabled("TRANSPARENCY"));
    EXPECT_EQ(materialOf(group, "b")->GetFloat("_Visibility"), 0.3f);
    // The outsider uses the same original material as the first two boxes, so its unchanged
    // visibility shows that the writes went to the copies.
    EXPECT_EQ(outsider->GetComponent<MeshRenderer>()->SharedMaterial()->GetFloat("_Visibility"), 1);

    Ext::RestoreSharedMaterials(before);
    EXPECT_EQ(materialOf(group, "c")->Name(), "ghost");
    EXPECT_EQ(materialOf(group, "a"), outsider->GetComponent<MeshRenderer>()->SharedMaterial());
}

TEST(DepthReplacementRenderer, GivesTheCameraItsShaderForWhatWritesDepthOnly) {
    TestScene scene;
    const Ref<DepthReplacementRenderer> replacement = scene.Build<DepthReplacementRenderer>(
        "{children: [{name: view, Camera: {}}, {name: switch, DepthReplacementRenderer: {cam: view}}]}");
    const Ref<Camera> camera =
        replacement->GetObject()->GetTransform()->Parent()->GetObject()->Find("view")->GetComponent<Camera>();
    // An empty shader name leaves the camera as it was; once a name is filled in, the same call
    // sets both the shader and the tag.
    replacement->ApplyDepthShader();
    EXPECT_TRUE(camera->replacementShader.empty()) << "nothing without a shader";
    FieldOf<std::string>(*replacement, "depthShader") = "depth_only";
    replacement->ApplyDepthShader();
    EXPECT_EQ(camera->replacementShader, "depth_only");
    EXPECT_EQ(camera->replacementTag, "WriteDepth");
}

}  // namespace
