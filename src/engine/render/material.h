#pragma once

#include <optional>

#include "engine/assets/asset.h"
#include "engine/core/enum.h"
#include "engine/render/shader_values.h"

/// The numbers of "_SrcBlend" and "_DstBlend".
ENUM(BlendFactor, Zero, One, DstColor, SrcColor, OneMinusDstColor, SrcAlpha, OneMinusSrcColor, DstAlpha,
     OneMinusDstAlpha, SrcAlphaSaturate, OneMinusSrcAlpha);
ENUM(CullMode, Back, Front, None);
ENUM(Comparison, Never, Less, Equal, LessOrEqual, Greater, NotEqual, GreaterOrEqual, Always);
ENUM(StencilOperation, Keep, Zero, Replace, Increment, Decrement);

/// How a material tests and changes the stencil buffer. The operations apply where the depth test passes too.
struct StencilState {
    void Describe(Fields& fields);

    Comparison test = Comparison::Always;
    int reference = 0;
    StencilOperation front = StencilOperation::Keep;
    StencilOperation back = StencilOperation::Keep;
};

/// A shader with its values and drawing state. Meshes that share a material are drawn together.
class Material : public AssetObject, public ShaderValues, public ShaderKeywords {
public:
    static constexpr int OPAQUE_QUEUE = 2000;
    static constexpr int TRANSPARENT_QUEUE = 3000;

    /// Lit, opaque and white.
    Material();
    /// What a renderer without a material is drawn with.
    static const Asset<Material>& Default();

    Asset<Material> Clone() const;

    /// "_Color", which multiplies the colours of the mesh.
    Color MainColor() const;
    void SetMainColor(Color color);
    Asset<Texture> MainTexture() const;
    void SetMainTexture(Asset<Texture> texture);
    int RenderQueue() const { return queue; }
    void SetRenderQueue(int value) { queue = value; }
    /// Whether it is drawn after the sky, from back to front.
    bool Transparent() const { return queue > (OPAQUE_QUEUE + TRANSPARENT_QUEUE) / 2; }

    void Describe(Fields& fields) override;

    std::string shader = "lit";  ///< A file of `content/shaders/`.
    /// What a camera's replacement shader looks for, as "WriteDepth" for what must stand in a depth picture.
    std::string tag;
    CullMode cull = CullMode::Back;
    Comparison depthTest = Comparison::LessOrEqual;
    bool writesColor = true;
    std::optional<StencilState> stencil;

private:
    int queue = OPAQUE_QUEUE;
};
