#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector.h"

class GroundTile;

/// A point of the walking graph. It lies on one ground tile and moves with it.
class PathNode {
public:
    PathNode() = default;
    /// Takes a world position, and lists itself on the tile.
    PathNode(int index, Vector3 position, Ref<GroundTile> groundTile);

    /// Its place in `Pathfinding::PathNodes`.
    int Index() const { return _index; }
    Ref<GroundTile> GetGroundTile() const { return _groundTile; }
    const std::vector<int>& NeighbourNodeIndexes() const { return _neighbourNodeIndexes; }

    /// In world space. It follows the tile when that has moved, but not when it has only turned.
    Vector3 Positon() const;
    void SetPositon(Vector3 worldPosition);

    bool Available() const { return _available; }
    void ToggleAvailability(bool available) { _available = available; }

    /// Links the nodes within range on its own and the adjacent tiles.
    void UpdateNeighbours(std::span<const PathNode> pathNodes, float neighbourNodeRangeSqr);

private:
    friend class Pathfinding;

    int _index = 0;
    Vector3 _position;  ///< In the unscaled space of the tile's content.
    Ref<GroundTile> _groundTile;
    std::vector<int> _neighbourNodeIndexes;
    bool _available = true;
    mutable Vector3 _cachedPosition;
    mutable std::optional<Vector3> _previousParentPosition;
};
