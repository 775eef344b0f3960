#pragma once

#include <span>

#include "engine/math/curve.h"

namespace ColorExt {

constexpr Color SetA(Color color, float a) {
    return color.WithAlpha(a);
}

/// Not a number for no colours.
Color Average(std::span<const Color> colors);

template <class... Rest>
Color Average(Color colorA, Color colorB, Rest... restColors) {
    const Color colors[] = {colorA, colorB, restColors...};
    return Average(colors);
}

}  // namespace ColorExt

namespace GradientExt {

inline Gradient Clone(const Gradient& gradient) {
    return gradient;
}
/// Gives a gradient the key times and alphas of the one it was cloned from, the alphas scaled by a blend of two
/// factors.
Gradient& LerpAlpha(Gradient& gradientToLerp, const Gradient& original, float from, float to, float t);

}  // namespace GradientExt
