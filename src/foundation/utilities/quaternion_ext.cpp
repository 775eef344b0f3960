/*
 * Damps the four quaternion components separately, then restores unit length and corrects the
 * velocity to match.
 */
#include "foundation/utilities/quaternion_ext.h"

#include "engine/core/time.h"

Quaternion QuaternionExt::SmoothDamp(Quaternion rot, Quaternion target, Vector4& deriv, float time) {
    if (Time::Delta() < Math::EPSILON) return rot;
    const Vector4 from{rot.x, rot.y, rot.z, rot.w};
    // A quaternion and its negation are the same rotation; flipping the target's sign takes the
    // shorter way.
    const Vector4 to = Vector4{target.x, target.y, target.z, target.w} * (Quat::Dot(rot, target) > 0 ? 1 : -1);

    Vector4 result;
    for (int i = 0; i < 4; ++i) result[i] = Math::SmoothDamp(from[i], to[i], deriv[i], time, Time::Delta());
    const float length = std::sqrt(Dot(result, result));
    if (length <= 1e-5f) return {0, 0, 0, 0};
    result /= length;
    // Removes the velocity along the result, which would only change its length.
    deriv -= result * Dot(result, deriv);
    return {result.w, result.x, result.y, result.z};
}
