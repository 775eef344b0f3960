#pragma once

#include <cstdint>

#include "engine/core/tracked.h"
#include "engine/math/vector.h"

class Transform;

/// A point of the world taken into one transform's space, as `Transform::InverseTransformPoint` takes it, kept while
/// the point has the same bits and the transform's world pose has not changed: for a question that a character asks
/// every step about what mostly stands still, such as where its home lies from where it stands.
class LocalPoint {
public:
    Vector3 Of(const Transform& space, const Vector3& point);

private:
    Lifetime _space;
    std::uint32_t _pose = 0;  ///< The space's `Transform::_pose` when the point was taken, worked out.
    Vector3 _point{};
    Vector3 _local{};
};
