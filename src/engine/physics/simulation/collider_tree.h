#pragma once

#include <memory>
#include <vector>

#include "engine/physics/geometry/primitives.h"
#include "engine/scene/layers.h"

struct ColliderProxy;
struct btDbvt;

/// Finds colliders by place, through Bullet's bounding-volume tree. The lists it gives hold until the next search.
class ColliderTree {
public:
    ColliderTree();
    ~ColliderTree();

    /// Follows a change of the proxy's shape.
    void Place(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);

    const std::vector<ColliderProxy*>& FindInBox(Vector3 min, Vector3 max, LayerMask mask);
    const std::vector<ColliderProxy*>& FindAlong(const Sweep& sweep, LayerMask mask);

private:
    template <class BoxTest>
    const std::vector<ColliderProxy*>& Find(BoxTest touches, LayerMask mask);
    void RebalanceAfterGrowth();

    std::unique_ptr<btDbvt> _tree;
    int _addedSinceBalance = 0;
    std::vector<ColliderProxy*> _found;
};
