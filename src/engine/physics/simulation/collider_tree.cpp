/*
 * Keeps each collider as a leaf in the tree of its layer and answers searches by walking the trees
 * of the layers asked for. `Place` and `Remove` keep the leaf, its layer and the change counts in
 * step. Both kinds of search share one walk and one result list and differ only in their box test.
 * A search may also rebuild a tree that has grown a lot, so it changes the trees though not what
 * they hold.
 */
#include "engine/physics/simulation/collider_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/geometry/bullet_math.h"
#include "engine/physics/simulation/collider_proxy.h"
#include "engine/physics/simulation/narrow_phase.h"

namespace {

/// A collider that has moved once may move this far before the tree changes again.
constexpr float MOVING_MARGIN = 0.3f;

}  // namespace

// Defined here, where `btDbvt` is complete, as the owning pointers need its full type to delete
// it.
ColliderTree::ColliderTree() = default;
ColliderTree::~ColliderTree() = default;

void ColliderTree::Place(ColliderProxy& proxy) {
    // Must come before `leafLayer` changes, since `Remove` uses it to find the tree that holds the
    // leaf.
    if (proxy.shape.Empty() || proxy.layer != proxy.leafLayer) Remove(proxy);
    if (proxy.shape.Empty()) return;

    const Bounds bounds = proxy.shape.WorldBounds();
    proxy.min = bounds.Min() - NarrowPhase::SKIN;
    proxy.max = bounds.Max() + NarrowPhase::SKIN;
    btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(proxy.min), ToBullet(proxy.max));
    LayerTree& layer = _layers.at(proxy.layer);
    ++layer.changes;
    if (proxy.leaf) {
        // Bullet leaves the tree as it is while the new box fits in the leaf's; otherwise it puts
        // the leaf back widened by the margin.
        layer.tree->update(proxy.leaf, volume, MOVING_MARGIN);
        return;
    }
    if (!layer.tree) layer.tree = std::make_unique<btDbvt>();
    // The leaf points back at the proxy, so the proxy must keep its address until `Remove`.
    proxy.leaf = layer.tree->insert(volume, &proxy);
    proxy.leafLayer = proxy.layer;
    ++layer.addedSinceBalance;
}

void ColliderTree::Remove(ColliderProxy& proxy) {
    if (!proxy.leaf) return;
    LayerTree& layer = _layers.at(proxy.leafLayer);
    layer.tree->remove(std::exchange(proxy.leaf, nullptr));
    ++layer.changes;
}

std::uint64_t ColliderTree::Changes(LayerMask mask) const {
    // Each count only grows, so their sum stays exactly while none of them moves.
    std::uint64_t changes = 0;
    for (int index = 0; index < Layers::COUNT; ++index) {
        if (mask.Contains(index)) changes += _layers[index].changes;
    }
    return changes;
}

/// A level adds its colliders in an order that makes a lopsided tree.
void ColliderTree::RebalanceAfterGrowth(LayerTree& layer) {
    constexpr int SMALLEST_SPLIT = 8;
    // A tree of 100 leaves waits for 64 additions and one of 400 for 200, so the cost of
    // rebuilding is spread over the growth.
    if (layer.addedSinceBalance < Math::Max(64, layer.tree->m_leaves / 2)) return;
    layer.tree->optimizeTopDown(SMALLEST_SPLIT);
    layer.addedSinceBalance = 0;
}

template <class BoxTest>
const std::vector<ColliderProxy*>& ColliderTree::Find(BoxTest touches, LayerMask mask) {
    _found.clear();
    const auto visit = [&](const auto& self, const btDbvtNode* node) -> void {
        // Recurses into the first child only and loops on to the second, which saves calls.
        while (touches(FromBullet(node->volume.Mins()), FromBullet(node->volume.Maxs()))) {
            if (node->isleaf()) {
                auto* proxy = static_cast<ColliderProxy*>(node->data);
                // The leaf's box may be wider by the moving margin, so the proxy's own box
                // decides.
                if (touches(proxy->min, proxy->max)) _found.push_back(proxy);
                return;
            }
            self(self, node->childs[0]);
            node = node->childs[1];
        }
    };
    for (int index = 0; index < Layers::COUNT; ++index) {
        LayerTree& layer = _layers[index];
        if (!mask.Contains(index) || !layer.tree || !layer.tree->m_root) continue;
        RebalanceAfterGrowth(layer);
        visit(visit, layer.tree->m_root);
    }
    return _found;
}

// Uses the same conditions as `Find`, so a search right after it finds nothing left to rebuild.
void ColliderTree::BalanceAsSearched(LayerMask mask) {
    for (int index = 0; index < Layers::COUNT; ++index) {
        LayerTree& layer = _layers[index];
        if (mask.Contains(index) && layer.tree && layer.tree->m_root) RebalanceAfterGrowth(layer);
    }
}

const std::vector<ColliderProxy*>& ColliderTree::FindInBox(Vector3 min, Vector3 max, LayerMask mask) {
    const auto overlaps = [min, max](Vector3 low, Vector3 high) {
        return low.x <= max.x && high.x >= min.x && low.y <= max.y && high.y >= min.y && low.z <= max.z &&
               high.z >= min.z;
    };
    return Find(overlaps, mask);
}

const std::vector<ColliderProxy*>& ColliderTree::FindAlong(const Sweep& sweep, LayerMask mask) {
    Vector3 slowness;
    for (int axis = 0; axis < 3; ++axis) {
        // A large number in place of infinity avoids 0 * infinity, which is NaN. Along such an
        // axis, a box from -1 to 1 sets no limit for an origin at 0, but an origin at 5 puts the
        // exit far below zero, a miss.
        slowness[axis] = sweep.direction[axis] == 0 ? 1e20f : 1 / sweep.direction[axis];
    }
    const auto crosses = [&](Vector3 low, Vector3 high) {
        // The box grows by the radius, so the sweep becomes a line. With radius 0.5, a box that
        // begins at 4 is entered at 3.5, out of reach for a length of 3. Corners stay square, so a
        // box that the sweep just misses may be found too.
        const Vector3 toLow = (low - sweep.radius - sweep.origin) * slowness;
        const Vector3 toHigh = (high + sweep.radius - sweep.origin) * slowness;
        float entry = 0;
        float exit = sweep.length;
        for (int axis = 0; axis < 3; ++axis) {
            entry = Math::Max(entry, Math::Min(toLow[axis], toHigh[axis]));
            exit = Math::Min(exit, Math::Max(toLow[axis], toHigh[axis]));
        }
        return entry <= exit;
    };
    return Find(crosses, mask);
}
