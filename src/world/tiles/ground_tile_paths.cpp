/*
 * Keeps a tile's share of the walking graph: which nodes belong to it, where they are anchored and
 * which one is best for a given point. The tile holds only indexes, so the span passed to a search
 * must be the list they were made for. UpdatePathNodes sets the availability that the searches
 * then read. When a tile has no available node, the search moves on through its neighbours.
 */
#include "engine/physics/physics.h"
#include "foundation/utilities/collection_ext.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "world/level/closest.h"
#include "world/level/level.h"
#include "world/pathfinding/pathfinding.h"
#include "world/tiles/ground_tile.h"

// Keeps the indexes sorted and free of duplicates. With 2, 5 and 9 stored, 12 is appended, 7 goes
// before the 9 and 5 changes nothing. An index that is not new is at most the last one, so the
// search always finds a place that can be read.
void GroundTile::AddPathNode(int index) {
    // Indexes nearly always come in ascending order, which spares the search.
    const bool isNew = _pathNodeIndexes.empty() || index > _pathNodeIndexes.back();
    const auto place = isNew ? _pathNodeIndexes.end() : std::ranges::lower_bound(_pathNodeIndexes, index);
    if (isNew || *place != index) _pathNodeIndexes.insert(place, index);
}

void GroundTile::StorePathfindingPose() {
    _pathfindingParentPosition = PathfindingParent()->Position();
    _pathfindingParentRotation = PathfindingParent()->Rotation();
}

// Needs the level to be set, since the nodes live in its pathfinding. A node is available exactly
// when no blocking collider overlaps its sphere; triggers do not count.
void GroundTile::UpdatePathNodes() {
    Pathfinding& pathfinding = GetLevel()->GetPathfinding();
    const LayerMask blockers = AssetManager::Assets().layers.pathNodeBlockColliders;
    for (int index : _pathNodeIndexes) {
        PathNode& node = pathfinding.PathNodes()[index];
        node.ToggleAvailability(
            Physics::OverlapSphere(node.Positon(), pathfinding.PathNodeRadius(), blockers, Physics::Triggers::Ignore)
                .empty());
    }
}

Ref<GroundTile> GroundTile::GetClosestNeighbour(Vector3 point, bool mustHavePathNodes) const {
    return FindClosest(neighbourGroundTiles, point,
                       [&](const GroundTile& tile) { return !mustHavePathNodes || !tile._pathNodeIndexes.empty(); });
}

/// Those of this tile, or else of the first tile that has any on the way from closest neighbour to closest neighbour.
std::vector<const PathNode*> GroundTile::AvailableNodesNear(Vector3 point, std::span<const PathNode> pathNodes) const {
    std::vector<const PathNode*> nodes;
    std::vector<const GroundTile*> visited;
    // The visited list ends the walk when it would turn back. If A has no free node and its
    // closest neighbour B has none either, B may lead back to A, and the result is empty.
    for (const GroundTile* tile = this; tile && CollectionExt::AddIfNotContains(visited, tile);
         tile = tile->GetClosestNeighbour(point, true).Get()) {
        CollectionExt::ForEachReversed(tile->_pathNodeIndexes, [&](int index) {
            if (pathNodes[index].Available()) nodes.push_back(&pathNodes[index]);
        });
        // Nodes of different tiles are never mixed, so a nearer node on a later tile is not
        // considered.
        if (!nodes.empty()) break;
    }
    return nodes;
}

const PathNode* GroundTile::GetClosestPathNode(Vector3 point, std::span<const PathNode> pathNodes) const {
    // Squared distances give the same order as real ones and spare the square root.
    return CollectionExt::MinByOrDefault(AvailableNodesNear(point, pathNodes),
                                         [&](const PathNode* node) { return SqrDistance(node->Positon(), point); });
}

const PathNode* GroundTile::GetClosestVisiblePathNode(Vector3 point, std::span<const PathNode> pathNodes) const {
    std::vector<const PathNode*> nodes = AvailableNodesNear(point, pathNodes);
    if (nodes.empty()) return nullptr;
    // Sorted from near to far, so that the first node in sight is also the nearest one in sight,
    // and the front is the fallback.
    CollectionExt::SortBy(nodes, [&](const PathNode* node) { return SqrDistance(node->Positon(), point); });

    const AssetData::LayerMasks& layers = AssetManager::Assets().layers;
    const auto atEyeHeight = [this](Vector3 place) {
        // Both ends are raised by one unit, away from the planet's centre or straight up, to keep
        // the line from starting in the ground.
        return place + (_sphericalSurface ? Normalized(place) : Vec3::UP);
    };
    const auto inSight = [&](const PathNode* node) {
        return !Physics::Linecast(atEyeHeight(point), atEyeHeight(node->Positon()), layers.ground | layers.pawn,
                                  Physics::Triggers::Ignore);
    };
    return CollectionExt::FirstOrValue(nodes, inSight, nodes.front());
}
