#pragma once

#include "content_builder/planets/terrain.h"

namespace Planets {

/// Writes a home planet: every cell of the sphere is a tile that the player builds, with a surface for each height
/// stage, over a core of rock.
class HomeWriter {
public:
    explicit HomeWriter(const Layout& layout);

    /// The tiles and the core, and what the planet's node holds of them.
    DataNode PlanetNode() const;
    /// The models of all tiles at one stage, by the names that the tiles load them by.
    DataNode StageModels(int stage) const;
    /// The cells from the spawn outwards.
    const std::vector<int>& Cells() const { return _cells; }
    std::string TileName(int cell) const;

private:
    DataNode TileNode(int number) const;
    /// At the middle of the tile's bottom.
    Pose TilePose(int cell) const;
    std::string ModelName(int number, int stage) const;
    bool Starting(int number) const { return number < _home.starting; }
    int StartingStage() const;
    int StageOf(int number) const;

    const Layout& _layout;
    const HomeRecipe& _home;
    Terrain _terrain;
    std::vector<int> _cells;
    std::vector<int> _shapeIndex;  ///< By cell: its number among the cells of its shape.
};

}  // namespace Planets
