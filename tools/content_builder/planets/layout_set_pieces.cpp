/*
 * Places the set pieces that claim particular tiles: crossings from one region to another, and
 * arenas around a pool. Both mark their tiles in the layout's shared `_occupied` set and then add
 * themselves to their region's elements, so what is placed earlier narrows the choice for what
 * follows. A crossing picks its two end tiles first and lays its route between them, while an
 * arena takes the middle of its region or throws.
 */
#include <cmath>

#include "content_builder/planets/layout.h"
#include "engine/core/text.h"

namespace Planets {
namespace {

/// Few for a level route; an arc needs more to look round.
constexpr int LEVEL_LEGS = 4;
constexpr int ARC_LEGS = 8;

Pose Facing(const Grid& grid, Vector3 position, Vector3 direction) {
    const Vector3 up = grid.UpAt(position);
    return {position, Quat::LookRotation(ProjectOnPlane(direction, up), up)};
}

}  // namespace

void Layout::PlaceCrossing(Region& region, const ElementRecipe& element) {
    // Searches only the regions laid so far, so the far region must be in `_regions` before this
    // call.
    const auto other = std::ranges::find(_regions, element.to, [](const Region& r) { return r.recipe->name; });
    if (other == _regions.end()) throw RecipeError(Format("'{0}' leads to no region '{1}'", element.name, element.to));

    int from = NONE, to = NONE;
    float shortest = Math::INFINITE;
    for (int start : FreeCells(region, element.place)) {
        for (int end : FreeCells(*other, element.place)) {
            // The way from centre to centre settles ties, so that a boat lies square to its shores.
            const float length = Distance(_grid[start].center, _grid[end].center) * 1.5f +
                                 Distance(_grid[start].center, region.centre.position) +
                                 Distance(_grid[end].center, other->centre.position);
            // A tile can meet itself here when `to` names the crossing's own region. Of equally
            // good pairs the first found stays.
            if (start == end || length >= shortest) continue;
            shortest = length;
            from = start;
            to = end;
        }
    }
    if (from == NONE) throw RecipeError(Format("there are no free tiles for the ends of '{0}'", element.name));

    const std::vector<Pose> route = LayRoute(from, to, element.arc);
    const int index = IndexOf(element, StableHash(region.recipe->name + "/" + element.name), 0);
    region.elements.push_back({&element, element.name, index, route.front(), route});
}

std::vector<Pose> Layout::LayRoute(int from, int to, float arc) {
    const Vector3 start = _grid[from].center;
    const Vector3 end = _grid[to].center;
    const int legs = arc > 0 ? ARC_LEGS : LEVEL_LEGS;
    std::vector<Pose> route;
    for (int i = 0; i <= legs; ++i) {
        const float share = static_cast<float>(i) / legs;
        // The arc term is zero at both ends and equals `arc` halfway: an arc of 3 adds 2.25 at a
        // quarter of the way and 3 at the middle.
        const float height = Math::Lerp(HeightAt(from), HeightAt(to), share) + 4 * arc * share * (1 - share);
        route.push_back(Facing(_grid, _grid.AtHeight(Lerp(start, end, share), height), end - start));
        // Brought down to height 0 so that the arc does not affect which cell is found. Only sea
        // cells are reserved; land under the way stays free.
        const int cell = _grid.Nearest(_grid.AtHeight(route.back().position, 0));
        if (RegionAt(cell) == NONE) _occupied.insert(cell);
    }
    _occupied.insert({from, to});
    return route;
}

void Layout::PlaceArena(Region& region, const ElementRecipe& element) {
    const int pool = region.cells.front();
    const std::vector<int>& ring = _grid[pool].neighbours;
    // The first cell is the region's centre. Every neighbour must belong to the same region, so a
    // middle tile on the shore is refused.
    if (Occupied(pool) || std::ranges::any_of(ring, [&](int cell) { return RegionAt(cell) != RegionAt(pool); })) {
        throw RecipeError(Format("'{0}' needs a free middle with a ring of tiles around it", element.name));
    }
    const Pose pose = Facing(_grid, _grid[pool].center, _grid[ring.front()].center - _grid[pool].center);
    _pools.insert(pool);
    _occupied.insert(pool);
    _occupied.insert(ring.begin(), ring.end());
    const int index = IndexOf(element, StableHash(region.recipe->name + "/" + element.name), 0);
    region.elements.push_back({&element, element.name, index, pose.Lifted(HeightAt(pool))});
}

}  // namespace Planets
