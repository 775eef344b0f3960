#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/geometry/contact_point.h"

class Collider;
class Rigidbody;

/// What a collision hook learns about the other side.
struct Collision {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;            ///< Absent for a static collider.
    Vector3 relativeVelocity;            ///< Of the other side against this one, before they met.
    std::vector<ContactPoint> contacts;  ///< Empty on exit.
};

/// Where a ray or a moving sphere meets a collider.
struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;  ///< (0, 0, 0) for a sphere that starts overlapping the collider.
    Vector3 normal;
    float distance = 0;
};
