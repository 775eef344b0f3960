#pragma once

#include <ranges>

#include "engine/math/scalar.h"
#include "engine/scene/transform.h"

/// Of the handles whose target `qualifies`, the one that stands nearest to a point; the first among equals.
template <class Handles, class Test>
std::ranges::range_value_t<Handles> FindClosest(Handles&& handles, Vector3 point, Test qualifies) {
    std::ranges::range_value_t<Handles> closest;
    float closestDistance = Math::FLOAT_MAX;
    for (const auto& handle : handles) {
        if (!handle || !qualifies(*handle)) continue;
        const float distance = SqrDistance(handle->GetTransform()->Position(), point);
        if (distance >= closestDistance) continue;
        closest = handle;
        closestDistance = distance;
    }
    return closest;
}
