/*
 * Makes the walking graph in two ways: by casting spheres onto the ground when baking, or by
 * reading the text that an earlier bake was stored as. Baking runs `GenerateNodes`, then
 * `GenerateNodeNeighbours`, and `StoredGraph` writes the outcome. Throughout, a node's index
 * equals its place in `_pathNodes`, and the tiles list the same indexes, so the nodes and the
 * tiles' lists have to change together.
 */
#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/math/geometry.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "foundation/utilities/math_ext.h"
#include "shell/levels/level_planet_data.h"
#include "world/level/level.h"
#include "world/pathfinding/pathfinding.h"
#include "world/planet/planet.h"
#include "world/tiles/ground_tile.h"

namespace {

constexpr float MILLIMETRES = 1000;
constexpr int STORED_HEAD = 4;  ///< The numbers of a stored node before its neighbours.
constexpr float FLAT_DROP_HEIGHT = 20;
// With a neighbour range of 2 the grid step is 1.2, and its diagonal of about 1.7 is still within
// range.
constexpr float FLAT_SPACING = 0.6f;  ///< Of the neighbour range, so that diagonals are linked too.

/// The way along which a node is dropped.
struct Drop {
    Ray ray;
    float length;
};

std::vector<Drop> DropsOnSphere(Vector3 centre, float radius, int count) {
    std::vector<Drop> drops;
    for (const Vector3& direction : MathExt::FibonacciSphere(count)) {
        // Starts two radii from the centre, well outside the surface: 20 units away for a radius
        // of 10.
        const Vector3 point = centre + direction * radius * 2.0f;
        drops.push_back({Ray(point, -point), Magnitude(point)});
    }
    return drops;
}

/// A grid over the tiles, made coarser where it would have more than `maxCount` points.
std::vector<Drop> DropsOnPlane(const std::vector<Ref<GroundTile>>& tiles, float spacing, int maxCount) {
    if (tiles.empty()) return {};
    Bounds ground = tiles.front()->SurfaceMeshCollider()->GetBounds();
    for (const Ref<GroundTile>& tile : tiles) ground.Encapsulate(tile->SurfaceMeshCollider()->GetBounds());
    const Vector3 size = ground.Size();
    // The area shared out over `maxCount` points gives the least step allowed. With 8000 points,
    // ground of 100 by 100 needs only 1.12 and keeps a step of 1.2, while 200 by 200 is widened to
    // about 2.24.
    spacing = std::max(spacing, std::sqrt(size.x * size.z / static_cast<float>(maxCount)));

    std::vector<Drop> drops;
    for (float x = spacing / 2; x < size.x; x += spacing) {
        for (float z = spacing / 2; z < size.z; z += spacing) {
            // Measured from the lowest corner, so a drop starts 20 above the highest ground, and
            // its length of `offset.y` ends level with the lowest.
            const Vector3 offset(x, size.y + FLAT_DROP_HEIGHT, z);
            drops.push_back({Ray(ground.Min() + offset, Vec3::DOWN), offset.y});
        }
    }
    return drops;
}

/// The numbers of the stored nodes, one after another, and where each node's begin, with the end after the last.
struct StoredNodes {
    std::vector<int> numbers;
    // Holds one entry more than there are nodes, so node i spans `starts[i]` up to `starts[i +
    // 1]`. It must never be empty, or `Count` would wrap round.
    std::vector<std::size_t> starts;

    std::size_t Count() const { return starts.size() - 1; }
};

/// The numbers of each stored node; none when the text is malformed or names a tile or node that is not there.
std::optional<StoredNodes> ParseGraph(std::string_view text, int tileCount) {
    // Counted ahead of the parse, because a node may name neighbours that come later in the text.
    const auto nodeCount = std::ranges::count(text, ';');
    StoredNodes nodes;
    nodes.starts.reserve(nodeCount + 1);
    nodes.starts.push_back(0);
    std::size_t head = 0;  ///< The numbers of the node being read.
    const char* const end = text.data() + text.size();
    for (const char* next = text.data(); next != end;) {
        int number = 0;
        const auto [after, error] = std::from_chars(next, end, number);
        // Each number needs one character after it, so text that does not end with a semicolon is
        // refused, as is a number too large for an int. A second space in a row fails too, since
        // `from_chars` skips none.
        if (error != std::errc() || after == end) return std::nullopt;
        if (head == 0 && (number < 0 || number >= tileCount)) return std::nullopt;
        if (head >= STORED_HEAD && (number < 0 || number >= nodeCount)) return std::nullopt;
        nodes.numbers.push_back(number);
        ++head;
        next = after + 1;
        if (*after != ';') continue;
        if (head < STORED_HEAD) return std::nullopt;
        // For "0 100 0 -200 1;0 300 0 -200 0;" the starts become 0, 5 and 10: two nodes on tile 0,
        // each with the other as its neighbour.
        nodes.starts.push_back(nodes.numbers.size());
        head = 0;
    }
    return nodes;
}

/// A stored graph as it was read, for the tiles that it was read for.
struct ReadGraph {
    std::string text;
    int tileCount = 0;
    std::optional<StoredNodes> nodes;
};

/// The graphs read last, the newest at the back: a level that is entered again reads the same text, which its
/// clone copied from the level's template.
constexpr std::size_t KEPT_GRAPHS = 2;

// Parses a text once and keeps the outcome, a refusal included. The tile count is part of the key
// because it decides which tile numbers are valid. The reference points into the kept list, so use
// it before the next call, which may move or drop entries.
const std::optional<StoredNodes>& ReadStoredGraph(const std::string& text, int tileCount) {
    std::vector<ReadGraph>& kept = ProcessWide<std::vector<ReadGraph>>();
    auto known = std::ranges::find_if(
        kept, [&](const ReadGraph& read) { return read.tileCount == tileCount && read.text == text; });
    if (known == kept.end()) {
        if (kept.size() == KEPT_GRAPHS) kept.erase(kept.begin());
        kept.push_back({text, tileCount, ParseGraph(text, tileCount)});
    } else {
        // Moves the graph just found to the back, which makes the one at the front the least
        // recently used and the next to go.
        std::rotate(known, known + 1, kept.end());
    }
    return kept.back().nodes;
}

}  // namespace

void Pathfinding::ClearNodes() {
    for (const Ref<GroundTile>& tile : _groundTiles) {
        if (tile) tile->ClearPathNodes();
    }
    _pathNodes.clear();
    // A search under way holds its own share of the old links and is not disturbed.
    _neighbours = nullptr;
}

void Pathfinding::GenerateNodes(LevelSurfaceType surfaceType, LayerMask groundLayers) {
    ClearNodes();
    const Vector3 centre = _level->GetPlanet()->GetTransform()->Position();
    const std::vector<Drop> drops = surfaceType == LevelSurfaceType::Sphere
                                        ? DropsOnSphere(centre, _level->GetLevelPlanetData()->radius, pathNodeCount)
                                        : DropsOnPlane(_groundTiles, neighbourNodeRange * FLAT_SPACING, pathNodeCount);
    for (const Drop& drop : drops) {
        const auto hit =
            Physics::SphereCast(drop.ray, pathNodeRadius, drop.length, LayerMask::All(), Physics::Triggers::Ignore);
        if (!hit || !groundLayers.Contains(hit->collider->GetObject()->Layer())) continue;
        if (const auto tile = hit->collider->GetComponentInParents<GroundTile>()) {
            _pathNodes.emplace_back(static_cast<int>(_pathNodes.size()), hit->point, tile);
        }
    }
}

void Pathfinding::GenerateNodeNeighbours() {
    // Passes the range squared, 4 for a range of 2, to match the squared distances it is compared
    // with.
    for (PathNode& node : _pathNodes) node.UpdateNeighbours(_pathNodes, neighbourNodeRange * neighbourNodeRange);
    _neighbours = nullptr;
}

std::vector<PathNode> Pathfinding::ValidateNodes() {
    constexpr int REMOVED = -1;
    std::vector<PathNode> removed;
    std::vector<int> newIndexes;
    // Moved out first, as `ClearNodes` empties `_pathNodes` along with the tiles' lists.
    std::vector<PathNode> nodes = std::move(_pathNodes);
    ClearNodes();
    for (PathNode& node : nodes) {
        // Maps old index to new. If the tile of node 1 out of 0, 1, 2 is gone, this becomes 0, -1,
        // 1: node 2 is now node 1, and its neighbours 1 and 0 shrink to just 0. Removed nodes keep
        // their old numbers.
        newIndexes.push_back(node._groundTile ? static_cast<int>(_pathNodes.size()) : REMOVED);
        (node._groundTile ? _pathNodes : removed).push_back(std::move(node));
    }
    for (PathNode& node : _pathNodes) {
        node._index = newIndexes[node._index];
        node._groundTile->AddPathNode(node._index);
        for (int& neighbour : node._neighbourNodeIndexes) neighbour = newIndexes[neighbour];
        std::erase(node._neighbourNodeIndexes, REMOVED);
    }
    return removed;
}

std::string Pathfinding::StoredGraph() const {
    std::string text;
    for (const PathNode& node : _pathNodes) {
        // A tile that is not in the list is written as the list's size, a number that `ParseGraph`
        // refuses.
        text += std::to_string(std::ranges::find(_groundTiles, node._groundTile) - _groundTiles.begin());
        for (int axis = 0; axis < 3; ++axis) {
            // Rounded to whole millimetres: 1.2346 is stored as 1235 and read back as 1.235.
            text += ' ' + std::to_string(Math::RoundToInt(node._position[axis] * MILLIMETRES));
        }
        for (int neighbour : node._neighbourNodeIndexes) text += ' ' + std::to_string(neighbour);
        text += ';';
    }
    return text;
}

void Pathfinding::LoadStoredGraph() {
    ClearNodes();
    const auto& stored = ReadStoredGraph(pathNodes, static_cast<int>(_groundTiles.size()));
    // The old nodes are already cleared, so the level goes on with an empty graph.
    if (!stored) return Log::Error("The walking graph of {} does not fit its tiles", _level->Name());

    _pathNodes.resize(stored->Count());
    for (std::size_t index = 0; index < stored->Count(); ++index) {
        const int* const numbers = stored->numbers.data() + stored->starts[index];
        const int* const end = stored->numbers.data() + stored->starts[index + 1];
        PathNode& node = _pathNodes[index];
        node._index = static_cast<int>(index);
        node._groundTile = _groundTiles[numbers[0]];
        node._groundTile->AddPathNode(node._index);
        // The stored position is already in the tile's space, so it is set directly and not
        // through `SetPositon`, which expects a world point.
        node._position = Vector3(numbers[1], numbers[2], numbers[3]) / MILLIMETRES;
        node._neighbourNodeIndexes.assign(numbers + STORED_HEAD, end);
    }
}

void Pathfinding::Validate(int tileCount, std::vector<std::string>& problems) const {
    if (!ParseGraph(pathNodes, tileCount))
        problems.push_back("the walking graph names a tile or node that is not there");
}
