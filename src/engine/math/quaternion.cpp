/*
 * Builds, splits and blends rotations held as unit quaternions, with angles in degrees at the
 * interface and radians inside glm. The constructors fall back to the identity or a substitute
 * axis where directions vanish or line up. Blends and Angle allow for q and -q being the same
 * rotation.
 */
#include "engine/math/quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace Quat {
namespace {

/// Rounding noise just below zero reads as 0, not as almost 360.
float ToPositiveDegrees(double radians) {
    const auto degrees = static_cast<float>(glm::degrees(radians));
    return degrees < -1e-4f ? degrees + 360 : Math::Max(degrees, 0);
}

}  // namespace

Quaternion Euler(float x, float y, float z) {
    // The rightmost factor acts first, so this order is what makes it z, then x, then y.
    return AngleAxis(y, Vec3::UP) * AngleAxis(x, Vec3::RIGHT) * AngleAxis(z, Vec3::FORWARD);
}

Quaternion Euler(Vector3 degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Vector3 EulerAngles(Quaternion rotation) {
    // The columns are where the x, y and z axes end up; normalising first keeps a drifted length
    // out of them.
    const glm::dmat3 basis = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 forward = basis[2];
    const double level = std::hypot(forward.x, forward.z);
    // Since level is never negative, pitch stays within 90 degrees of level, and other inputs
    // return as an equal rotation: Euler(100, 0, 0) reads back as 80, 180, 180.
    const float pitch = ToPositiveDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll turn about the same axis: yaw takes all of it.
    if (level < 1e-4) return {pitch, ToPositiveDegrees(std::atan2(-basis[0].z, basis[0].x)), 0};
    return {pitch, ToPositiveDegrees(std::atan2(forward.x, forward.z)),
            ToPositiveDegrees(std::atan2(basis[0].y, basis[1].y))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const float length = Magnitude(axis);
    return length > 1e-6f ? glm::angleAxis(degrees * Math::DEG_TO_RAD, axis / length) : IDENTITY;
}

AxisTurn ToAngleAxis(Quaternion rotation) {
    const Vector3 axis{rotation.x, rotation.y, rotation.z};
    // For a unit quaternion this is the sine of half the angle. Near 0 there is no usable axis, so
    // the default turn of 0 degrees is returned.
    const float sine = Magnitude(axis);
    if (sine < 1e-7f) return {};
    return {2 * std::atan2(sine, rotation.w) * Math::RAD_TO_DEG, axis / sine};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = ::Normalized(forward);
    if (forward == Vec3::ZERO) return IDENTITY;
    const Vector3 right = ::Normalized(Cross(::Normalized(up), forward));
    // With `up` parallel to `forward` the cross product vanishes and leaves roll undefined, so the
    // shortest turn from z is taken.
    if (right == Vec3::ZERO) return FromToRotation(Vec3::FORWARD, forward);
    // The columns are the new x, y and z axes; y is recomputed because `up` need not be
    // perpendicular to `forward`.
    return Normalized(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = ::Normalized(from);
    to = ::Normalized(to);
    const Vector3 axis = Cross(from, to);
    if (Magnitude(axis) > 1e-6f) return AngleAxis(::Angle(from, to), axis);
    // The cross product vanishes for equal and for opposite directions; the sign of the dot
    // product tells them apart. Opposite ones need a half turn, about any perpendicular axis.
    return ::Dot(from, to) < 0 ? AngleAxis(180, AnyPerpendicular(from)) : IDENTITY;
}

Quaternion Inverse(Quaternion rotation) {
    // The conjugate is the inverse only at unit length.
    return glm::conjugate(rotation);
}
Quaternion Normalized(Quaternion rotation) {
    return glm::normalize(rotation);
}
float Dot(Quaternion a, Quaternion b) {
    return glm::dot(a, b);
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = Inverse(a) * b;
    // Dropping the sign of w measures the shorter way round, which keeps the result at 180 or
    // less.
    return 2 * std::atan2(Magnitude(Vector3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * Math::RAD_TO_DEG;
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    return LerpUnclamped(from, to, Math::Clamp01(t));
}

Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t) {
    // A negative dot product means the long way round, so `to` is negated through its weight.
    return Normalized(from * (1 - t) + to * (Dot(from, to) < 0 ? -t : t));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return SlerpUnclamped(from, to, Math::Clamp01(t));
}
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    return Normalized(glm::slerp(from, to, t));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees between them and a limit of 30, t is 1/3. A negative limit turns away from
    // `to`, and the test for 0 keeps that case from dividing by zero.
    return angle == 0 || angle <= maxDegrees ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

}  // namespace Quat
