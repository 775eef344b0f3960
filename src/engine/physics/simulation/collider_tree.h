#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/geometry/primitives.h"
#include "engine/scene/layers.h"

struct ColliderProxy;
struct btDbvt;

/// Finds colliders by place, through Bullet's bounding-volume trees, one for each layer: a search walks only the layers
/// that it asks for, so the trees and rocks of a planet cost nothing to one that looks for characters. The lists it
/// gives hold until the next search, in no particular order.
class ColliderTree {
public:
    ColliderTree();
    ~ColliderTree();

    /// Follows a change of the proxy's shape or layer.
    void Place(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);
    /// For a change of what a search finds that the shape does not show, such as a collider becoming a trigger.
    void MarkChanged(int layer) { ++_layers.at(layer).changes; }
    /// Grows with every collider that comes onto these layers, leaves them or changes on them: while it stays, every
    /// search and every test of the shapes found gives what it gave before.
    std::uint64_t Changes(LayerMask mask) const;

    const std::vector<ColliderProxy*>& FindInBox(Vector3 min, Vector3 max, LayerMask mask);
    /// Brings the trees of these layers into the shape that a search of them would give them first.
    void BalanceAsSearched(LayerMask mask);
    const std::vector<ColliderProxy*>& FindAlong(const Sweep& sweep, LayerMask mask);

private:
    struct LayerTree {
        std::unique_ptr<btDbvt> tree;
        int addedSinceBalance = 0;
        std::uint64_t changes = 0;
    };

    template <class BoxTest>
    const std::vector<ColliderProxy*>& Find(BoxTest touches, LayerMask mask);
    static void RebalanceAfterGrowth(LayerTree& layer);

    std::array<LayerTree, Layers::COUNT> _layers;
    std::vector<ColliderProxy*> _found;
};
