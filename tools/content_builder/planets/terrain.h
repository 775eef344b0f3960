#pragma once

#include "content_builder/planets/layout.h"

namespace Planets {

/// The models of a layout's ground and sea. Those of a cell are in the space of its `TilePose`.
class Terrain {
public:
    explicit Terrain(const Layout& layout) : _layout(layout), _grid(layout.GetGrid()) {}

    /// At the middle of the bottom of the tile's walkable slab.
    Pose TilePose(int cell) const;
    /// From there to its top.
    float Thickness(int cell) const { return _layout.HeightAt(cell) - SEA_FLOOR; }

    DataNode Surface(int cell) const;
    /// What the tile wears without being walked on: foam and plants.
    DataNode Trim(int cell) const;
    /// The outlines of all the tiles that a region's site will raise, in the space of its entrance.
    DataNode Marker(const Region& region) const;

    DataNode SeaNode() const;
    /// The islets and the walls.
    std::vector<DataNode> SceneryNodes() const;

    /// The cell's corners at a height over the ground, clockwise, as x and z in a space.
    DataNode Outline(int cell, const Pose& space, float height, float scale) const;

private:
    bool OnCoast(int cell) const;
    DataNode Foam(int cell, const Pose& space, float scale) const;
    void AddDressing(int cell, DataNode& parts) const;
    DataNode Islet(int cell) const;
    DataNode Wall(int cell) const;
    bool BehindWall(int cell) const;

    const Layout& _layout;
    const Grid& _grid;
};

}  // namespace Planets
