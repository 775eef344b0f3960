#pragma once

#include <set>
#include <string>
#include <vector>

#include "content_builder/planets/grid.h"
#include "content_builder/planets/recipe.h"

namespace Planets {

inline constexpr int NONE = -1;
/// Heights over the usual ground: of the sea as it is drawn, and as it is swum on.
inline constexpr float SEA_LEVEL = -0.5f;
inline constexpr float SEA_FLOOR = -0.6f;
/// Below its region's ground; a character can still climb out.
inline constexpr float POOL_DEPTH = 0.25f;

struct PlacedElement {
    const ElementRecipe* recipe;
    std::string name;
    int index;
    Pose pose;
    std::vector<Pose> route;  ///< Of a crossing: from its pose to its far end, facing along the way.
};

struct Region {
    const RegionRecipe* recipe = nullptr;
    int parent = NONE;
    Pose centre;             ///< Facing as the spawn does.
    std::vector<int> cells;  ///< From the centre out.
    int entrance = NONE;     ///< The cell that adjoins the parent; it carries the site.
    int padCell = NONE;      ///< The parent's cell from which the site is paid.
    std::vector<PlacedElement> elements;
};

/// Where the regions and elements of a recipe lie. The recipe must outlive it.
class Layout {
public:
    /// Throws `RecipeError`.
    explicit Layout(const Recipe& recipe);

    const Recipe& GetRecipe() const { return _recipe; }
    const Grid& GetGrid() const { return _grid; }
    const std::vector<Region>& Regions() const { return _regions; }
    const std::vector<int>& Islets() const { return _islets; }

    /// The region that a cell belongs to, or `NONE` for the sea.
    int RegionAt(int cell) const { return _owners[cell]; }
    /// The nearest region with a site from this one back to the start, or `NONE`: it raises this one too.
    int RaisedBy(int region) const;
    float HeightAt(int cell) const;
    std::string TileName(int cell) const;
    /// On the ground, facing the site.
    Pose PadPose(const Region& region) const;
    bool Occupied(int cell) const { return _occupied.contains(cell); }
    /// Whether the cell is the water in the middle of an arena.
    bool IsPool(int cell) const { return _pools.contains(cell); }

private:
    void AddRegion(const RegionRecipe& recipe);
    void FindEntrance(Region& region, const Pose& course);
    void Grow(Region& region, int first, Vector3 focus);
    int FreeRoom(int cell, int wanted) const;
    int SeaNeighbours(int cell) const;
    void PlaceElements(Region& region);
    void PlaceCopies(Region& region, const ElementRecipe& element);
    void PlaceCrossing(Region& region, const ElementRecipe& element);
    std::vector<Pose> LayRoute(int from, int to, float arc);
    void PlaceArena(Region& region, const ElementRecipe& element);
    int IndexOf(const ElementRecipe& element, std::uint32_t hash, int copy) const;
    std::vector<int> FreeCells(const Region& region, Placing place) const;
    int TakeCell(const Region& region, const ElementRecipe& element);
    void ScatterIslets();
    void CheckUniqueness() const;
    float Chance(int cell) const;

    const Recipe& _recipe;
    Grid _grid;
    std::vector<Region> _regions;
    std::vector<int> _owners;
    std::set<int> _occupied;
    std::set<int> _pools;
    std::vector<int> _islets;
};

/// A number that depends on the text alone, on every machine.
std::uint32_t StableHash(std::string_view text);

}  // namespace Planets
