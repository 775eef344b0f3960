/*
 * Keeps a node's place relative to its ground tile and works out the world position when asked,
 * with a cache that lasts while the tile's parent stays put. Links hold node indexes, so they mean
 * something only together with the array that the nodes are in.
 */
#include "world/pathfinding/path_node.h"

#include "foundation/utilities/collection_ext.h"
#include "foundation/utilities/transform_ext.h"
#include "world/tiles/ground_tile.h"

namespace {

constexpr float MOVED_DISTANCE_SQR = 1e-10f;

}  // namespace

PathNode::PathNode(int index, Vector3 position, Ref<GroundTile> groundTile) : _index(index), _groundTile(groundTile) {
    groundTile->AddPathNode(index);
    SetPositon(position);
}

Vector3 PathNode::Positon() const {
    const Vector3 parentPosition = _groundTile->PathfindingParentPosition();
    if (!_previousParentPosition || SqrDistance(parentPosition, *_previousParentPosition) >= MOVED_DISTANCE_SQR) {
        _cachedPosition =
            TransformExt::TransformPointUnscaled(parentPosition, _groundTile->PathfindingParentRotation(), _position);
        _previousParentPosition = parentPosition;
    }
    return _cachedPosition;
}

// Dropping the remembered parent position forces the next `Positon` to compute afresh; otherwise a
// tile at rest would go on giving the old point.
void PathNode::SetPositon(Vector3 worldPosition) {
    _position = TransformExt::InverseTransformPointUnscaled(_groundTile->PathfindingParent(), worldPosition);
    _previousParentPosition.reset();
}

void PathNode::UpdateNeighbours(std::span<const PathNode> pathNodes, float neighbourNodeRangeSqr) {
    // A copy, since the node takes itself out of it. All nodes must be listed on their tiles by
    // now, or links to the late ones are lost.
    std::vector<int> candidates = _groundTile->PathNodeIndexes();
    for (const Ref<GroundTile>& tile : _groundTile->NeighbourGroundTiles()) {
        if (tile) candidates.insert(candidates.end(), tile->PathNodeIndexes().begin(), tile->PathNodeIndexes().end());
    }
    CollectionExt::Remove(candidates, _index);

    const Vector3 position = Positon();
    _neighbourNodeIndexes.clear();
    std::copy_if(candidates.rbegin(), candidates.rend(), std::back_inserter(_neighbourNodeIndexes),
                 [&](int index) { return SqrDistance(pathNodes[index].Positon(), position) <= neighbourNodeRangeSqr; });
}
