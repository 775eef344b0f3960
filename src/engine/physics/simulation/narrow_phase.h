#pragma once

#include <memory>
#include <vector>

#include "engine/physics/geometry/collision_shape.h"

/// Finds where two particular shapes touch. Between two meshes it gathers the points over several steps.
class NarrowPhase {
public:
    /// Shapes this near to each other count as touching.
    static constexpr float SKIN = 0.02f;

    NarrowPhase();
    NarrowPhase(NarrowPhase&&) noexcept;
    NarrowPhase& operator=(NarrowPhase&&) noexcept;
    ~NarrowPhase();

    /// Has a worker make the collision machinery that the first test between meshes would otherwise make on the
    /// spot, once in the process. Only the first call does anything.
    static void PrepareAhead();

    bool Overlap(const CollisionShape& first, const CollisionShape& second);

    /// Replaces `contacts` by the places where `first` touches `second`.
    void FindContacts(const CollisionShape& first, const CollisionShape& second, std::vector<ContactPoint>& contacts);

private:
    class MeshPair;

    std::unique_ptr<MeshPair> _meshes;
};
