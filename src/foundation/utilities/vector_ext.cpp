/*
 * Blends, measures and checks vectors without keeping any state. The clamped forms limit their
 * factors to 0 to 1 and pass them to the unclamped ones, which may run past either end.
 */
#include "foundation/utilities/vector_ext.h"

#include <stdexcept>

namespace VectorExt {

Vector3 Lerp(Vector3 a, Vector3 b, float tX, float tY, float tZ) {
    return LerpUnclamped(a, b, Math::Clamp01(tX), Math::Clamp01(tY), Math::Clamp01(tZ));
}

Vector2 Lerp(Vector2 a, Vector2 b, float tX, float tY) {
    return LerpUnclamped(a, b, Math::Clamp01(tX), Math::Clamp01(tY));
}
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float tX, float tY, float tZ) {
    return a + (b - a) * Vector3(tX, tY, tZ);
}
Vector2 LerpUnclamped(Vector2 a, Vector2 b, float tX, float tY) {
    return a + (b - a) * Vector2(tX, tY);
}

float InverseLerpUnclamped(Vector3 a, Vector3 b, Vector3 value) {
    // Projects the value onto the line from a to b, so a value beside the line counts as its
    // nearest point on it.
    return Dot(value - a, b - a) / SqrMagnitude(b - a);
}
float InverseLerp(Vector3 a, Vector3 b, Vector3 value) {
    return Math::Clamp01(InverseLerpUnclamped(a, b, value));
}

Vector3 LerpMultiple(std::span<const Vector3> vectorPoints, float t) {
    if (vectorPoints.empty()) throw std::invalid_argument("Vectors input must have at least one value");
    // Multiplying by the number of points, not of gaps, makes four points at t = 0.5 give exactly
    // the third.
    const float along = Math::Clamp01(t) * static_cast<float>(vectorPoints.size());
    const int index = Math::FloorToInt(along);
    // Catches the last stretch, where there is no next point, and also a path of one point.
    if (index + 1 >= std::ssize(vectorPoints)) return vectorPoints.back();
    return ::Lerp(vectorPoints[index], vectorPoints[index + 1], along - static_cast<float>(index));
}

Vector3 AlignWithNormal(Vector3 vector, Vector3 normal) {
    // Takes away the part along the normal, which is correct only for a normal of length one, then
    // drops the remaining length.
    return Normalized(vector - normal * Dot(vector, normal));
}

bool IsAnyNaN(Vector3 vector) {
    return std::isnan(vector.x) || std::isnan(vector.y) || std::isnan(vector.z);
}
bool IsAnyInfinite(Vector3 vector) {
    return std::isinf(vector.x) || std::isinf(vector.y) || std::isinf(vector.z);
}

}  // namespace VectorExt
