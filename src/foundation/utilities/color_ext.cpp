/*
 * Averages colours channel by channel through vectors, and fades a gradient's alpha against an
 * untouched original.
 */
#include "foundation/utilities/color_ext.h"

#include "engine/core/log.h"
#include "foundation/utilities/collection_ext.h"

Color ColorExt::Average(std::span<const Color> colors) {
    const Vector4 mean = CollectionExt::Average(colors, &Color::ToVector);
    return {mean.x, mean.y, mean.z, mean.w};
}

Gradient& GradientExt::LerpAlpha(Gradient& gradientToLerp, const Gradient& original, float from, float to, float t) {
    if (gradientToLerp.keys.size() != original.keys.size()) {
        Log::Error("Original gradient has different count of alpha keys");
        return gradientToLerp;
    }
    const float factor = Math::Lerp(from, to, t);
    for (std::size_t i = 0; i < original.keys.size(); ++i) {
        // Alphas are computed from the original, so repeated calls do not compound. Factors 1 to 0
        // at `t` 0.25 turn alpha 0.8 into 0.6.
        gradientToLerp.keys[i].time = original.keys[i].time;
        gradientToLerp.keys[i].color.a = original.keys[i].color.a * factor;
    }
    return gradientToLerp;
}
