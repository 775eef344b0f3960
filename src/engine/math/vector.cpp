/*
 * Implements lengths, blends, stepped motion, a damped spring, angles and projections for vectors.
 * Where a two-dimensional version needs more than componentwise arithmetic, it lifts its input to
 * z = 0 and calls the three-dimensional one, so that logic stands once. The arc functions
 * normalize first and compare with `Vec3::ZERO`, which tells them that an input is too short to
 * have a direction.
 */
#include "engine/math/vector.h"

#include "engine/core/text.h"
#include "engine/math/quaternion.h"

namespace {

// The square of this is the 1e-10 of the vector `==`, so a unit result never passes for zero.
constexpr float SHORTEST_LENGTH = 1e-5f;

/// The axis of the shortest turn between two unit vectors; any will do when they are in line.
Vector3 TurnAxis(Vector3 from, Vector3 to) {
    // The cross product of unit vectors is as long as the sine of their angle, so it vanishes for
    // equal and for opposite vectors alike. For opposite ones any perpendicular axis gives a valid
    // half turn.
    const Vector3 axis = Normalized(Cross(from, to));
    return axis == Vec3::ZERO ? AnyPerpendicular(from) : axis;
}

}  // namespace

Vector2 Normalized(Vector2 v) {
    return Normalized(ToVector3(v));
}

Vector3 Normalized(Vector3 v) {
    const float length = Magnitude(v);
    // A NaN length fails the comparison too and gives zero.
    return length > SHORTEST_LENGTH ? v / length : Vec3::ZERO;
}

Vector2 ClampMagnitude(Vector2 v, float maxLength) {
    return ClampMagnitude(ToVector3(v), maxLength);
}

Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    // Comparing squares saves the root for vectors within the limit, and an infinite limit leaves
    // finite vectors unchanged.
    return SqrMagnitude(v) > maxLength * maxLength ? v * (maxLength / Magnitude(v)) : v;
}

Vector2 ComponentMin(Vector2 a, Vector2 b) {
    return {Math::Min(a.x, b.x), Math::Min(a.y, b.y)};
}
Vector2 ComponentMax(Vector2 a, Vector2 b) {
    return {Math::Max(a.x, b.x), Math::Max(a.y, b.y)};
}
Vector3 ComponentMin(Vector3 a, Vector3 b) {
    return {Math::Min(a.x, b.x), Math::Min(a.y, b.y), Math::Min(a.z, b.z)};
}
Vector3 ComponentMax(Vector3 a, Vector3 b) {
    return {Math::Max(a.x, b.x), Math::Max(a.y, b.y), Math::Max(a.z, b.z)};
}

Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return LerpUnclamped(from, to, Math::Clamp01(t));
}
Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return LerpUnclamped(from, to, Math::Clamp01(t));
}
Vector4 Lerp(Vector4 from, Vector4 to, float t) {
    return LerpUnclamped(from, to, Math::Clamp01(t));
}
Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) {
    return from + (to - from) * t;
}
Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) {
    return from + (to - from) * t;
}
Vector4 LerpUnclamped(Vector4 from, Vector4 to, float t) {
    return from + (to - from) * t;
}

Vector3 Slerp(Vector3 from, Vector3 to, float t) {
    return SlerpUnclamped(from, to, Math::Clamp01(t));
}

Vector3 SlerpUnclamped(Vector3 from, Vector3 to, float t) {
    const Vector3 start = Normalized(from);
    const Vector3 end = Normalized(to);
    // Without two directions there is no arc, so the blend falls back to a straight line.
    if (start == Vec3::ZERO || end == Vec3::ZERO) return LerpUnclamped(from, to, t);
    // Turns `start` by a share of the whole angle. From (2, 0, 0) to (0, 4, 0) with t = 0.5 that
    // is 45 degrees, and the length becomes 3.
    const Vector3 direction = Quat::AngleAxis(Angle(start, end) * t, TurnAxis(start, end)) * start;
    return direction * Math::LerpUnclamped(Magnitude(from), Magnitude(to), t);
}

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    return MoveTowards(ToVector3(current), ToVector3(target), maxDistance);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const float distance = Distance(current, target);
    // The test for 0 matters when `maxDistance` is negative: the second test then fails, and the
    // step would divide by zero.
    if (distance == 0 || distance <= maxDistance) return target;
    return current + (target - current) / distance * maxDistance;
}

Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthChange) {
    const Vector3 start = Normalized(current);
    const Vector3 end = Normalized(target);
    if (start == Vec3::ZERO || end == Vec3::ZERO) return MoveTowards(current, target, maxLengthChange);
    const float angle = Angle(start, end);
    // A negative `maxRadians` turns away from the target, at most until it points the opposite
    // way. At 60 degrees apart the turn stays within -120 to 60.
    const float turn = Math::Clamp(maxRadians * Math::RAD_TO_DEG, angle - 180, angle);
    const float length = Math::MoveTowards(Magnitude(current), Magnitude(target), maxLengthChange);
    return Quat::AngleAxis(turn, TurnAxis(start, end)) * start * length;
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
    Vector3 spatialVelocity = ToVector3(velocity);
    const Vector3 next =
        SmoothDamp(ToVector3(current), ToVector3(target), spatialVelocity, smoothTime, deltaTime, maxSpeed);
    velocity = Vector2(spatialVelocity);
    return next;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
    // Without a step both the position and `velocity` stay as they are.
    if (deltaTime <= 0) return current;
    smoothTime = Math::Max(smoothTime, 1e-4f);
    const float frequency = 2 / smoothTime;
    const float decay = Math::SmoothDampDecay(frequency * deltaTime);
    // Limiting the offset limits the speed. The spring then pulls towards `current - offset`,
    // which is the target itself unless the limit applied.
    const Vector3 offset = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 drift = (velocity + frequency * offset) * deltaTime;
    // From 0 to 10 at rest, with a smooth time of 0.5 and a step of 0.25, the frequency is 4, the
    // decay about 0.368, offset and drift are both -10, and `next` is about 2.63.
    const Vector3 next = current - offset + (offset + drift) * decay;
    // A positive product means that `next` lies beyond the target as seen from `current`, so the
    // motion ends there at rest.
    if (Dot(target - current, next - target) > 0) {
        velocity = Vec3::ZERO;
        return target;
    }
    velocity = (velocity - frequency * drift) * decay;
    return next;
}

float Angle(Vector2 from, Vector2 to) {
    return Angle(ToVector3(from), ToVector3(to));
}

float Angle(Vector3 from, Vector3 to) {
    // `atan2` needs no unit vectors, as both its arguments grow with the product of the lengths;
    // only a vanishing product is caught here.
    if (Magnitude(from) * Magnitude(to) < 1e-15f) return 0;
    // Unlike the arc cosine, this keeps its precision for small angles.
    return std::atan2(Magnitude(Cross(from, to)), Dot(from, to)) * Math::RAD_TO_DEG;
}

float SignedAngle(Vector2 from, Vector2 to) {
    return SignedAngle(ToVector3(from), ToVector3(to), Vec3::FORWARD);
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // `Sign` gives 1 for zero, so opposite vectors yield 180, not -180.
    return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Project(Vector3 v, Vector3 onto) {
    const float squaredLength = SqrMagnitude(onto);
    // Below the smallest normal float the division would lose its precision or divide by zero.
    // `ProjectOnPlane` then returns its vector unchanged.
    return squaredLength < std::numeric_limits<float>::min() ? Vec3::ZERO : onto * (Dot(v, onto) / squaredLength);
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    return v - Project(v, planeNormal);
}
Vector3 Reflect(Vector3 direction, Vector3 normal) {
    // Expects a unit normal: (1, -1, 0) off (0, 1, 0) gives (1, 1, 0).
    return direction - normal * (2 * Dot(direction, normal));
}

Vector3 AnyPerpendicular(Vector3 v) {
    const Vector3 unit = Normalized(v);
    if (unit == Vec3::ZERO) return Vec3::RIGHT;
    // The starting axis must not be nearly parallel to `unit`. From |x| = 0.9 upwards, |y| is at
    // most about 0.44, so `UP` leaves enough to normalize.
    return Normalized(ProjectOnPlane(std::abs(unit.x) < 0.9f ? Vec3::RIGHT : Vec3::UP, unit));
}

std::string glm::ToText(const Vector2& v) {
    return Format("({0:F2}, {1:F2})", v.x, v.y);
}
std::string glm::ToText(const Vector3& v) {
    return Format("({0:F2}, {1:F2}, {2:F2})", v.x, v.y, v.z);
}
