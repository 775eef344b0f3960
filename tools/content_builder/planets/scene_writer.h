#pragma once

#include "content_builder/planets/terrain.h"

namespace Planets {

/// Writes the scene of a layout. All that a site raises hangs under the pivot of the site's tile, and so grows with it.
class SceneWriter {
public:
    explicit SceneWriter(const Layout& layout);

    DataNode Write() const;

private:
    DataNode TileNode(int cell, const Pose& space) const;
    DataNode SiteNode(int region) const;
    DataNode ElementNode(const Region& region, const PlacedElement& element, const Pose& space) const;
    /// The tiles and elements that come with a region's site, or for `NONE` those that are there from the start.
    DataNode RaisedNodes(int site, const Pose& space) const;
    /// On a home planet the tiles are the player's, and only the elements stand on them from the start.
    DataNode HomeElementNodes() const;
    /// The listeners that open the sites which wait for a region or an element.
    void AddUnlocks(DataNode& node, const std::function<bool(int region)>& waits) const;
    bool OpenFromTheStart(int region) const;

    const Layout& _layout;
    Terrain _terrain;
    std::vector<int> _tiles;
};

/// Whether an element's node is given the element's index, the key of what a save keeps of it.
bool TakesIndex(const DataNode& node);

/// The address of a generated record of a level: `RecordAddress("LevelRecord", "Level1")`.
std::string RecordAddress(std::string_view kind, std::string_view levelId);

}  // namespace Planets
