/*
 * Turns a layout that covers the whole sphere into the data nodes of a home planet. The
 * constructor joins the regions' cells into one list, and a tile's number is its place there,
 * which decides its element index, whether it is a starting tile and which overrides it gets.
 * PlanetNode writes the tiles through TileNode, while StageModels writes their models for one
 * stage; both go by ModelName and TilePose, so that a tile finds its model and the model fits its
 * place. The layout is held by reference and must outlive the writer.
 */
#include "content_builder/planets/home_writer.h"

#include "content_builder/planets/nodes.h"
#include "engine/core/text.h"

namespace Planets {
namespace {

constexpr float BEVEL = 0.12f;
/// A little under the ground of the lowest stage, so that a hidden tile shows rock.
constexpr float CORE_DEPTH = 0.6f;

bool Hexagon(const TileShape& shape) {
    return shape.corners.size() == 6;
}

}  // namespace

HomeWriter::HomeWriter(const Layout& layout)
    : _layout(layout), _home(*layout.GetRecipe().home), _terrain(layout), _shapeIndex(layout.GetGrid().Count()) {
    for (const Region& region : layout.Regions()) std::ranges::copy(region.cells, std::back_inserter(_cells));
    // A cell has one owner at most, so equal counts mean that none is left out. TileNode relies on
    // this when it names all neighbours, as a cell's name comes from its region.
    if (_cells.size() != static_cast<std::size_t>(layout.GetGrid().Count()))
        throw RecipeError("a home planet's regions take every cell of the sphere");
    // Hexagons and pentagons are counted apart: a hexagon, a pentagon and a hexagon get 0, 0 and
    // 1. ModelName adds the shape, which keeps the names distinct.
    int hexagons = 0;
    int pentagons = 0;
    for (int cell = 0; cell < layout.GetGrid().Count(); ++cell)
        _shapeIndex[cell] = Hexagon(layout.GetGrid()[cell]) ? hexagons++ : pentagons++;
}

std::string HomeWriter::TileName(int cell) const {
    return _layout.TileName(cell);
}

Pose HomeWriter::TilePose(int cell) const {
    const Pose ground = _terrain.TilePose(cell);
    // The tile's top at its starting stage meets the region's ground.
    const float top = _layout.HeightAt(cell) - SEA_FLOOR;
    // The bottom is the same for all stages; only the height above it grows. With a top at 2, a
    // depth of 1 and one starting stage of 0.5, the lift is 0.5, and 0.5 + 1 + 0.5 reaches the top
    // again.
    return ground.Lifted(top - _home.depth - _home.stageHeight * static_cast<float>(StartingStage()));
}

int HomeWriter::StartingStage() const {
    // Read from the same node that TileNode merges into the starting tiles, so that poses and
    // models follow what the recipe says there.
    return _home.startingTile["HomeGroundTile"]["startingStage"].Int(1);
}

int HomeWriter::StageOf(int number) const {
    return Starting(number) ? StartingStage() : 0;
}

std::string HomeWriter::ModelName(int number, int stage) const {
    const int cell = _cells[number];
    return Format("Home{0}_{1}_{2}", Hexagon(_layout.GetGrid()[cell]) ? "Hexagon" : "Pentagon", stage,
                  _shapeIndex[cell]);
}

DataNode HomeWriter::StageModels(int stage) const {
    DataNode models = DataNode::Map();
    for (int number = 0; number < static_cast<int>(_cells.size()); ++number) {
        const int cell = _cells[number];
        const Pose pose = TilePose(cell);
        const float height = _home.depth + _home.stageHeight * static_cast<float>(stage);
        // Hashed from the cell alone, so that a tile keeps its shade through the stages. The greys
        // run from 228 to 255.
        const int shade = 255 - static_cast<int>(StableHash(Format("home:{0}", cell)) % 28);
        // The corners where the tile's top lies at this stage, so that neighbours at one height meet.
        const float top = _layout.HeightAt(cell) + _home.stageHeight * static_cast<float>(stage - StartingStage());
        models.Set(ModelName(number, stage), Map({{"prism", _terrain.Outline(cell, pose, top, 1.004f)},
                                                  {"height", Number(height)},
                                                  {"bevel", BEVEL},
                                                  {"on", List({0, 0, 0})},
                                                  {"color", "#000000"},
                                                  {"topColor", fmt::format("#{0:02x}{0:02x}{0:02x}", shade)}}));
    }
    return models;
}

DataNode HomeWriter::TileNode(int number) const {
    const int cell = _cells[number];
    const TileShape& shape = _layout.GetGrid()[cell];
    DataNode neighbours = DataNode::List();
    for (int other : shape.neighbours) neighbours.Append(TileName(other));
    const int stage = StageOf(number);
    DataNode tile = Map({{"type", Hexagon(shape) ? "Hexagon" : "Pentagon"},
                         {"index", _shapeIndex[cell]},
                         {"elementIndex", _home.firstElementIndex + number},
                         {"neighbourGroundTiles", neighbours}});
    // The content stands at the depth plus the stages' height, which is the height that
    // StageModels gives the prism, so it rests on the tile's top.
    DataNode node = Map(
        {{"name", TileName(cell)},
         {"use", "elements/home/tile"},
         {"HomeGroundTile", tile},
         {"set",
          Map({{"surface",
                Map({{"model", Map({{"use", Format("HomePlanet/Stage{0}/{1}", stage, ModelName(number, stage))}})}})},
               {"content",
                Map({{"position", List({0, Number(_home.depth + _home.stageHeight * float(stage)), 0})}})}})}});
    // Merged from the general to the particular: what all tiles share, then the starting tiles,
    // then the single tile. The last is looked up by its number in plain decimals, such as "7".
    if (_home.tile.IsMap()) node.Merge(_home.tile);
    if (Starting(number)) {
        node.At("HomeGroundTile").Set("startingTile", true);
        if (_home.startingTile.IsMap()) node.Merge(_home.startingTile);
    }
    if (const auto own = _home.tiles.find(std::to_string(number)); own != _home.tiles.end()) node.Merge(own->second);
    return Posed(std::move(node), TilePose(cell));
}

DataNode HomeWriter::PlanetNode() const {
    DataNode tiles = DataNode::List();
    DataNode names = DataNode::List();
    for (int number = 0; number < static_cast<int>(_cells.size()); ++number) {
        tiles.Append(TileNode(number));
        names.Append(TileName(_cells[number]));
    }
    const float radius = _layout.GetRecipe().radius;
    // The core is a child of the planet but not among the named tiles. Its size is a diameter: a
    // radius of 20 and a depth of 1.4 give 2 * (20 - 1.4 - 0.6) = 36.
    tiles.Append(Map({{"name", "core"},
                      {"model", Map({{"rock", 2 * (radius - _home.depth - CORE_DEPTH)},
                                     {"detail", 1},
                                     {"jitter", 0.3},
                                     {"color", _home.core.empty() ? "stone" : _home.core}})},
                      {"MeshRenderer", Map({{"castShadows", false}})}}));
    DataNode planet = Map({{"homeGroundTiles", names}});
    for (const auto& [field, number] : _home.namedTiles) {
        // The number comes from the recipe, so it is checked before it indexes the cells.
        if (number < 0 || number >= static_cast<int>(_cells.size()))
            throw RecipeError(Format("the home planet has no tile number {0} for {1}", number, field));
        planet.Set(field, TileName(_cells[number]));
    }
    if (_home.planet.IsMap()) planet.Merge(_home.planet);
    return Map({{"name", "planet"}, {"HomePlanet", planet}, {"children", tiles}});
}

}  // namespace Planets
