#pragma once

#include "engine/math/vector.h"

/// A place where one shape touches another.
struct ContactPoint {
    /// The same contact as the other shape sees it.
    ContactPoint Reversed() const { return {point + normal * separation, -normal, separation}; }

    Vector3 point;         ///< On the other shape.
    Vector3 normal;        ///< Away from the other shape.
    float separation = 0;  ///< Negative where they overlap.
};
