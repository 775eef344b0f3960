#include "content_builder/planets/maps.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "content_builder/planets/nodes.h"
#include "content_builder/planets/scene_writer.h"
#include "engine/assets/content.h"
#include "engine/core/text.h"

namespace Planets {
namespace {

/// The simple map lays its areas out as a honeycomb of equal tiles, each as near as it can be to where its area lies
/// seen from above the spawn. `TILE_SIZE` is the tile sprite's side; its hexagon stands on a point, with a thin line
/// of sea between neighbours.
constexpr float TILE_SIZE = 2.5f;
constexpr Vector2 TILE_PITCH{TILE_SIZE * 0.78125f * 1.05f, TILE_SIZE * 0.68f * 1.05f};
/// The part of the camera's pan that the areas keep within, so that every tile can be brought to the middle.
constexpr Vector2 MAP_EXTENT{7, 9};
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

/// The symbols that the map legend explains, for the elements of an area that show them, at most two, first found
/// first; drawn on the tile once the area is open.
std::vector<std::string> LegendSymbols(const Region& region) {
    static const std::pair<std::string_view, std::string_view> SYMBOLS[] = {
        {"elements/travel/dungeon_entrance", "glyphs/skull"},
        {"elements/travel/challenge_portal", "glyphs/trophy"},
        {"elements/travel/portal_site", "glyphs/portal"},
        {"elements/travel/rocket", "glyphs/portal"},
        {"elements/trading/stall", "glyphs/trade"},
        {"elements/refineries/axe_forge", "glyphs/axe"},
        {"elements/refineries/pickaxe_forge", "glyphs/pickaxe"},
        {"elements/refineries/sword_forge", "glyphs/sword"},
        {"elements/refineries/", "glyphs/factory"},
        {"elements/limited/", "glyphs/factory"},
    };
    constexpr std::size_t MOST = 2;
    std::vector<std::string> found;
    for (const PlacedElement& element : region.elements) {
        const DataNode& node = element.recipe->node;
        if (!node.IsMap() || !node["use"].IsScalar()) continue;
        const std::string use = node["use"].Text();
        for (const auto& [prefix, glyph] : SYMBOLS) {
            if (!use.starts_with(prefix)) continue;
            if (std::find(found.begin(), found.end(), glyph) == found.end()) found.emplace_back(glyph);
            break;
        }
        if (found.size() == MOST) break;
    }
    return found;
}

DataNode LegendBadges(const std::vector<std::string>& symbols) {
    constexpr float BADGE_SIZE = 0.8f;
    constexpr float BADGE_SPACING = 0.84f;
    constexpr float BADGE_HEIGHT = -0.62f;
    DataNode badges = DataNode::List();
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        const float x = (static_cast<float>(i) - (symbols.size() - 1) * 0.5f) * BADGE_SPACING;
        badges.Append(Map(
            {{"name", Format("symbol{0}", i + 1)},
             {"position", List({Number(x), Number(BADGE_HEIGHT), 0})},
             {"SpriteRenderer", Map({{"sprite", symbols[i]}, {"size", Number(BADGE_SIZE)}, {"sortingOrder", 3}})}}));
    }
    return badges;
}

DataNode ResourceIcon(const std::string& kind) {
    const DataNode icon = Looked(Format("LevelResources/ResourceData{0}.asset", kind), {"spriteReference"});
    return icon.IsScalar() ? DataNode(icon.Text()) : DataNode();
}

/// The kind that the first pile of an element holds, the piles that it puts under its own parts included, as a cage
/// puts a hoard under its latch.
std::optional<std::string> PileKind(const DataNode& node) {
    if (node.IsList()) {
        for (const DataNode& item : node.Items()) {
            if (auto kind = PileKind(item)) return kind;
        }
        return std::nullopt;
    }
    if (!node.IsMap()) return std::nullopt;
    if (node["use"].IsScalar() && node["use"].Text().starts_with("elements/piles/") && node["with"].IsMap() &&
        node["with"]["kind"].IsScalar())
        return node["with"]["kind"].Text();
    for (const DataNode::Entry& entry : node.Entries()) {
        if (auto kind = PileKind(entry.value)) return kind;
    }
    return std::nullopt;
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
    // An area that yields nothing is known by the first of its symbols, which it shows even before it is open...
    std::vector<std::string> symbols = LegendSymbols(region);
    DataNode icon = resource == "None" ? DataNode() : ResourceIcon(resource);
    if (icon.IsNull() && !symbols.empty()) {
        icon = DataNode(symbols.front());
        symbols.erase(symbols.begin());
    }
    // Or else by what its piles hold.
    for (const PlacedElement& element : region.elements) {
        if (!icon.IsNull()) break;
        if (const std::optional<std::string> kind = PileKind(element.recipe->node)) icon = ResourceIcon(*kind);
    }
    return Map({{"name", "tile_" + region.recipe->name},
                {"use", "maps/simple_map_tile"},
                {"position", List({Number(place.x), Number(place.y), 0})},
                {"with", Map({{"index", index},
                              {"type", kind},
                              {"resource", resource},
                              {"color", BiomeColour(region.recipe->ground.biome)},
                              {"size", Number(size)},
                              {"icon", std::move(icon)}})},
                {"set", Map({{"open", Map({{"children", LegendBadges(symbols)}})}})}});
}

namespace {

/// The honeycomb cell nearest to a point, in axial coordinates (column, row), and back.
Vector2 HoneycombPlace(int column, int row) {
    return {TILE_PITCH.x * (column + row * 0.5f), TILE_PITCH.y * row};
}

std::pair<int, int> NearestHoneycombCell(Vector2 point) {
    const int row = static_cast<int>(std::round(point.y / TILE_PITCH.y));
    const int column = static_cast<int>(std::round(point.x / TILE_PITCH.x - row * 0.5f));
    return {column, row};
}

bool Neighbours(std::pair<int, int> a, std::pair<int, int> b) {
    const int dc = b.first - a.first;
    const int dr = b.second - a.second;
    return std::abs(dc) + std::abs(dr) + std::abs(dc + dr) == 2;
}

}  // namespace

std::vector<Vector2> MapWriter::SimpleMapPlaces() const {
    const auto& regions = _layout.Regions();
    std::vector<Vector2> wanted;
    for (const Region& region : regions) wanted.push_back(Projected(region));
    const Vector2 start = wanted.front();
    Vector2 reach{0.001f, 0.001f};
    for (Vector2& place : wanted) {
        place -= start;
        reach = {std::max(reach.x, std::abs(place.x)), std::max(reach.y, std::abs(place.y))};
    }
    // Spread so that the nearest areas lie about a tile apart, but no further than the map holds.
    std::vector<float> nearest;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        float closest = Math::INFINITE;
        for (std::size_t j = 0; j < wanted.size(); ++j) {
            if (i != j) closest = std::min(closest, Distance(wanted[i], wanted[j]));
        }
        if (std::isfinite(closest) && closest > 0) nearest.push_back(closest);
    }
    float scale = std::min(MAP_EXTENT.x / reach.x, MAP_EXTENT.y / reach.y);
    if (!nearest.empty()) {
        std::nth_element(nearest.begin(), nearest.begin() + nearest.size() / 2, nearest.end());
        scale = std::min(scale, TILE_PITCH.x / nearest[nearest.size() / 2]);
    }

    // Nearest the middle first, each area takes the free cell closest to where it lies, next to the area that it opens
    // from where such a cell is about as close, or apart from the land where the area lies across the water.
    std::vector<int> order(regions.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return Magnitude(wanted[a]) < Magnitude(wanted[b]); });
    std::vector<std::pair<int, int>> cells(regions.size());
    std::set<std::pair<int, int>> taken;
    std::vector<bool> placed(regions.size(), false);
    for (int number : order) {
        const Vector2 target = wanted[number] * scale;
        const auto [column, row] = NearestHoneycombCell(target);
        const int parent = regions[number].parent;
        std::pair<int, int> best{column, row};
        float bestCost = Math::INFINITE;
        constexpr int SEARCH = 4;
        for (int dr = -SEARCH; dr <= SEARCH; ++dr) {
            for (int dc = -SEARCH; dc <= SEARCH; ++dc) {
                const std::pair<int, int> cell{column + dc, row + dr};
                if (taken.contains(cell)) continue;
                float cost = Distance(HoneycombPlace(cell.first, cell.second), target);
                if (regions[number].recipe->gap > 0) {
                    // An area across the water keeps a line of sea between it and the land.
                    for (const auto& other : taken) {
                        if (Neighbours(cell, other)) cost += TILE_PITCH.x;
                    }
                } else if (parent != NONE && placed[parent] && !Neighbours(cell, cells[parent])) {
                    cost += TILE_PITCH.x * 0.75f;
                }
                if (cost < bestCost) bestCost = cost, best = cell;
            }
        }
        cells[number] = best;
        taken.insert(best);
        placed[number] = true;
    }
    std::vector<Vector2> places;
    for (const auto& [column, row] : cells) places.push_back(HoneycombPlace(column, row));
    return places;
}

DataNode MapWriter::SimpleMap() const {
    const std::vector<Vector2> places = SimpleMapPlaces();
    DataNode tiles = DataNode::List();
    for (int number = 0; number < static_cast<int>(places.size()); ++number) {
        tiles.Append(SimpleTile(number, places[number], TILE_SIZE));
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
