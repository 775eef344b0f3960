/*
 * Copies its settings into the global shader values when it starts and zeroes the toggle and the
 * opacity when it is deactivated. The values are global, so with several of these the last one to
 * start decides the look. A field changed in between does not reach the shaders by itself.
 */
#include "travel/rendering/color_variation_renderer.h"

#include "engine/data/fields.h"
#include "engine/render/shader_values.h"

REGISTER_COMPONENT(ColorVariationRenderer);

namespace {

const ShaderProperty TOGGLE("_ColorVariationToggle");
const ShaderProperty BLEND("_ColorVariationBlend");
const ShaderProperty OPACITY("_ColorVariationOpacity");
const ShaderProperty CONTRAST("_ColorVariationContrast");
const ShaderProperty INTENSITY("_ColorVariationIntensity");
const ShaderProperty SEED("_ColorVariationSeed");

}  // namespace

void ColorVariationRenderer::Describe(Fields& fields) {
    fields("blend", blend);
    fields("opacity", opacity);
    fields("contrast", contrast);
    fields("intensity", intensity);
    fields("seed", seed);
}

void ColorVariationRenderer::OnStarted() {
    ShaderValues& globals = ShaderGlobals();
    globals.SetFloat(TOGGLE, 1);
    // The shader receives the enum's own number: -1 for Additive, 1 for Multiply.
    globals.SetFloat(BLEND, static_cast<float>(blend));
    globals.SetFloat(OPACITY, opacity);
    globals.SetFloat(CONTRAST, contrast);
    globals.SetFloat(INTENSITY, intensity);
    globals.SetFloat(SEED, static_cast<float>(seed));
}

void ColorVariationRenderer::OnDeactivated() {
    // Another one that is still on does not bring the patches back.
    ShaderGlobals().SetFloat(TOGGLE, 0);
    ShaderGlobals().SetFloat(OPACITY, 0);
}
