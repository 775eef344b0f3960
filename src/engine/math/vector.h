#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <type_traits>

#include "engine/math/scalar.h"

// Space is left-handed: x right, y up, z forward. Vectors start as zero; `a * b` works per component.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;

namespace Vec2 {
inline constexpr Vector2 ZERO{0, 0};
inline constexpr Vector2 ONE{1, 1};
inline constexpr Vector2 UP{0, 1};
inline constexpr Vector2 DOWN{0, -1};
inline constexpr Vector2 RIGHT{1, 0};
inline constexpr Vector2 LEFT{-1, 0};
}  // namespace Vec2

namespace Vec3 {
inline constexpr Vector3 ZERO{0, 0, 0};
inline constexpr Vector3 ONE{1, 1, 1};
inline constexpr Vector3 UP{0, 1, 0};
inline constexpr Vector3 DOWN{0, -1, 0};
inline constexpr Vector3 RIGHT{1, 0, 0};
inline constexpr Vector3 LEFT{-1, 0, 0};
inline constexpr Vector3 FORWARD{0, 0, 1};
inline constexpr Vector3 BACK{0, 0, -1};
}  // namespace Vec3

inline float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline float Dot(Vector4 a, Vector4 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
inline Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float SqrMagnitude(Vector2 v) {
    return Dot(v, v);
}
inline float SqrMagnitude(Vector3 v) {
    return Dot(v, v);
}
inline float Magnitude(Vector2 v) {
    return std::sqrt(Dot(v, v));
}
inline float Magnitude(Vector3 v) {
    return std::sqrt(Dot(v, v));
}
inline float Distance(Vector2 a, Vector2 b) {
    return Magnitude(a - b);
}
inline float Distance(Vector3 a, Vector3 b) {
    return Magnitude(a - b);
}
inline float SqrDistance(Vector3 a, Vector3 b) {
    return SqrMagnitude(a - b);
}

/// Zero for a length of 1e-5 or less.
Vector2 Normalized(Vector2 v);
Vector3 Normalized(Vector3 v);
Vector2 ClampMagnitude(Vector2 v, float maxLength);
Vector3 ClampMagnitude(Vector3 v, float maxLength);
Vector2 ComponentMin(Vector2 a, Vector2 b);
Vector3 ComponentMin(Vector3 a, Vector3 b);
Vector2 ComponentMax(Vector2 a, Vector2 b);
Vector3 ComponentMax(Vector3 a, Vector3 b);

/// `t` is clamped to [0, 1].
Vector2 Lerp(Vector2 from, Vector2 to, float t);
Vector3 Lerp(Vector3 from, Vector3 to, float t);
Vector4 Lerp(Vector4 from, Vector4 to, float t);
Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t);
Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t);
Vector4 LerpUnclamped(Vector4 from, Vector4 to, float t);
/// Blends the direction along an arc and the length along a line.
Vector3 Slerp(Vector3 from, Vector3 to, float t);
Vector3 SlerpUnclamped(Vector3 from, Vector3 to, float t);

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthChange);
/// A critically damped spring that never overshoots; `velocity` carries its state between calls.
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = Math::INFINITE);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = Math::INFINITE);

/// Degrees in [0, 180]; 0 when either vector is zero.
float Angle(Vector2 from, Vector2 to);
float Angle(Vector3 from, Vector3 to);
/// Positive from x towards y.
float SignedAngle(Vector2 from, Vector2 to);
/// `Angle` with the sign of the turn about the axis.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

Vector3 Project(Vector3 v, Vector3 onto);
Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
Vector3 Reflect(Vector3 direction, Vector3 normal);
/// Some unit vector at a right angle to `v`.
Vector3 AnyPerpendicular(Vector3 v);
inline Vector3 ToVector3(Vector2 v, float z = 0) {
    return {v.x, v.y, z};
}

// Declared beside the types so that argument-dependent lookup finds them from any namespace.
namespace glm {

/// Vectors are equal below a squared distance of 1e-10.
inline bool operator==(const Vector2& a, const Vector2& b) {
    return ::Dot(a - b, a - b) < 1e-10f;
}
inline bool operator==(const Vector3& a, const Vector3& b) {
    return ::Dot(a - b, a - b) < 1e-10f;
}
inline bool operator==(const Vector4& a, const Vector4& b) {
    return ::Dot(a - b, a - b) < 1e-10f;
}
inline bool operator!=(const Vector2& a, const Vector2& b) {
    return !(a == b);
}
inline bool operator!=(const Vector3& a, const Vector3& b) {
    return !(a == b);
}
inline bool operator!=(const Vector4& a, const Vector4& b) {
    return !(a == b);
}

/// Lets a float vector be scaled by an integer or a double: `Vec3::UP * 2`.
template <typename S>
concept OtherScalar = std::is_arithmetic_v<S> && !std::is_same_v<S, float>;

template <length_t N, OtherScalar S>
constexpr vec<N, float> operator*(const vec<N, float>& v, S scale) {
    return v * static_cast<float>(scale);
}
template <length_t N, OtherScalar S>
constexpr vec<N, float> operator*(S scale, const vec<N, float>& v) {
    return v * static_cast<float>(scale);
}
template <length_t N, OtherScalar S>
constexpr vec<N, float> operator/(const vec<N, float>& v, S divisor) {
    return v / static_cast<float>(divisor);
}

/// "(1.00, 2.00, 3.00)"
std::string ToText(const Vector2& v);
std::string ToText(const Vector3& v);

}  // namespace glm
