#pragma once

#include <glm/ext/quaternion_float.hpp>

#include "engine/math/vector.h"

/// A rotation, the identity by default. `q * v` turns a vector; `a * b` applies b first. Constructed as (w, x, y, z).
using Quaternion = glm::quat;

namespace Quat {

inline constexpr Quaternion IDENTITY{1, 0, 0, 0};

/// Degrees, applied about z, then x, then y.
Quaternion Euler(float x, float y, float z);
Quaternion Euler(Vector3 degrees);
/// The inverse of `Euler`, each angle in [0, 360).
Vector3 EulerAngles(Quaternion rotation);
/// The identity for a zero axis.
Quaternion AngleAxis(float degrees, Vector3 axis);

struct AxisTurn {
    float degrees = 0;
    Vector3 axis = Vec3::RIGHT;
};
AxisTurn ToAngleAxis(Quaternion rotation);

/// Turns z to `forward` and y as near to `up` as it can. The identity for a zero `forward`; safe for a parallel `up`.
Quaternion LookRotation(Vector3 forward, Vector3 up = Vec3::UP);
/// The shortest turn from one direction to another; safe for zero and opposite ones.
Quaternion FromToRotation(Vector3 from, Vector3 to);

Quaternion Inverse(Quaternion rotation);
Quaternion Normalized(Quaternion rotation);
float Dot(Quaternion a, Quaternion b);
/// Degrees between two rotations, in [0, 180].
float Angle(Quaternion a, Quaternion b);

/// Blends take the short way round; `t` is clamped to [0, 1] unless the name says otherwise.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

}  // namespace Quat

namespace glm {

inline bool operator==(const Quaternion& a, const Quaternion& b) {
    return Quat::Dot(a, b) > 1 - 1e-6f;
}
inline bool operator!=(const Quaternion& a, const Quaternion& b) {
    return !(a == b);
}

}  // namespace glm
