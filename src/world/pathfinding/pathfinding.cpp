/*
 * Answers path requests on the level's graph, either at once or through a queue that a background
 * process works off. Both ways search a snapshot made from the live nodes, so the search itself
 * never touches a tile. `Initialize` has to come first, because it fetches the tiles that the
 * stored graph and the lookups of closest nodes rely on.
 */
#include "world/pathfinding/pathfinding.h"

#include "characters/movement/pawn_movement.h"
#include "characters/pawn/pawn.h"
#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "world/level/closest.h"
#include "world/level/level.h"
#include "world/pathfinding/path_graph.h"
#include "world/tiles/ground_tile.h"

void Pathfinding::Describe(Fields& fields) {
    fields("pathNodes", pathNodes);
    fields("pathNodeCount", pathNodeCount);
    fields("pathNodeRadius", pathNodeRadius);
    fields("neighbourNodeRange", neighbourNodeRange);
}

void Pathfinding::Initialize(Ref<Level> level, bool force) {
    if (_initialized && !force) return;
    _level = level;
    // Must precede the loading, which resolves the stored tile numbers in this list.
    _groundTiles = level->GroundTiles();
    LoadStoredGraph();
    _initialized = true;
}

void Pathfinding::FindPath(const PathNode* startNode, const PathNode* endNode, Action<Path> callback) {
    _pathSearchQueue.push_back({startNode, endNode, std::move(callback)});
    if (!_searching) StartNextSearch();
}

// Starts the oldest request whose callback still tests true and drops those before it.
// `_searching` stays true from here until the queue is found empty.
void Pathfinding::StartNextSearch() {
    while (!_pathSearchQueue.empty() && !_pathSearchQueue.front().callback) _pathSearchQueue.pop_front();
    _searching = !_pathSearchQueue.empty();
    if (!_searching) return;

    const Request request = std::move(_pathSearchQueue.front());
    _pathSearchQueue.pop_front();
    std::function<Path()> search = [] { return Path(); };
    if (request.startNode && request.endNode) {
        // The snapshot is taken when the search starts, not when it was requested, so a request
        // that waited sees the tiles where they are now.
        search = [graph = Snapshot(), start = request.startNode->Index(), end = request.endNode->Index()] {
            return graph.Search(start, end);
        };
    }
    // Shared by the worker, which fills it, and the completion, which reads it. It stays empty if
    // the search gave no result.
    const auto result = std::make_shared<std::optional<Path>>();
    _searchProcess.Run([search = std::move(search), result] { *result = search(); }, {},
                       {this, [this, callback = request.callback, result] { OnSearchComplete(callback, *result); }});
}

void Pathfinding::OnSearchComplete(const Action<Path>& callback, std::optional<Path> path) {
    // The next search starts only after the callback, so a `FindPath` made inside the callback
    // finds `_searching` true and just joins the queue. Without a result the callback is skipped,
    // but the queue still moves on.
    if (path) Guarded("A path's receiver", [&] { callback(std::move(*path)); });
    StartNextSearch();
}

PathGraph Pathfinding::Snapshot() {
    // The links are copied once and shared by later snapshots. Code that changes them has to reset
    // `_neighbours`, or searches keep following the old ones.
    if (!_neighbours) {
        auto lists = std::make_shared<std::vector<std::vector<int>>>();
        for (const PathNode& node : _pathNodes) lists->push_back(node.NeighbourNodeIndexes());
        _neighbours = std::move(lists);
    }
    PathGraph graph{std::vector<Vector3>(_pathNodes.size()), std::vector<bool>(_pathNodes.size()), _neighbours};
    for (const PathNode& node : _pathNodes) {
        // A node without a tile keeps its slot, so that indexes still match, but stays unavailable
        // and is never stepped on.
        if (!node.GetGroundTile()) continue;
        graph.positions[node.Index()] = node.Positon();
        graph.available[node.Index()] = node.Available();
    }
    return graph;
}

Pathfinding::Path Pathfinding::GetPath(const PathNode* startNode, const PathNode* endNode) {
    return startNode && endNode ? Snapshot().Search(startNode->Index(), endNode->Index()) : Path();
}

Pathfinding::Path Pathfinding::GetPath(Vector3 startPoint, Vector3 endPoint) {
    const PathNode* startNode = GetClosestNode(startPoint);
    const PathNode* endNode = GetClosestNode(endPoint);
    // Points without a node near them get the straight line, unlike the overload for nodes, which
    // answers an empty path.
    return startNode && endNode ? GetPath(startNode, endNode) : Path{startPoint, endPoint};
}

Pathfinding::Path Pathfinding::GetPath(Ref<Pawn> startPawn, Ref<Pawn> endPawn) {
    return GetPath(GetClosestNode(startPawn), GetClosestNode(endPawn));
}

Ref<GroundTile> Pathfinding::GetClosestGroundTile(Vector3 point) const {
    return FindClosest(_groundTiles, point, [](const GroundTile&) { return true; });
}

// Picks the closest tile first and then a node on that tile, so a nearer node on another tile is
// not considered.
const PathNode* Pathfinding::GetClosestNode(Vector3 point) const {
    const Ref<GroundTile> tile = GetClosestGroundTile(point);
    return tile ? tile->GetClosestPathNode(point, _pathNodes) : nullptr;
}

const PathNode* Pathfinding::GetClosestNode(Ref<Pawn> pawn) const {
    const Vector3 position = pawn->GetTransform()->Position();
    // The tile that the pawn's movement reports takes precedence over the one closest to its
    // position.
    const Ref<GroundTile> tile = pawn->Movement()->GetGroundTile();
    return tile ? tile->GetClosestPathNode(position, _pathNodes) : GetClosestNode(position);
}

const PathNode* Pathfinding::GetClosestVisibleNode(Vector3 point) const {
    const Ref<GroundTile> tile = GetClosestGroundTile(point);
    return tile ? tile->GetClosestVisiblePathNode(point, _pathNodes) : nullptr;
}
