/*
 * Draws the opaque or the transparent batches of a draw list, in the list's order. For each it
 * picks a shader variant by name and defines, lets the program set its uniforms, sets the GL state
 * that the material asks for and has the store draw the batch's range of meshes. Those ranges
 * count meshes as the store's latest load ordered them, so the list must have been loaded in that
 * order before.
 */
#include "engine/render/gl/mesh_pass.h"

#include "engine/render/camera.h"
#include "engine/render/gl/mesh_store.h"
#include "engine/render/gl/program.h"
#include "engine/render/quality.h"

namespace Gl {
namespace {

// In the order of `BlendFactor` and of `StencilOperation`.
constexpr GLenum BLEND_FACTORS[] = {GL_ZERO,
                                    GL_ONE,
                                    GL_DST_COLOR,
                                    GL_SRC_COLOR,
                                    GL_ONE_MINUS_DST_COLOR,
                                    GL_SRC_ALPHA,
                                    GL_ONE_MINUS_SRC_COLOR,
                                    GL_DST_ALPHA,
                                    GL_ONE_MINUS_DST_ALPHA,
                                    GL_SRC_ALPHA_SATURATE,
                                    GL_ONE_MINUS_SRC_ALPHA};
constexpr GLenum STENCIL_OPERATIONS[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR_WRAP, GL_DECR_WRAP};

// GL numbers its comparisons in a row from GL_NEVER to GL_ALWAYS, and `Comparison` has to keep
// that order: its value 3 becomes GL_LEQUAL.
GLenum ToGl(Comparison comparison) {
    return GL_NEVER + static_cast<int>(comparison);
}

// The factor comes as a float property, so it is held within the table: 5 gives GL_SRC_ALPHA, and
// 12 gives the last entry, GL_ONE_MINUS_SRC_ALPHA.
GLenum BlendFactorOf(float number) {
    return BLEND_FACTORS[Math::Clamp(Math::ToInt(number), 0, static_cast<int>(std::size(BLEND_FACTORS)) - 1)];
}

const ShaderProperty STENCIL_SHADOW_LIGHT("_StencilShadowLight");

/// The hard shadow of the volumes costs a read of their picture in every pixel, and has no strength while none casts.
bool Shows(std::string_view keyword) {
    return keyword != "STENCIL_SHADOWS" || ShaderGlobals().GetVector(STENCIL_SHADOW_LIGHT).w > 0;
}

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

/// Features that cost time in every pixel are compiled in only where they show.
std::string Defines(const View& view, const DrawList::Look& look) {
    bool shadows = view.shadowMap != 0 && look.receivesShadows;
    // This text is half of the key in the program cache, so its order must stay fixed: the same
    // defines in another order would compile another variant.
    std::string defines = Define("SHADOWS", shadows) +
                          Define("SOFT_SHADOWS", shadows && Quality::Current().level >= 2) +
                          Define("XRAY", look.blocksSight) + Define("DISSOLVE", look.GetFloat("_Visibility") < 1) +
                          Define("OUTLINE", look.GetFloat("_OutlineToggle") > 0) +
                          Define("TEXTURED", look.material->MainTexture() || look.block->GetTexture("_MainTex"));
    for (const std::string& keyword : look.material->Keywords()) defines += Define(keyword, Shows(keyword));
    for (const std::string& keyword : ShaderGlobals().Keywords()) defines += Define(keyword, Shows(keyword));
    return defines;
}

void SetBlending(const DrawList::Look& look) {
    GLenum source = BlendFactorOf(look.GetFloat("_SrcBlend"));
    GLenum destination = BlendFactorOf(look.GetFloat("_DstBlend"));
    // One and zero would only write the source unchanged, so blending is off for them. Factors 5
    // and 10 end as GL_ONE and GL_ONE_MINUS_SRC_ALPHA.
    Switch(GL_BLEND, source != GL_ONE || destination != GL_ZERO);
    // Shaders have multiplied their alpha in already.
    glBlendFunc(source == GL_SRC_ALPHA ? GL_ONE : source, destination);
}

void SetStencil(const std::optional<StencilState>& stencil) {
    Switch(GL_STENCIL_TEST, stencil.has_value());
    if (!stencil) return;
    glStencilFunc(ToGl(stencil->test), stencil->reference, 0xff);
    // Front and back faces have operations of their own, so that one draw without culling can
    // count up on one side and down on the other.
    glStencilOpSeparate(GL_FRONT, GL_KEEP, GL_KEEP, STENCIL_OPERATIONS[static_cast<int>(stencil->front)]);
    glStencilOpSeparate(GL_BACK, GL_KEEP, GL_KEEP, STENCIL_OPERATIONS[static_cast<int>(stencil->back)]);
}

void SetState(const DrawList::Look& look) {
    const Material& material = *look.material;
    // Stays on even for materials that pass at any depth, since GL writes no depth while the test
    // is disabled.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(ToGl(material.depthTest));
    glDepthMask(look.GetFloat("_ZWrite") > 0);
    glColorMask(material.writesColor, material.writesColor, material.writesColor, material.writesColor);
    Switch(GL_CULL_FACE, material.cull != CullMode::None);
    glCullFace(material.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    SetBlending(look);
    SetStencil(material.stencil);
}

// With an empty replacement tag the camera's shader replaces that of every material. With a tag,
// other materials keep their own shader and are still drawn.
const std::string& ShaderOf(const Camera& camera, const Material& material) {
    bool replaced =
        !camera.replacementShader.empty() && (camera.replacementTag.empty() || camera.replacementTag == material.tag);
    return replaced ? camera.replacementShader : material.shader;
}

}  // namespace

void MeshPass::Draw(const View& view, const DrawList& list, bool transparent) {
    ShaderValues place;
    for (const auto& [look, first, end] : list.Batches()) {
        if (look.material->Transparent() != transparent) continue;
        place.SetVector("_ObjectPosition", look.position);
        const Program& program = _programs.Get(ShaderOf(view.camera, *look.material), Defines(view, look));
        // The block comes before the material, so its values win. A variant that is not usable
        // skips just its own batch.
        if (!program.Use(view, {look.block, look.material, &place})) continue;
        SetState(look);
        _store.Draw(first, end);
    }
    // Both would otherwise carry over into later drawing, and the colour mask into clearing too.
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}  // namespace Gl
