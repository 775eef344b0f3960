#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

class LineRenderer;
class Tile;

/// Finds and shows paths over the tiles of a `Hexsphere`.
class NavigationManager : public Component {
public:
    using Path = std::vector<Ref<Tile>>;  ///< From the start to the end.

    void setWorldTiles(std::vector<Ref<Tile>> tiles) { worldTiles = std::move(tiles); }
    /// Stops at the first contact with the end, so with mixed costs the path may not be the cheapest.
    std::optional<Path> findPath(Ref<Tile> start, Ref<Tile> end) const;
    /// The start and the navigable tiles that can be reached from it.
    static std::vector<Ref<Tile>> DFS(Ref<Tile> start);
    void drawPath(const Path& path);

    void Describe(Fields& fields) override;

private:
    std::vector<Ref<Tile>> worldTiles;
    Ref<LineRenderer> pathRenderer;
};
