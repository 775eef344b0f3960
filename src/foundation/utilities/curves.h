#pragma once

#include "engine/math/curve.h"

/// Curves over the times 0 to 1. Sloped ends keep a slope of 1 whatever the height.
namespace Curves {

inline Curve CreateStraightCurve(float height = 1) {
    return {{{0, height}, {1, height}}};
}
inline Curve CreateLinearCurve(float height = 1) {
    return {{{0, 0, 1, 1}, {1, height, 1, 1}}};
}
inline Curve CreateSmoothCurve(float height = 1) {
    return {{{0, 0}, {1, height}}};
}
inline Curve CreateSmoothInverseCurve(float height = 1) {
    return {{{0, height}, {1, 0}}};
}
inline Curve CreateEaseInCurve(float height = 1) {
    return {{{0, 0}, {1, height, 1, 1}}};
}
inline Curve CreateEaseOutCurve(float height = 1) {
    return {{{0, 0, 1, 1}, {1, height}}};
}
/// Speeds up as a square to the middle and slows down as one after it; Hermite keys give the quadratics exactly.
inline Curve CreateInOutQuadCurve(float height = 1) {
    return {{{0, 0}, {0.5f, height / 2, 2 * height, 2 * height}, {1, height}}};
}
inline Curve CreateWaveCurve(float height = 1) {
    return {{{0, 0}, {0.5f, height}, {1, 0}}};
}

/// Sets the tangents so that the curve runs straight from key to key.
void SetCurveLinear(Curve& curve);

inline const Curve straight = CreateStraightCurve();
inline const Curve linear = CreateLinearCurve();
inline const Curve smooth = CreateSmoothCurve();
inline const Curve easeIn = CreateEaseInCurve();
inline const Curve easeOut = CreateEaseOutCurve();
inline const Curve inOutQuad = CreateInOutQuadCurve();
inline const Curve wave = CreateWaveCurve();

}  // namespace Curves
