/*
 * Places a recipe's regions, elements and islets on the grid, and answers for their heights, names
 * and poses. Regions come first, each grown from an earlier one; elements and then islets take
 * what is left. Two records steer this: the owner of each cell, which is a region's number, and
 * the set of occupied cells, which automatic placing avoids. Chance comes from hashes, so that a
 * recipe gives the same planet each time. One that cannot be met throws a RecipeError. Regions and
 * placed elements point into the recipe, which must outlive the layout.
 */
#include "content_builder/planets/layout.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/text.h"

namespace Planets {
namespace {

/// Indexes below this are left to recipes and code.
constexpr int FIRST_MADE_INDEX = 10'000;
// Made indexes thus run from 10,000 to 999,999.
constexpr int MADE_INDEXES = 990'000;
/// In tiles: how far chance may move a coast.
constexpr float COAST_ROUGHNESS = 0.6f;
/// In units: how far from a tile's middle the elements stand that share it, and a pad.
constexpr float CLUSTER_RADIUS = 1.15f;
constexpr float PAD_OFFSET = 0.55f;
// In tiles: how far an islet keeps from land, occupied cells and other islets, middle to middle.
constexpr float ISLET_CLEARANCE = 2.6f;

template <class Score>
int Lowest(const std::vector<int>& cells, Score score) {
    // Equal scores go to the first cell, so the order of the list matters; TakeCell builds on
    // that.
    return cells.empty() ? NONE : *std::ranges::min_element(cells, {}, score);
}

}  // namespace

// Stands in for std::hash, whose values may differ between libraries. Coasts, turns, made indexes
// and tile shades hang on it, so a change here reshapes existing planets. The closing shifts carry
// high bits into the low ones.
std::uint32_t StableHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char byte : text) hash = (hash ^ byte) * 16777619u;
    hash = (hash ^ hash >> 15) * 2246822519u;
    return hash ^ hash >> 13;
}

Layout::Layout(const Recipe& recipe) : _recipe(recipe), _grid(recipe), _owners(_grid.Count(), NONE) {
    for (const RegionRecipe& region : recipe.regions) AddRegion(region);
    // Waits until all regions stand: before that, a later region could still take a tile of the
    // sea or claim one for its pad.
    for (Region& region : _regions) PlaceElements(region);
    ScatterIslets();
    CheckUniqueness();
}

float Layout::Chance(int cell) const {
    // From 0 to 0.999, and the same for a cell whenever it is asked.
    return static_cast<float>(StableHash(Format("{0}/{1}", _recipe.seed, cell)) % 1000) / 1000;
}

void Layout::AddRegion(const RegionRecipe& recipe) {
    Region region{.recipe = &recipe, .centre = _grid.Origin()};
    if (_regions.empty()) {
        const int spawn = _grid.Nearest(region.centre.position);
        _occupied.insert(spawn);
        Grow(region, spawn, region.centre.position);
    } else {
        const auto parent = std::ranges::find(_regions, recipe.from, [](const Region& r) { return r.recipe->name; });
        if (parent == _regions.end()) {
            throw RecipeError(
                Format("the region '{0}' comes from '{1}', which is not before it", recipe.name, recipe.from));
        }
        region.parent = static_cast<int>(parent - _regions.begin());
        const Pose course = parent->centre.Turned(recipe.heading);
        FindEntrance(region, course);
        // How far inland of the entrance the region's focus lies, so that the entrance ends up
        // near the rim. 12 tiles give sqrt(4) - 0.6 = 1.4 spacings; a single tile would fall below
        // 0 and stays at the entrance.
        const float depth = std::max(0.0f, std::sqrt(recipe.tiles / 3.0f) - 0.6f) * _grid.Spacing();
        const Pose focus = _grid.Walk(_grid.Slide(course, _grid[region.entrance].center), {0, depth});
        Grow(region, region.entrance, focus.position);

        Vector3 sum;
        for (int cell : region.cells) sum += _grid[cell].center;
        const Vector3 middle = _grid.AtHeight(sum / static_cast<float>(region.cells.size()), 0);
        // The facing is carried over from the parent's centre and not from the course, so headings
        // do not add up along a chain of regions.
        region.centre = _grid.Slide(parent->centre, _grid[_grid.Nearest(middle)].center);
    }
    // Nearest to the centre first. TileName numbers the tiles in this order, and TakeCell finds
    // the innermost free one by it.
    std::ranges::stable_sort(region.cells, {},
                             [&](int cell) { return Distance(_grid[cell].center, region.centre.position); });
    // Added last, as Grow takes the region's number from the count of those before it, and as
    // growing the list may invalidate the parent found above.
    _regions.push_back(std::move(region));
}

void Layout::FindEntrance(Region& region, const Pose& course) {
    const RegionRecipe& recipe = *region.recipe;
    float best = Math::INFINITE;
    for (int pad : _regions[region.parent].cells) {
        for (int cell : _grid[pad].neighbours) {
            // Passes over free cells in pockets too small for the whole region.
            if (_owners[cell] != NONE || FreeRoom(cell, recipe.tiles) < recipe.tiles) continue;
            const auto offCourse = [&](int c) {
                const Vector3 local = course.ToLocal(_grid[c].center);
                // Lower is better: distance to the side counts in full, distance ahead takes a
                // little off, and a cell behind pays 20. With 2 aside and 10 ahead the result is
                // -1; with 1 aside and 4 behind it is 22.2.
                return std::abs(local.x) - local.z * 0.3f + (local.z < 0 ? 20 : 0);
            };
            // An occupied pad tile is put off by 8 but not ruled out. On equal scores the first
            // pair found stays.
            const float score = offCourse(cell) + offCourse(pad) * 0.3f + (Occupied(pad) ? 8 : 0);
            if (score >= best) continue;
            best = score;
            region.entrance = cell;
            region.padCell = pad;
        }
    }
    // A gap moves the entrance on over the sea along the course, while the pad stays on the
    // parent's shore. The new cell may belong to a region, so the check below covers this as well
    // as a search that found nothing.
    if (region.entrance != NONE && recipe.gap > 0) {
        const Pose shore = _grid.Slide(course, _grid[region.entrance].center);
        region.entrance = _grid.Nearest(_grid.Walk(shore, {0, recipe.gap * _grid.Spacing()}).position);
    }
    if (region.entrance == NONE || _owners[region.entrance] != NONE) {
        throw RecipeError(
            Format("there is no room for the region '{0}' at the heading {1}", recipe.name, recipe.heading));
    }
    _occupied.insert({region.entrance, region.padCell});
}

void Layout::Grow(Region& region, int first, Vector3 focus) {
    const int number = static_cast<int>(_regions.size());
    const float roughness = number == 0 ? 0.1f : COAST_ROUGHNESS;
    // Keeping off other regions leaves bays between them, and room for those that follow.
    const auto score = [&](int cell) {
        // The parent may be touched unless the region has a gap. A cell 2 spacings from the focus
        // with a chance of 0.5 scores 2.3, and 3.5 when it crowds another region.
        const bool crowds = std::ranges::any_of(_grid[cell].neighbours, [&](int other) {
            const int owner = _owners[other];
            return owner != NONE && owner != number && (owner != region.parent || region.recipe->gap > 0);
        });
        return Distance(_grid[cell].center, focus) / _grid.Spacing() + Chance(cell) * roughness + (crowds ? 1.2f : 0);
    };
    std::vector<int> frontier{first};
    while (region.cells.size() < region.recipe->tiles) {
        const int cell = Lowest(frontier, score);
        if (cell == NONE) throw RecipeError(Format("there is no room for the region '{0}'", region.recipe->name));
        _owners[cell] = number;
        region.cells.push_back(cell);
        std::ranges::copy(_grid[cell].neighbours, std::back_inserter(frontier));
        // Neighbours are added without looking for repeats, so this also clears every copy of the
        // cell just taken. The region stays in one piece, as the frontier only holds cells that
        // touch it.
        std::erase_if(frontier, [&](int other) { return _owners[other] != NONE; });
    }
}

int Layout::FreeRoom(int cell, int wanted) const {
    std::vector<int> room{cell};
    // Spreads outwards through free cells and stops once there are enough, so the result tells
    // whether the room suffices and not how large it is. The first cell counts unchecked; the
    // caller has to know that it is free.
    for (std::size_t i = 0; i < room.size() && room.size() < wanted; ++i) {
        for (int other : _grid[room[i]].neighbours) {
            if (_owners[other] == NONE && std::ranges::count(room, other) == 0) room.push_back(other);
        }
    }
    return static_cast<int>(room.size());
}

int Layout::SeaNeighbours(int cell) const {
    return static_cast<int>(
        std::ranges::count(_grid[cell].neighbours, NONE, [&](int other) { return _owners[other]; }));
}

void Layout::PlaceElements(Region& region) {
    // Fixed spots are reserved before anything is placed, so that a tile picked automatically is
    // not one that a later element names. Copies come last and make do with the tiles still free.
    for (const ElementRecipe& element : region.recipe->elements) {
        if (element.at) _occupied.insert(_grid.Nearest(_grid.Walk(region.centre, *element.at).position));
    }
    for (const ElementRecipe& element : region.recipe->elements) {
        if (!element.arena.empty()) PlaceArena(region, element);
        if (!element.to.empty()) PlaceCrossing(region, element);
    }
    for (const ElementRecipe& element : region.recipe->elements) {
        if (element.arena.empty() && element.to.empty()) PlaceCopies(region, element);
    }
}

int Layout::IndexOf(const ElementRecipe& element, std::uint32_t hash, int copy) const {
    // A given index counts up with the copies: 200 gives 200, 201, 202. Otherwise it follows from
    // the names, so that adding other elements does not shift it; a hash of 3,000,000,000 gives
    // 310,000. Two names may still meet, which CheckUniqueness reports.
    return element.index ? *element.index + copy : FIRST_MADE_INDEX + static_cast<int>(hash % MADE_INDEXES);
}

void Layout::PlaceCopies(Region& region, const ElementRecipe& element) {
    const bool several = element.count > 1;
    Pose spot;
    for (int copy = 0; copy < element.count; ++copy) {
        const std::string name = several ? element.name + std::to_string(copy + 1) : element.name;
        const std::uint32_t hash = StableHash(region.recipe->name + "/" + name);
        // A new tile begins after every perTile copies, which must be at least 1. A fixed spot
        // serves the first tile only; further ones are taken from the free cells.
        if (copy % element.perTile == 0) {
            spot = element.at && copy == 0 ? _grid.Walk(region.centre, *element.at)
                                           : _grid.Slide(region.centre, _grid[TakeCell(region, element)].center);
            if (element.perTile > 1) spot = spot.Turned(static_cast<float>(hash % 360));
        }
        Pose pose = spot;
        if (element.perTile > 1) {
            // Spreads the copies evenly round the tile's middle: with three to a tile they stand
            // at 0, 120 and 240 degrees from the spot's facing.
            pose = _grid.Walk(spot.Turned(360.0f * copy / element.perTile), {0, CLUSTER_RADIUS});
        }
        const float turn = element.turn.value_or(several ? static_cast<float>(hash % 360) : 0);
        // The half turn makes a single element face against the region's facing, and one of a
        // cluster face the cluster's middle, before its own turn is added. The height is that of
        // the cell under the final position.
        pose = pose.Turned(180 + turn).Lifted(HeightAt(_grid.Nearest(pose.position)) + element.lift);
        region.elements.push_back({&element, name, IndexOf(element, hash, copy), pose});
    }
}

std::vector<int> Layout::FreeCells(const Region& region, Placing place) const {
    std::vector<int> free = region.cells;
    if (place == Placing::Sea) {
        free.clear();
        for (int cell : region.cells) std::ranges::copy(_grid[cell].neighbours, std::back_inserter(free));
        // A sea cell that touches several of the region's tiles is listed more than once, which
        // does not change which one Lowest picks.
        std::erase_if(free, [&](int cell) { return _owners[cell] != NONE; });
    }
    std::erase_if(free, [&](int cell) { return Occupied(cell); });
    return free;
}

int Layout::TakeCell(const Region& region, const ElementRecipe& element) {
    const std::vector<int> free = FreeCells(region, element.place);
    // Groups go to the rim, which leaves the middle to the buildings and the ways between them.
    const bool outwards = element.place != Placing::Inland || element.count > 1;
    // Outwards, a tile with four sea neighbours scores -4 and goes before one with two. Otherwise
    // all score 0 and the first in the list wins, which on land is the one nearest the region's
    // centre.
    const int cell = Lowest(free, [&](int c) { return outwards ? -SeaNeighbours(c) : 0; });
    if (cell == NONE) {
        throw RecipeError(Format("the region '{0}' has no free tile for '{1}'", region.recipe->name, element.name));
    }
    _occupied.insert(cell);
    return cell;
}

void Layout::ScatterIslets() {
    std::vector<int> taken;
    std::vector<int> open;
    for (int cell = 0; cell < _grid.Count(); ++cell)
        (_owners[cell] != NONE || Occupied(cell) ? taken : open).push_back(cell);
    std::ranges::stable_sort(open, {}, [&](int cell) { return Chance(cell); });
    // Goes through the open sea in an order set by chance. Each islet joins the taken cells and so
    // keeps the next ones off. When too few places are far enough from the rest, there are fewer
    // islets than asked for, without an error.
    for (int cell : open) {
        const auto near = [&](int other) {
            return Distance(_grid[cell].center, _grid[other].center) < ISLET_CLEARANCE * _grid.Spacing();
        };
        if (_islets.size() >= _recipe.islets.count || std::ranges::any_of(taken, near)) continue;
        _islets.push_back(cell);
        taken.push_back(cell);
    }
}

void Layout::CheckUniqueness() const {
    std::map<int, std::string> indexes;
    std::set<std::string> names;
    const auto claim = [&](int index, const std::string& name) {
        if (!names.insert(name).second) throw RecipeError(Format("the name '{0}' is used twice", name));
        const auto [holder, added] = indexes.emplace(index, name);
        // Regions without a cost all claim NONE, so that value may repeat.
        if (!added && index != NONE) {
            throw RecipeError(Format("'{0}' and '{1}' both have the index {2}", holder->second, name, index));
        }
    };
    for (const Region& region : _regions) {
        const RegionRecipe& recipe = *region.recipe;
        if (recipe.HasSite() && (recipe.index <= 0 || region.parent == NONE)) {
            throw RecipeError(Format("the region '{0}' has a cost, so it needs an index and a 'from'", recipe.name));
        }
        claim(recipe.HasSite() ? recipe.index : NONE, recipe.name);
        for (const PlacedElement& element : region.elements) claim(element.index, recipe.name + "/" + element.name);
    }
}

// Climbs from the region itself to the nearest one that has a cost, or gives NONE. It comes to an
// end because a parent always has a lower number than its child.
int Layout::RaisedBy(int region) const {
    while (region != NONE && !_regions[region].recipe->HasSite()) region = _regions[region].parent;
    return region;
}

float Layout::HeightAt(int cell) const {
    // Islets have no owner, so they too are given the level of the sea.
    if (_owners[cell] == NONE) return SEA_LEVEL;
    return _regions[_owners[cell]].recipe->height - (IsPool(cell) ? POOL_DEPTH : 0);
}

std::string Layout::TileName(int cell) const {
    const Region& region = _regions.at(_owners[cell]);
    // The cell must belong to a region. Numbers start at 1 beside the centre; an entrance named as
    // a site still uses up its number, so the count skips it.
    if (cell == region.entrance && region.recipe->HasSite()) return region.recipe->name + "_site";
    return Format("{0}_{1}", region.recipe->name, std::ranges::find(region.cells, cell) - region.cells.begin() + 1);
}

Pose Layout::PadPose(const Region& region) const {
    const Vector3 middle = _grid[region.padCell].center;
    const Vector3 up = _grid.UpAt(middle);
    // Flattened onto the ground's plane, so that the pad stays upright while it faces the
    // entrance. It takes its height from the parent's tile that it stands on. The first region has
    // no entrance and so no pad.
    const Pose facing{middle, Quat::LookRotation(ProjectOnPlane(_grid[region.entrance].center - middle, up), up)};
    const Pose pad{facing.position + facing.Forward() * PAD_OFFSET, facing.rotation};
    return pad.Lifted(HeightAt(region.padCell));
}

}  // namespace Planets
