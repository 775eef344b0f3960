#pragma once

#include <vector>

#include "engine/physics/collision.h"
#include "engine/physics/query_memo.h"
#include "engine/scene/layers.h"
#include "engine/scene/local_point.h"

class CapsuleCollider;
class MovementData;
class Pawn;

/// Finds the ground under a capsule, once a physics step.
class GroundProbe {
public:
    /// Answers the nearest ground, or nothing in the air. Obstacles that `walker` passes through do not count.
    Ref<Collider> Cast(const CapsuleCollider& body, const MovementData& data, const Vector3& normal, Ref<Pawn> walker);
    /// The same on other layers, keeping more of the hits.
    Ref<Collider> Cast(const CapsuleCollider& body, const MovementData& data, const Vector3& normal, Ref<Pawn> walker,
                       LayerMask layers, std::size_t mostHits);
    /// The highest point of the last cast that found any.
    const RaycastHit& GroundHit() const { return _groundHit; }

private:
    /// A sphere cast, as the probe makes it.
    struct Sweep {
        Vector3 origin;
        Vector3 direction;
        float radius = 0;
        float length = 0;
        std::size_t mostHits = 0;
        bool operator==(const Sweep&) const = default;
    };

    RaycastHit _groundHit;
    /// A character at rest casts the same sphere onto the same ground every step.
    QueryMemo<Sweep, std::vector<RaycastHit>> _hits;
    /// Whether the walker passes through each of the hits, in their order.
    std::vector<char> _passedThrough;
    /// The hits' points in the body's space, in their order, for their heights.
    std::vector<LocalPoint> _hitsInBody;
};
