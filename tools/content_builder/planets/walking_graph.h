#pragma once

#include "content_builder/planets/terrain.h"

namespace Planets {

/// The walking graph in the form that `Pathfinding` stores. `tiles` are the cells in the order of the level's
/// `groundTiles`.
std::string BakeWalkingGraph(const Layout& layout, const std::vector<int>& tiles);

}  // namespace Planets
