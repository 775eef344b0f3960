#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/physics/simulation/body_dynamics.h"
#include "engine/physics/simulation/collider_tree.h"
#include "engine/physics/simulation/layer_matrix.h"
#include "engine/physics/simulation/touch_list.h"

/// All active colliders and bodies, and the step that moves them. Its work grows with what moves, not with what exists.
class PhysicsWorld {
public:
    static PhysicsWorld& Instance();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    void MarkStale(ColliderProxy& proxy);
    /// For a collider that may belong to another body now, or to another kind of body.
    void MarkReattached(Collider& collider);

    void Ignore(Collider& first, Collider& second, bool ignore);
    void IgnoreLayers(int first, int second, bool ignore);
    /// Whether the two would collide or set each other off if they touched.
    bool Interact(const ColliderProxy& first, const ColliderProxy& second);

    /// The tree, with every change up to now in it.
    ColliderTree& SyncedTree();

    void Step(float deltaTime);
    void ForgetSettings() { _layers.reset(); }

private:
    LayerMatrix& Matrix();
    void Attach(ColliderProxy& proxy, Rigidbody* body);
    void Refresh(ColliderProxy& proxy);
    CollisionShape PlacedShape(const ColliderProxy& proxy) const;
    void MarkMoved(ColliderProxy& proxy);
    /// Counts the proxy's leaf among those that move or set others off, or no longer.
    void Recount(ColliderProxy& proxy);
    LayerMask InteractiveLayers() const;
    void TestMovedColliders();

    ColliderTree _tree;
    TouchList _touches;
    BodyDynamics _dynamics;
    std::optional<LayerMatrix> _layers;
    std::vector<Rigidbody*> _bodies;
    std::vector<ColliderProxy*> _stale;
    std::vector<ColliderProxy*> _moved;
    /// By layer, the leaves of bodies that are not kinematic and of triggers: only they meet a collider that is
    /// neither.
    std::array<int, Layers::COUNT> _interactiveLeaves{};
    std::uint64_t _activations = 0;
};
