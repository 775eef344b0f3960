/*
 * Builds the node tree of one level's scene from a finished layout. `Write` names every tile,
 * gathers the nodes that stand on the planet and wraps them in the root and planet nodes. Without
 * a home recipe, each site becomes a single node directly under the planet, and whatever it raises
 * hangs below that node in its own space; regions that no site raises lie directly under the
 * planet. With a home recipe, `HomeWriter` supplies the planet node and only elements are added
 * here. Sites and elements share `AddUnlocks`, which links their completion to the sites that wait
 * for them.
 */
#include "content_builder/planets/scene_writer.h"

#include "content_builder/planets/home_writer.h"
#include "content_builder/planets/nodes.h"
#include "content_builder/planets/set_pieces.h"
#include "content_builder/planets/walking_graph.h"
#include "engine/assets/content.h"
#include "engine/core/text.h"

namespace Planets {
namespace {

// Turns the cost into a list of pairs in the map's order: wood 5 and stone 3 become `[[wood, 5],
// [stone, 3]]`.
DataNode CostList(const RegionRecipe& recipe) {
    DataNode cost = DataNode::List();
    for (const auto& [kind, amount] : recipe.cost) cost.Append(List({kind, amount}));
    return cost;
}

}  // namespace

// An index that the node already sets under `with` wins, and content that is not found or has no
// `index` parameter gets none.
bool TakesIndex(const DataNode& node) {
    const DataNode* used = Content::Find(node["use"].Text());
    return used && (*used)["params"].Has("index") && !node["with"].Has("index");
}

std::string RecordAddress(std::string_view kind, std::string_view levelId) {
    return Format("Levels/{0}{1}.asset", kind, levelId);
}

// Cells are gathered region by region, and this order matters: the first cell of the first region
// becomes the player's spawn tile, so at least one region with a cell is needed.
SceneWriter::SceneWriter(const Layout& layout) : _layout(layout), _terrain(layout) {
    for (const Region& region : layout.Regions()) std::ranges::copy(region.cells, std::back_inserter(_tiles));
}

DataNode SceneWriter::Write() const {
    const Recipe& recipe = _layout.GetRecipe();
    DataNode tileNames = DataNode::List();
    for (int cell : _tiles) tileNames.Append(_layout.TileName(cell));

    DataNode world = recipe.home ? HomeElementNodes() : RaisedNodes(NONE, {});
    if (!recipe.home) {
        for (int region = 0; region < _layout.Regions().size(); ++region) {
            if (_layout.Regions()[region].recipe->HasSite()) world.Append(SiteNode(region));
        }
        world.Append(_terrain.SeaNode());
        for (DataNode& node : _terrain.SceneryNodes()) world.Append(std::move(node));
    }

    DataNode scene =
        Map({{"address", "Levels/" + recipe.id},
             {"name", recipe.id},
             {recipe.levelClass, Map({{"levelPlanetData", RecordAddress("LevelPlanetData", recipe.id)},
                                      {"playerSpawnTile", _layout.TileName(_tiles.front())},
                                      {"playerSpawnPoints", SpawnPoints(_layout)},
                                      {"groundTiles", tileNames},
                                      {"preloadedLevelElements", "all"},
                                      {"pathfinding", Map({{"pathNodes", BakeWalkingGraph(_layout, _tiles)}})}})}});
    // Merged before the planet is appended, so children that the recipe brings stay and come ahead
    // of the planet.
    scene.Merge(recipe.scene);
    if (recipe.home) {
        // The home planet node arrives with keys and children of its own, so the elements are
        // appended to it rather than put in a new node.
        DataNode planet = HomeWriter(_layout).PlanetNode();
        for (DataNode& node : world.Items()) planet.At("children").Append(std::move(node));
        scene.At("children").Append(std::move(planet));
        return scene;
    }
    scene.At("children").Append(Map({{"name", "planet"}, {"children", std::move(world)}}));
    return scene;
}

DataNode SceneWriter::HomeElementNodes() const {
    DataNode nodes = DataNode::List();
    for (const Region& region : _layout.Regions()) {
        for (const PlacedElement& element : region.elements) nodes.Append(ElementNode(region, element, {}));
    }
    return nodes;
}

// `space` is the pose of the node that will hold the result; every tile and element is converted
// into it. A region may be raised by another region's site, so one call can gather several
// regions.
DataNode SceneWriter::RaisedNodes(int site, const Pose& space) const {
    DataNode nodes = DataNode::List();
    for (int number = 0; number < _layout.Regions().size(); ++number) {
        if (_layout.RaisedBy(number) != site) continue;
        const Region& region = _layout.Regions()[number];
        for (int cell : region.cells) {
            // A site's entrance is the site node itself and would otherwise appear twice. Other
            // regions raised by the same site keep their entrance here.
            if (number != site || cell != region.entrance) nodes.Append(TileNode(cell, space));
        }
        for (const PlacedElement& element : region.elements) nodes.Append(ElementNode(region, element, space));
    }
    return nodes;
}

DataNode SceneWriter::TileNode(int cell, const Pose& space) const {
    const TileShape& shape = _layout.GetGrid()[cell];
    const Ground& ground = _layout.Regions()[_layout.RegionAt(cell)].recipe->ground;
    DataNode neighbours = DataNode::List();
    // Cells outside all regions have no ground tile, so naming them would point at nothing.
    for (int other : shape.neighbours) {
        if (_layout.RegionAt(other) != NONE) neighbours.Append(_layout.TileName(other));
    }
    // The tile's origin is at the bottom of its slab, so the content is moved up by the thickness
    // to stand on top.
    DataNode overrides = Map({{"surface", Map({{"model", _terrain.Surface(cell)}})},
                              {"content", Map({{"position", List({0, Number(_terrain.Thickness(cell)), 0})}})}});
    // An inland tile without dressing has no trim parts and gets no empty node.
    if (DataNode trim = _terrain.Trim(cell); !trim.Items().empty()) {
        overrides.At("pivot")
            .At("children")
            .Append(
                Map({{"name", "trim"}, {"model", std::move(trim)}, {"MeshRenderer", Map({{"castShadows", false}})}}));
    }
    // A pool takes the water biome whatever its region's ground says.
    return Posed(Map({{"name", _layout.TileName(cell)},
                      {"use", "elements/level/tile"},
                      {"GroundTile", Map({{"type", shape.corners.size() == 6 ? "Hexagon" : "Pentagon"},
                                          {"biomeDataReference", Format("Biomes/BiomeData{0}.asset",
                                                                        _layout.IsPool(cell) ? "Water" : ground.biome)},
                                          {"neighbourGroundTiles", neighbours}})},
                      {"set", std::move(overrides)}}),
                 space.ToLocal(_terrain.TilePose(cell)));
}

// A site is open at once only if it names no `unlockedBy` and its parent region is there from the
// start. If the parent is raised by a site, this one begins locked and that site's node gets the
// listener that opens it.
bool SceneWriter::OpenFromTheStart(int region) const {
    const Region& own = _layout.Regions()[region];
    return own.recipe->unlockedBy.empty() && _layout.RaisedBy(own.parent) == NONE;
}

DataNode SceneWriter::SiteNode(int number) const {
    const Region& region = _layout.Regions()[number];
    const Pose pose = _terrain.TilePose(region.entrance);
    // Starts as an ordinary tile in planet space, so the site keeps the tile's name, which the
    // `.Unlock` actions rely on; the merge then swaps in the site's content.
    DataNode node = TileNode(region.entrance, {});
    node.Merge(Map({{"use", "elements/level/tile_site"},
                    {"with", Map({{"index", region.recipe->index},
                                  {"cost", CostList(*region.recipe)},
                                  {"unlocked", OpenFromTheStart(number)}})},
                    {"set", Map({{"marker", Map({{"model", _terrain.Marker(region)}})},
                                 {"pad", Posed(DataNode::Map(), pose.ToLocal(_layout.PadPose(region)))}})}}));
    // The recipe's own site keys come after the generated ones, so that they can override them.
    if (region.recipe->site.IsMap()) node.Merge(region.recipe->site);
    // An explicit `unlockedBy` replaces the default rule. By default a site waits for whichever
    // site raises its parent: if A raises C and D's parent is C, completing A opens D.
    AddUnlocks(node, [&](int other) {
        const Region& waiting = _layout.Regions()[other];
        if (!waiting.recipe->unlockedBy.empty()) return waiting.recipe->unlockedBy == region.recipe->name;
        return _layout.RaisedBy(waiting.parent) == number;
    });

    // Set last, so that the overrides before it cannot meet a node of the same name in what it brings.
    DataNode pivot = node.At("set").Take("pivot").value_or(DataNode::Map());
    // The pivot taken out may already hold the tile's trim, so the raised nodes are appended
    // beside it.
    pivot.At("children").Append(Map({{"name", region.recipe->name}, {"children", RaisedNodes(number, pose)}}));
    node.At("set").Set("pivot", std::move(pivot));
    return node;
}

DataNode SceneWriter::ElementNode(const Region& region, const PlacedElement& element, const Pose& space) const {
    // Works on a posed version of the recipe's node, then adds to it. The index check needs the
    // recipe's own `use` and `with` in place.
    DataNode node = Posed(element.recipe->node, space.ToLocal(element.pose));
    node.Set("name", element.name);
    if (TakesIndex(node)) node.At("with").Set("index", element.index);
    if (!element.route.empty()) WriteCrossing(element, node);
    if (!element.recipe->arena.empty()) WriteArena(_layout, element, node);
    // A site may wait for an element by its plain name or by `region/element`. The longer form
    // tells apart elements of the same name in different regions, since the plain one matches each
    // of them.
    AddUnlocks(node, [&](int other) {
        const std::string& key = _layout.Regions()[other].recipe->unlockedBy;
        return key == element.name || key == region.recipe->name + "/" + element.name;
    });
    return node;
}

// Adds one action for each waiting site, so completing one node can open several. Regions without
// a site are skipped because they have nothing to unlock.
void SceneWriter::AddUnlocks(DataNode& node, const std::function<bool(int region)>& waits) const {
    for (int number = 0; number < _layout.Regions().size(); ++number) {
        const Region& region = _layout.Regions()[number];
        if (!region.recipe->HasSite() || !waits(number)) continue;
        node.At("Construction").At("onComplete").At("action").Append(_layout.TileName(region.entrance) + ".Unlock");
    }
}

}  // namespace Planets
