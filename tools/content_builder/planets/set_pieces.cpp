/*
 * Collects the level's spawn points and completes the nodes of elements that carry a route or an
 * arena. The two writers change a node that already stands at the element's pose, so each child
 * pose is first converted into the element's space.
 */
#include "content_builder/planets/set_pieces.h"

#include <map>

#include "content_builder/planets/nodes.h"
#include "engine/core/text.h"

namespace Planets {
namespace {

/// Clear of the ground and its plants' roots.
constexpr float WARNING_LIFT = 0.12f;

// Names count from 1 in route order: `point1`, `point2` and so on.
DataNode Waypoints(const std::vector<Pose>& route, const Pose& space) {
    DataNode points = DataNode::List();
    for (std::size_t i = 0; i < route.size(); ++i) {
        points.Append(Posed(Map({{"name", Format("point{0}", i + 1)}}), space.ToLocal(route[i])));
    }
    return points;
}

void AddRoute(DataNode& node, const std::string& name, const std::vector<Pose>& route, const Pose& space) {
    node.At("children").Append(Map({{"name", name}, {"children", Waypoints(route, space)}}));
}

}  // namespace

DataNode SpawnPoints(const Layout& layout) {
    // Sorted by number, with repeats kept so that the check below can find them.
    std::multimap<int, std::string> names;
    for (const Region& region : layout.Regions()) {
        for (const PlacedElement& element : region.elements) {
            if (element.recipe->spawnPoint) names.emplace(*element.recipe->spawnPoint, element.name);
        }
    }
    DataNode points = DataNode::List();
    for (const auto& [number, name] : names) {
        // Numbers must run from 0 without gaps. With 0, 1, 1 the third entry meets a size of 2 and
        // throws; with 0, 2 the second meets a size of 1.
        if (number != std::ssize(points.Items())) {
            throw RecipeError(
                Format("'{0}' is the spawn point {1}, but {2} is next", name, number, points.Items().size()));
        }
        points.Append(name + "/arrival");
    }
    return points;
}

// The route must not be empty, since its last pose places `farEnd`, turned half round. The way
// back uses the same poses in reverse order, without turning them.
void WriteCrossing(const PlacedElement& element, DataNode& node) {
    const std::vector<Pose>& route = element.route;
    node.At("children").Append(Posed(Map({{"name", "farEnd"}}), element.pose.ToLocal(route.back().Turned(180))));
    AddRoute(node, "route", route, element.pose);
    AddRoute(node, "routeBack", {route.rbegin(), route.rend()}, element.pose);
}

void WriteArena(const Layout& layout, const PlacedElement& element, DataNode& node) {
    const Grid& grid = layout.GetGrid();
    // The pool is whichever cell lies nearest to the element, and the targets are that cell's
    // direct neighbours.
    const int pool = grid.Nearest(element.pose.position);
    DataNode targets = DataNode::List();
    for (int cell : grid[pool].neighbours) {
        // The number comes from the targets so far, so `warning1` belongs to the first target, and
        // the effect below finds its child node by this name.
        const std::string warning = Format("warning{0}", targets.Items().size() + 1);
        const Pose pose = grid.Slide(element.pose, grid[cell].center).Lifted(layout.HeightAt(cell) + WARNING_LIFT);
        node.At("children")
            .Append(Posed(Map({{"name", warning}, {"use", element.recipe->arena}}), element.pose.ToLocal(pose)));
        targets.Append(
            Map({{"groundTile", layout.TileName(cell)}, {"telegraphingEffect", Map({{"effect", warning}})}}));
    }
    node.At("Kraken").Set("targetTiles", std::move(targets));
    node.At("Kraken").Set("poisonTiles", List({layout.TileName(pool)}));
}

}  // namespace Planets
