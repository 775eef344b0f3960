/*
 * Searches for paths in the manner of Dijkstra over the neighbour links of the tiles, and draws
 * them as a line. `findPath` first makes sure that the end can be reached, then settles the
 * nearest tile again and again while `RelaxNeighbours` records distances and predecessors. The
 * world tiles must be set before a search, since only they are visited.
 */
#include "travel/hexsphere/navigation_manager.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "engine/data/fields.h"
#include "engine/render/line_renderer.h"
#include "travel/hexsphere/tile.h"

REGISTER_COMPONENT(NavigationManager);

namespace {

constexpr int UNREACHED = std::numeric_limits<int>::max();

struct Visit {
    int distance = UNREACHED;
    Ref<Tile> predecessor;
    bool finished = false;
};

using Visits = std::unordered_map<Ref<Tile>, Visit>;

/// True when a shorter way to the end was found.
bool RelaxNeighbours(const Ref<Tile>& tile, const Ref<Tile>& end, Visits& visits) {
    for (const Ref<Tile>& neighbour : tile->neighborTiles) {
        const auto visit = visits.find(neighbour);
        // The cost is that of entering the neighbour, so the start's own cost never counts. From a
        // distance of 3, a neighbour of cost 2 is reached at 5.
        const int distance = visits[tile].distance + neighbour->pathCost;
        // A neighbour without an entry is blocked or not among the world tiles.
        if (visit == visits.end() || visit->second.finished || distance >= visit->second.distance) continue;
        visit->second = {distance, tile};
        if (neighbour == end) return true;
    }
    return false;
}

}  // namespace

void NavigationManager::Describe(Fields& fields) {
    fields("worldTiles", worldTiles);
    fields("pathRenderer", pathRenderer);
}

std::vector<Ref<Tile>> NavigationManager::DFS(Ref<Tile> start) {
    return ReachableTiles(start, [](const Tile& tile) { return tile.navigable; });
}

std::optional<NavigationManager::Path> NavigationManager::findPath(Ref<Tile> start, Ref<Tile> end) const {
    if (!start->navigable || !end->navigable || std::ranges::count(DFS(start), end) == 0) return std::nullopt;
    std::vector<Ref<Tile>> unvisited;
    std::ranges::copy_if(worldTiles, std::back_inserter(unvisited), [](const auto& tile) { return tile->navigable; });
    Visits visits;
    for (const Ref<Tile>& tile : unvisited) visits[tile] = {};
    visits[start].distance = 0;

    while (!unvisited.empty()) {
        const auto nearest = std::ranges::min_element(unvisited, {}, [&](const auto& t) { return visits[t].distance; });
        // Copied, because the erase below invalidates the iterator.
        const Ref<Tile> tile = *nearest;
        // If even the nearest tile is unreached, so are all the others. Leaving here also keeps
        // `UNREACHED` out of the sum in `RelaxNeighbours`, where adding a cost would overflow.
        if (visits[tile].distance == UNREACHED) return std::nullopt;
        unvisited.erase(nearest);
        visits[tile].finished = true;
        if (RelaxNeighbours(tile, end, visits)) break;
    }

    Path path;
    // Follows the predecessors back from the end. The start has none, which ends the loop, and
    // inserting at the front restores the walking order.
    for (Ref<Tile> tile = end; tile; tile = visits[tile].predecessor) path.insert(path.begin(), tile);
    return path;
}

void NavigationManager::drawPath(const Path& path) {
    std::vector<Vector3> points;
    for (const Ref<Tile>& tile : path) points.push_back(tile->center());
    pathRenderer->SetEnabled(true);
    pathRenderer->SetPoints(std::move(points));
}
