#pragma once

#include <span>

#include "engine/math/vector.h"

/// Each operation answers a new vector.
namespace VectorExt {

inline constexpr Vector3 NaN3{std::numeric_limits<float>::quiet_NaN()};
inline constexpr Vector2 NaN2{std::numeric_limits<float>::quiet_NaN()};

inline Vector3 SetX(Vector3 vector, float value) {
    return {value, vector.y, vector.z};
}
inline Vector3 SetY(Vector3 vector, float value) {
    return {vector.x, value, vector.z};
}
inline Vector3 SetZ(Vector3 vector, float value) {
    return {vector.x, vector.y, value};
}
inline Vector2 SetX(Vector2 vector, float value) {
    return {value, vector.y};
}
inline Vector2 SetY(Vector2 vector, float value) {
    return {vector.x, value};
}
inline Vector3 AddX(Vector3 vector, float value) {
    return SetX(vector, vector.x + value);
}
inline Vector3 AddY(Vector3 vector, float value) {
    return SetY(vector, vector.y + value);
}
inline Vector3 AddZ(Vector3 vector, float value) {
    return SetZ(vector, vector.z + value);
}
inline Vector2 AddX(Vector2 vector, float value) {
    return SetX(vector, vector.x + value);
}
inline Vector2 AddY(Vector2 vector, float value) {
    return SetY(vector, vector.y + value);
}

inline Vector2 ToVector2_FromXZ(Vector3 vector) {
    return {vector.x, vector.z};
}
inline Vector3 ToVector3_AsXZ(Vector2 vector, float y = 0) {
    return {vector.x, y, vector.y};
}
inline Vector3 Scaled(Vector3 a, Vector3 b) {
    return a * b;
}
inline Vector2 Scaled(Vector2 a, Vector2 b) {
    return a * b;
}
inline float Max(Vector3 vector) {
    return Math::Max(vector.x, Math::Max(vector.y, vector.z));
}

/// Blends with a factor for each axis.
Vector3 Lerp(Vector3 a, Vector3 b, float tX, float tY, float tZ);
Vector2 Lerp(Vector2 a, Vector2 b, float tX, float tY);
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float tX, float tY, float tZ);
Vector2 LerpUnclamped(Vector2 a, Vector2 b, float tX, float tY);

/// How far along the way from a to b the value lies. Not a number when the two coincide.
float InverseLerpUnclamped(Vector3 a, Vector3 b, Vector3 value);
float InverseLerp(Vector3 a, Vector3 b, Vector3 value);
/// Along a path of n points, whose end is reached at t = (n - 1) / n. Throws for no points.
Vector3 LerpMultiple(std::span<const Vector3> vectorPoints, float t);
/// The direction of the vector within the plane of a unit normal.
Vector3 AlignWithNormal(Vector3 vector, Vector3 normal);

bool IsAnyNaN(Vector3 vector);
bool IsAnyInfinite(Vector3 vector);
inline bool IsAnyNaN(Vector2 vector) {
    return IsAnyNaN(ToVector3(vector));
}
inline bool IsAnyInfinite(Vector2 vector) {
    return IsAnyInfinite(ToVector3(vector));
}

}  // namespace VectorExt
