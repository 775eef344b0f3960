#pragma once

#include "content_builder/planets/terrain.h"

namespace Planets {

/// The two maps of a level, made from its layout: the flat simple map with a tile per area, and the level map, a
/// small copy of the globe with a map construction per site.
class MapWriter {
public:
    explicit MapWriter(const Layout& layout) : _layout(layout), _terrain(layout) {}

    DataNode SimpleMap() const;
    DataNode LevelMap() const;
    DataNode Legend() const;

private:
    /// Where a region's tile lies on the simple map, before fitting.
    Vector2 Projected(const Region& region) const;
    /// Where each region's tile lies on the simple map: on a honeycomb around the start, in the regions' order.
    std::vector<Vector2> SimpleMapPlaces() const;
    DataNode SimpleTile(int region, Vector2 place, float size) const;
    /// The element index and kind of a region's tile.
    std::pair<int, std::string> TileBinding(int region) const;
    std::string ResourceOf(const RegionRecipe& region) const;
    DataNode MapCell(int cell) const;
    /// A progress label on the level map for each planet progress of the recipe.
    DataNode PlanetTrackers() const;

    const Layout& _layout;
    Terrain _terrain;
};

/// The addresses of a level's maps.
std::string SimpleMapAddress(std::string_view levelId);
std::string LevelMapAddress(std::string_view levelId);

}  // namespace Planets
