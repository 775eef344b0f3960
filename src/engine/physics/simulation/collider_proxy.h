#pragma once

#include <cstdint>

#include "engine/physics/geometry/collision_shape.h"
#include "engine/scene/transform.h"

class Collider;
class Rigidbody;
struct btDbvtNode;

/// An active collider as the world last saw it.
struct ColliderProxy : TransformObserver {
    void OnTransformChanged() override;

    Collider* collider = nullptr;
    Transform* transform = nullptr;
    Rigidbody* body = nullptr;
    std::uint64_t id = 0;  ///< Counts activations, which gives everything a repeatable order.

    CollisionShape shape;
    Vector3 min;  ///< The shape's box, with the contact skin.
    Vector3 max;
    btDbvtNode* leaf = nullptr;  ///< Null while the shape is empty.
    int layer = 0;
    int leafLayer = 0;  ///< Of the tree that holds the leaf.
    bool trigger = false;
    bool dynamic = false;

    bool stale = false;     ///< The shape has to be made anew.
    bool bodyStale = true;  ///< And the body has to be looked up.
    bool moved = false;     ///< Its pairs have to be tested in the next step.
    int touchCount = 0;
    int interactiveOn = -1;  ///< The layer on whose count of leaves that move or set others off it stands, or -1.
};
