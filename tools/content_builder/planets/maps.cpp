#include "content_builder/planets/maps.h"

#include <cmath>

#include "content_builder/planets/nodes.h"
#include "content_builder/planets/scene_writer.h"
#include "engine/assets/content.h"
#include "engine/core/text.h"

namespace Planets {
namespace {

/// The simple map's camera pans over about ±15 by ±7. The tiles keep within a narrow part of that, which an upright
/// phone sees whole.
constexpr Vector2 MAP_EXTENT{3.4f, 6.5f};
constexpr float LARGEST_TILE = 2.8f;
constexpr float TILE_GAP = 0.92f;
/// The level map's globe, far above the planet.
constexpr float GLOBE_HEIGHT = 5000;
/// A planet's progress in the world, whose tracker the level map labels at the same place.
constexpr std::string_view PLANET_PROGRESS = "elements/travel/planet_progress";

/// A field of the expanded document at an address, or null.
DataNode Looked(const std::string& address, std::initializer_list<std::string_view> path) {
    const DataNode* document = Content::Find(address);
    if (!document) return {};
    DataNode node = Content::Expand(*document);
    for (std::string_view key : path) {
        if (!node.IsMap()) return {};
        node = DataNode(node[key]);
    }
    return node;
}

std::string BiomeColour(const std::string& biome) {
    const DataNode colour =
        Looked(Format("Biomes/BiomeData{0}.asset", biome), {"surfacePrimaryMaterial", "values", "_Color"});
    return colour.IsScalar() ? colour.Text() : "grass";
}

DataNode ResourceIcon(const std::string& kind) {
    const DataNode icon = Looked(Format("LevelResources/ResourceData{0}.asset", kind), {"spriteReference"});
    return icon.IsScalar() ? DataNode(icon.Text()) : DataNode();
}

}  // namespace

std::string SimpleMapAddress(std::string_view levelId) {
    return Format("Levels/SimpleMap{0}", levelId);
}

std::string LevelMapAddress(std::string_view levelId) {
    return Format("Levels/LevelMap{0}", levelId);
}

std::string MapWriter::ResourceOf(const RegionRecipe& region) const {
    if (!region.resource.empty()) return region.resource;
    for (const ElementRecipe& element : region.elements) {
        if (!element.gives.empty()) return element.gives.front();
    }
    return "None";
}

std::pair<int, std::string> MapWriter::TileBinding(int number) const {
    const Region& region = _layout.Regions()[number];
    if (region.recipe->HasSite()) return {region.recipe->index, "Default"};
    const int site = _layout.RaisedBy(number);
    if (site == NONE) return {-1, "AlwaysUnlocked"};
    // An area that comes with another's site opens with it, and is never the one to pay for.
    return {_layout.Regions()[site].recipe->index, "Additional"};
}

Vector2 MapWriter::Projected(const Region& region) const {
    const Vector3 point = region.centre.position;
    if (!_layout.GetGrid().Round()) return {point.x, point.z};
    // The view from above the spawn, with distances over the ground kept.
    const Vector3 direction = Normalized(point);
    const float polar = std::acos(std::clamp(direction.y, -1.0f, 1.0f));
    const float around = std::atan2(direction.x, direction.z);
    return Vector2(std::sin(around), std::cos(around)) * polar;
}

DataNode MapWriter::SimpleTile(int number, Vector2 place, float size) const {
    const Region& region = _layout.Regions()[number];
    const auto [index, kind] = TileBinding(number);
    const std::string resource = ResourceOf(*region.recipe);
    return Map({{"name", "tile_" + region.recipe->name},
                {"use", "maps/simple_map_tile"},
                {"position", List({Number(place.x), Number(place.y), 0})},
                {"with", Map({{"index", index},
                              {"type", kind},
                              {"resource", resource},
                              {"color", BiomeColour(region.recipe->ground.biome)},
                              {"size", Number(size)},
                              {"icon", resource == "None" ? DataNode() : ResourceIcon(resource)}})}});
}

DataNode MapWriter::SimpleMap() const {
    const auto& regions = _layout.Regions();
    std::vector<Vector2> places;
    for (const Region& region : regions) places.push_back(Projected(region));
    const Vector2 start = places.front();
    Vector2 reach{0.001f, 0.001f};
    float closest = Math::INFINITE;
    for (std::size_t i = 0; i < places.size(); ++i) {
        places[i] -= start;
        reach = {std::max(reach.x, std::abs(places[i].x)), std::max(reach.y, std::abs(places[i].y))};
        for (std::size_t j = 0; j < i; ++j) closest = std::min(closest, Distance(places[i], places[j]));
    }
    // The planet's spread is fitted to the map, the spawn area in the middle.
    const float scale = std::min(MAP_EXTENT.x / reach.x, MAP_EXTENT.y / reach.y);
    const float size = std::isfinite(closest) ? std::min(LARGEST_TILE, closest * scale * TILE_GAP) : LARGEST_TILE;

    DataNode tiles = DataNode::List();
    for (int number = 0; number < static_cast<int>(regions.size()); ++number) {
        tiles.Append(SimpleTile(number, places[number] * scale, size));
    }
    const std::string& id = _layout.GetRecipe().id;
    return Map({{"address", SimpleMapAddress(id)},
                {"use", "maps/simple_map"},
                {"with", Map({{"legend", RecordAddress("MapLegendData", id)}})},
                {"set", Map({{"tiles", Map({{"children", std::move(tiles)}})}})}});
}

DataNode MapWriter::MapCell(int cell) const {
    const Ground& ground = _layout.Regions()[_layout.RegionAt(cell)].recipe->ground;
    return Posed(
        Map({{"name", _layout.TileName(cell)},
             {"model", _terrain.Surface(cell)},
             {"MeshRenderer",
              Map({{"material", Looked(Format("Biomes/BiomeData{0}.asset", ground.biome), {"surfacePrimaryMaterial"})},
                   {"castShadows", false}})}}),
        _terrain.TilePose(cell));
}

DataNode MapWriter::LevelMap() const {
    const std::string& id = _layout.GetRecipe().id;
    DataNode ground = DataNode::List();
    DataNode constructions = DataNode::List();
    for (int number = 0; number < static_cast<int>(_layout.Regions().size()); ++number) {
        const Region& region = _layout.Regions()[number];
        const int site = _layout.RaisedBy(number);
        DataNode cells = DataNode::List();
        for (int cell : region.cells) cells.Append(MapCell(cell));
        if (site == NONE) {
            for (DataNode& cell : cells.Items()) ground.Append(std::move(cell));
            continue;
        }
        const Region& raising = _layout.Regions()[site];
        const Pose entrance = _terrain.TilePose(raising.entrance);
        constructions.Append(
            Map({{"name", "site_" + region.recipe->name},
                 {"use", "maps/map_construction"},
                 {"with", Map({{"index", raising.recipe->index}})},
                 {"set", Map({{"content", Map({{"children", std::move(cells)}})},
                              {"billboard", Posed(DataNode::Map(), entrance.Lifted(2))},
                              {"outline", Posed(Map({{"model", _terrain.Marker(raising)}}), entrance)}})}}));
    }
    return Map({{"address", LevelMapAddress(id)},
                {"use", "maps/level_map"},
                {"with", Map({{"legend", RecordAddress("MapLegendData", id)}})},
                {"LevelMap", Map({{"spawnPosition", List({0, Number(GLOBE_HEIGHT), 0})}})},
                {"set", Map({{"ground", Map({{"children", std::move(ground)}})},
                             {"constructions", Map({{"children", std::move(constructions)}})},
                             {"trackers", Map({{"children", PlanetTrackers()}})}})}});
}

DataNode MapWriter::PlanetTrackers() const {
    DataNode trackers = DataNode::List();
    for (const Region& region : _layout.Regions()) {
        for (const PlacedElement& element : region.elements) {
            const DataNode& node = element.recipe->node;
            if (!node.IsMap() || node["use"].Text() != PLANET_PROGRESS) continue;
            const DataNode& tracker = node["with"]["tracker"];
            if (!tracker.IsScalar()) continue;
            trackers.Append(Posed(Map({{"name", "tracker_" + element.name},
                                       {"use", "maps/map_planet_tracker"},
                                       {"with", Map({{"tracker", tracker.Text()}})}}),
                                  element.pose.Lifted(3)));
        }
    }
    return trackers;
}

DataNode MapWriter::Legend() const {
    return Map({{"address", RecordAddress("MapLegendData", _layout.GetRecipe().id)},
                {"use", "maps/legend/MapLegendDataDefault.asset"}});
}

}  // namespace Planets
