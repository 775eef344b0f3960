#pragma once

#include "content_builder/planets/layout.h"

/// What the scene needs for the elements that reach beyond their own tile.
namespace Planets {

/// The level's `playerSpawnPoints`. Throws `RecipeError` for a number that is repeated or left out.
DataNode SpawnPoints(const Layout& layout);
/// Places the element's node `farEnd`, and fills `route` and `routeBack` with waypoints.
void WriteCrossing(const PlacedElement& element, DataNode& node);
/// Gives a kraken its pool and the tiles around it, each with a warning.
void WriteArena(const Layout& layout, const PlacedElement& element, DataNode& node);

}  // namespace Planets
