/*
 * Scatters sample points over a planet, keeps those that land on a region's cell and clear of
 * solid elements, and writes them with their links as one string. `DropNodes` picks sphere or
 * plane samples by the grid's shape and filters them. The order in which nodes survive gives the
 * numbers by which `BakeWalkingGraph` links them, so it must not change in between.
 */
#include "content_builder/planets/walking_graph.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace Planets {
namespace {

constexpr int SPHERE_SAMPLES = 8000;
/// The radius for which that many samples are meant; smaller planets take fewer, as far apart.
constexpr float SAMPLED_RADIUS = 28;
/// What those samples come to on a planet of the usual size.
constexpr float FLAT_SAMPLE_SPACING = 1.1f;
constexpr float NODE_RADIUS = 0.3f;
constexpr float NEIGHBOUR_RANGE = 2;

struct Node {
    int cell;
    Vector3 position;
};

std::vector<Vector3> SpherePoints(float radius) {
    const float goldenAngle = std::numbers::pi_v<float> * (3 - std::sqrt(5.0f));
    // The count follows the surface, so the square of the radius: 14 gives a share of 0.25 and
    // 2000 samples. Above 28 it stays at 8000, and the points lie farther apart.
    const float share = std::min(1.0f, radius * radius / (SAMPLED_RADIUS * SAMPLED_RADIUS));
    const int samples = std::max(1, static_cast<int>(std::lround(SPHERE_SAMPLES * share)));
    std::vector<Vector3> points;
    for (int i = 0; i < samples; ++i) {
        // Equal steps in height cut a sphere into bands of equal area, which spreads the points
        // evenly; the half step keeps them off the poles.
        const float y = 1 - (2.0f * i + 1) / samples;
        const float ring = std::sqrt(1 - y * y);
        points.emplace_back(std::cos(goldenAngle * i) * ring, y, std::sin(goldenAngle * i) * ring);
    }
    return points;
}

std::vector<Vector3> PlanePoints(const Grid& grid, const std::vector<int>& tiles) {
    float reach = 0;
    for (int cell : tiles) reach = std::max(reach, Magnitude(grid[cell].center) + grid.Spacing());
    // A reach of 12 gives 10 steps, so 21 by 21 points from -11 to 11.
    const int steps = static_cast<int>(reach / FLAT_SAMPLE_SPACING);
    std::vector<Vector3> points;
    for (int x = -steps; x <= steps; ++x) {
        for (int z = -steps; z <= steps; ++z) points.push_back(Vector3(x, 0, z) * FLAT_SAMPLE_SPACING);
    }
    return points;
}

bool Blocked(const Layout& layout, Vector3 position) {
    for (const Region& region : layout.Regions()) {
        for (const PlacedElement& element : region.elements) {
            const float solid = element.recipe->solid;
            if (solid > 0 && Distance(element.pose.position, position) < solid + NODE_RADIUS) return true;
        }
    }
    return false;
}

std::vector<Node> DropNodes(const Layout& layout, const std::vector<int>& tiles) {
    const Grid& grid = layout.GetGrid();
    std::vector<Node> nodes;
    for (const Vector3& sample : grid.Round() ? SpherePoints(layout.GetRecipe().radius) : PlanePoints(grid, tiles)) {
        const int cell = grid.Nearest(grid.AtHeight(sample, 0));
        const Vector3 position = grid.AtHeight(sample, layout.HeightAt(cell));
        if (layout.RegionAt(cell) != NONE && !Blocked(layout, position)) nodes.push_back({cell, position});
    }
    return nodes;
}

}  // namespace

std::string BakeWalkingGraph(const Layout& layout, const std::vector<int>& tiles) {
    const Terrain terrain(layout);
    const std::vector<Node> nodes = DropNodes(layout, tiles);
    std::map<int, std::vector<int>> nodesOfCell;
    for (int i = 0; i < nodes.size(); ++i) nodesOfCell[nodes[i].cell].push_back(i);

    std::string graph;
    for (int i = 0; i < nodes.size(); ++i) {
        const auto [cell, position] = nodes[i];
        const Vector3 millimetres = terrain.TilePose(cell).Lifted(terrain.Thickness(cell)).ToLocal(position) * 1000.0f;
        // A node on tile 3 at local (0.5, 0, -0.25) with links to nodes 7 and 12 reads `3 500 0
        // -250 7 12;`. A cell absent from `tiles` would come out as `tiles.size()`.
        graph += fmt::format("{} {} {} {}", std::ranges::find(tiles, cell) - tiles.begin(), std::lround(millimetres.x),
                             std::lround(millimetres.y), std::lround(millimetres.z));
        // Links are sought only in the node's own cell and its neighbours, so a node in range but
        // beyond those cells gets none.
        std::vector<int> around = layout.GetGrid()[cell].neighbours;
        around.push_back(cell);
        for (int otherCell : around) {
            for (int other : nodesOfCell[otherCell]) {
                if (other != i && Distance(nodes[other].position, position) <= NEIGHBOUR_RANGE) {
                    graph += " " + std::to_string(other);
                }
            }
        }
        graph += ';';
    }
    return graph;
}

}  // namespace Planets
