#pragma once

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "foundation/processes/process_handle.h"
#include "world/level/level_surface_type.h"
#include "world/pathfinding/path_node.h"

class Fields;
class Level;
class Pawn;
struct LayerMask;
struct PathGraph;

/// A level's walking graph and the search on it. Node pointers are good for as long as the level lives; null is "none".
class Pathfinding : public Tracked {
public:
    /// World points from the start to the end; empty when a node was missing.
    using Path = std::vector<Vector3>;

    /// Unpacks the stored graph onto the level's tiles.
    void Initialize(Ref<Level> level, bool force);

    std::span<PathNode> PathNodes() { return _pathNodes; }
    std::span<const PathNode> PathNodes() const { return _pathNodes; }
    float PathNodeRadius() const { return pathNodeRadius; }
    bool Searching() const { return _searching; }

    /// Searches in the background, one request at a time in the order given, and calls back on the main thread.
    void FindPath(const PathNode* startNode, const PathNode* endNode, Action<Path> callback);
    /// These search at once. An end out of reach gives the way towards it, and too long a search the straight line.
    Path GetPath(const PathNode* startNode, const PathNode* endNode);
    Path GetPath(Vector3 startPoint, Vector3 endPoint);
    Path GetPath(Ref<Pawn> startPawn, Ref<Pawn> endPawn);

    Ref<GroundTile> GetClosestGroundTile(Vector3 point) const;
    const PathNode* GetClosestNode(Vector3 point) const;
    const PathNode* GetClosestVisibleNode(Vector3 point) const;

    /// Baking: drops nodes on the tiles wherever nothing solid is in the way, and then links them.
    void GenerateNodes(LevelSurfaceType surfaceType, LayerMask groundLayers);
    void GenerateNodeNeighbours();
    /// Removes and answers the nodes whose tile is gone, and renumbers the others.
    std::vector<PathNode> ValidateNodes();
    /// The graph as the field `pathNodes` holds it: for each node "tile x y z neighbours...;", where the tile is a
    /// place in the level's `groundTiles` and the position is in millimetres.
    std::string StoredGraph() const;

    void Describe(Fields& fields);
    void Validate(int tileCount, std::vector<std::string>& problems) const;

private:
    struct Request {
        const PathNode* startNode;
        const PathNode* endNode;
        Action<Path> callback;
    };

    void LoadStoredGraph();
    void StartNextSearch();
    void OnSearchComplete(const Action<Path>& callback, std::optional<Path> path);
    PathGraph Snapshot();
    const PathNode* GetClosestNode(Ref<Pawn> pawn) const;
    void ClearNodes();

    std::string pathNodes;
    int pathNodeCount = 8000;  ///< Of sample points when baking.
    float pathNodeRadius = 0.3f;
    float neighbourNodeRange = 2;

    bool _initialized = false;
    bool _searching = false;
    Ref<Level> _level;
    std::vector<Ref<GroundTile>> _groundTiles;
    std::vector<PathNode> _pathNodes;
    std::shared_ptr<const std::vector<std::vector<int>>> _neighbours;  ///< For searches; made when first needed.
    std::deque<Request> _pathSearchQueue;
    ProcessHandle _searchProcess{"Pathfinding/Search"};
};
