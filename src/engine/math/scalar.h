#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

/// Arithmetic on single numbers. Angles are degrees unless a name says otherwise.
namespace Math {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;
inline constexpr float INFINITE = std::numeric_limits<float>::infinity();
inline constexpr float FLOAT_MAX = std::numeric_limits<float>::max();
inline constexpr float EPSILON = std::numeric_limits<float>::denorm_min();
inline constexpr int INT_LARGEST = std::numeric_limits<int>::max();

/// Min, Max and Clamp accept mixed argument types: `Math::Max(0, speed)`.
template <typename A, typename B>
constexpr std::common_type_t<A, B> Min(A a, B b) {
    using T = std::common_type_t<A, B>;
    return static_cast<T>(a) < static_cast<T>(b) ? static_cast<T>(a) : static_cast<T>(b);
}

template <typename A, typename B>
constexpr std::common_type_t<A, B> Max(A a, B b) {
    using T = std::common_type_t<A, B>;
    return static_cast<T>(a) > static_cast<T>(b) ? static_cast<T>(a) : static_cast<T>(b);
}

/// The lower bound is tested first, so reversed bounds are harmless.
template <typename V, typename L, typename H>
constexpr std::common_type_t<V, L, H> Clamp(V value, L low, H high) {
    using T = std::common_type_t<V, L, H>;
    if (static_cast<T>(value) < static_cast<T>(low)) return static_cast<T>(low);
    return static_cast<T>(value) > static_cast<T>(high) ? static_cast<T>(high) : static_cast<T>(value);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where the value lies between the two, clamped to [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from != to ? Clamp01((value - from) / (to - from)) : 0;
}
/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

/// Truncates towards zero, saturates at the type's limits and reads NaN as 0.
int ToInt(double value);
std::int64_t ToLong(double value);
/// Halves go to the even neighbour.
float Round(float value);
double Round(double value, int decimals);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

bool Approximately(float a, float b);
/// Wraps into [0, length].
float Repeat(float value, float length);
float PingPong(float value, float length);
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);
/// The decay of a critically damped spring over `x`, its frequency times the step: the rational approximation of
/// e^-x that the springs below use, 1 / (1 + x + 0.48 x² + 0.235 x³).
float SmoothDampDecay(float x);
/// A critically damped spring that never overshoots; `velocity` carries its state between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITE);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = INFINITE);

}  // namespace Math
