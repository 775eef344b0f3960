#include "engine/scene/local_point.h"

#include <cstring>

#include "engine/scene/transform.h"

Vector3 LocalPoint::Of(const Transform& space, const Vector3& point) {
    // A change of a parent reaches a transform only while its pose is worked out (`Transform::MarkChanged`), so the
    // kept point holds only for a pose that was worked out when it was taken and has not changed since: one whose
    // count reads the same and is not stale.
    const bool holds =
        _pose == space._pose && _space == space.GetLifetime() && std::memcmp(&_point, &point, sizeof point) == 0;
    if (holds) return _local;
    const Vector3 local = space.InverseTransformPoint(point);
    if (space._pose & Transform::STALE) {
        _space = {};
    } else {
        _space = space.GetLifetime();
        _pose = space._pose;
        _point = point;
        _local = local;
    }
    return local;
}
