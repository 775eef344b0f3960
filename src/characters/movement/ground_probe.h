#pragma once

#include "engine/physics/collision.h"
#include "engine/scene/layers.h"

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
    RaycastHit _groundHit;
};
