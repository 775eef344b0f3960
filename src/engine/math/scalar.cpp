/*
 * Provides rounding, wrapping, easing and damping for plain numbers. Conversions to integers end
 * in Saturate, so large or NaN input gives a defined result. The angle functions reduce to the
 * linear ones by way of DeltaAngle, which picks the short way round, so their results may lie
 * outside 0 to 360.
 */
#include "engine/math/scalar.h"

namespace Math {
namespace {

template <typename Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    // The largest 64-bit integer rounds up to 2^63 as a double, which no longer fits, so equality
    // must saturate too. Casting a value out of range is undefined.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

}  // namespace

int ToInt(double value) {
    return Saturate<int>(value);
}
std::int64_t ToLong(double value) {
    return Saturate<std::int64_t>(value);
}
float Round(float value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

double Round(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}
int FloorToInt(double value) {
    return ToInt(std::floor(value));
}
int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

bool Approximately(float a, float b) {
    // The tolerance grows with the values, so 1000000 and 1000000.5 match; the fixed minimum takes
    // over near zero.
    return std::abs(b - a) < Max(1e-6f * Max(std::abs(a), std::abs(b)), EPSILON * 8);
}

float Repeat(float value, float length) {
    // Flooring, unlike a remainder, wraps negatives upwards: -1 with length 360 gives 359. The
    // clamp catches rounding at the ends, so length itself can be returned.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    // With length 3, a value of 5 is on the way back: 3 - |5 - 3| = 1.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float DeltaAngle(float current, float target) {
    const float delta = Repeat(target - current, 360);
    // From 350 to 10, Repeat gives 20; from 10 to 350 it gives 340, which becomes -20.
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    return std::abs(delta) < maxDelta ? target : MoveTowards(current, current + delta, maxDelta);
}

float SmoothDampDecay(float x) {
    return 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (deltaTime <= 0) return current;
    smoothTime = Max(smoothTime, 1e-4f);
    const float frequency = 2 / smoothTime;
    const float decay = SmoothDampDecay(frequency * deltaTime);
    // Limiting the distance is what limits the speed; the step below then heads for current -
    // offset instead of the real target.
    const float offset = Clamp(current - target, -maxSpeed * smoothTime, maxSpeed * smoothTime);
    const float drift = (velocity + frequency * offset) * deltaTime;
    const float next = current - offset + (offset + drift) * decay;
    // The product is positive when the step has passed the target, so it lands there and stops
    // instead of swinging back.
    if ((target - current) * (next - target) > 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - frequency * drift) * decay;
    return next;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // The target is replaced by its equivalent nearest to current, so 350 to 10 heads for 370.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}

}  // namespace Math
