/*
 * Makes the models of tiles, foam, plants, site markers, sea, islets and walls from a layout that
 * it only reads. `TilePose` gives each cell its space, and `Outline` puts the cell's corners into
 * such a space for the prisms and the foam to build on. Variation comes from a generator seeded by
 * the recipe's seed and the cell, so the same layout gives the same models and one cell's draws
 * never shift another's.
 */
#include "content_builder/planets/terrain.h"

#include <algorithm>

#include "content_builder/planets/nodes.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

namespace Planets {
namespace {

constexpr float BEVEL = 0.12f;
// Foam reaches 17% further out than the tile's outline, so that a rim shows around it.
constexpr float FOAM_SCALE = 1.17f;
/// Clear of the waves.
constexpr float FOAM_LEVEL = SEA_LEVEL + 0.09f;
constexpr float MARKER_LEVEL = SEA_LEVEL + 0.14f;
constexpr float FLAT_SEA_SIZE = 260;

// Each call starts the cell's sequence anew, so `Surface` and `AddDressing` do not depend on which
// runs first. Adding a draw inside one of them changes the later draws there.
RandomGenerator RandomOf(const Layout& layout, int cell) {
    return RandomGenerator(StableHash(Format("{0}:{1}", layout.GetRecipe().seed, cell)));
}

// The list must not be empty; callers check this first.
const std::string& AnyOf(const std::vector<std::string>& names, RandomGenerator& random) {
    return names[random.Next(static_cast<int>(names.size()))];
}

DataNode Scattered(const std::string& model, Vector3 position, RandomGenerator& random) {
    return Map({{"use", model},
                {"at", Numbers(position)},
                {"rotate", List({0, random.Next(360), 0})},
                {"scale", Number(random.Range(0.8f, 1.15f))}});
}

}  // namespace

// The region's centre pose is tilted by the turn that takes its up direction to the cell's. Tiles
// of a region thus share a facing while each stands upright on its own spot. Cells outside all
// regions take the grid's origin instead.
Pose Terrain::TilePose(int cell) const {
    const Vector3 middle = _grid.AtHeight(_grid[cell].Mean(), SEA_FLOOR);
    const Vector3 up = _grid.UpAt(middle);
    const int region = _layout.RegionAt(cell);
    const Pose facing = region == NONE ? _grid.Origin() : _layout.Regions()[region].centre;
    return {middle, Quat::FromToRotation(facing.Up(), up) * facing.rotation};
}

DataNode Terrain::Outline(int cell, const Pose& space, float height, float scale) const {
    std::vector<Vector3> corners;
    // Corners are set to the height before the conversion, and their local y is dropped
    // afterwards. The scale therefore shrinks or widens the outline around the origin of `space`.
    for (const Vector3& corner : _grid[cell].corners) corners.push_back(space.ToLocal(_grid.AtHeight(corner, height)));
    std::ranges::sort(corners, ClockwiseComparer{});
    DataNode outline = DataNode::List();
    for (const Vector3& corner : corners) outline.Append(Numbers(Vector2(corner.x, corner.z) * scale));
    return outline;
}

DataNode Terrain::Surface(int cell) const {
    // The biome's material turns black into its side colour and white into its top colour; the shade tells neighbours
    // apart.
    const int shade = 255 - RandomOf(_layout, cell).Next(28);
    // The outline is a trace wider than the cell, so neighbouring tiles overlap slightly instead
    // of showing a gap.
    return Map({{"prism", Outline(cell, TilePose(cell), _layout.HeightAt(cell), 1.004f)},
                {"height", Number(Thickness(cell))},
                {"bevel", BEVEL},
                {"on", List({0, 0, 0})},
                {"color", "#000000"},
                {"topColor", fmt::format("#{0:02x}{0:02x}{0:02x}", shade)}});
}

/// Any edge of a region is a coast at some time.
bool Terrain::OnCoast(int cell) const {
    // Cells outside all regions count as one group, so for such a cell this tells whether it
    // borders a region.
    const auto outside = [&](int other) { return _layout.RegionAt(other) != _layout.RegionAt(cell); };
    return std::ranges::any_of(_grid[cell].neighbours, outside);
}

DataNode Terrain::Trim(int cell) const {
    DataNode parts = DataNode::List();
    if (OnCoast(cell)) parts.Append(Foam(cell, TilePose(cell), FOAM_SCALE));
    AddDressing(cell, parts);
    return parts;
}

// One polygon through the widened outline, whose corners are numbered in the order that `Outline`
// sorted them.
DataNode Terrain::Foam(int cell, const Pose& space, float scale) const {
    DataNode points = DataNode::List();
    DataNode face = DataNode::List();
    const DataNode outline = Outline(cell, space, FOAM_LEVEL, scale);
    for (const DataNode& corner : outline.Items()) {
        // The outline is flat, so each corner goes back to planet space and is set to the foam's
        // height again; on a sphere the widened corners would otherwise float too high. The extra
        // 0.05 there counters the flat face lying lower at its middle than at its corners.
        const Vector3 flat = space.position + space.rotation * Vector3(corner[0].Float(), 0, corner[1].Float());
        face.Append(static_cast<int>(points.Items().size()));
        points.Append(Numbers(space.ToLocal(_grid.AtHeight(flat, FOAM_LEVEL + (_grid.Round() ? 0.05f : 0)))));
    }
    return Map({{"points", points}, {"faces", List({face})}, {"color", _layout.GetRecipe().sea.foam}, {"glow", 0.5}});
}

void Terrain::AddDressing(int cell, DataNode& parts) const {
    // The cell must belong to a region, since its index is used unchecked.
    const Ground& ground = _layout.Regions()[_layout.RegionAt(cell)].recipe->ground;
    if (ground.dressing.empty() || _layout.IsPool(cell)) return;
    RandomGenerator random = RandomOf(_layout, cell);
    const bool occupied = _layout.Occupied(cell);
    // Whole division: three plants per tile leave one on an occupied tile.
    const int count = occupied ? ground.dressingPerTile / 2 : ground.dressingPerTile;
    const float start = random.Range(0.0f, 360.0f);
    for (int i = 0; i < count; ++i) {
        // Plants are spread evenly around the tile and then shifted by up to 35 degrees. With
        // three, the steps are 120 degrees and two neighbours stay at least 50 apart.
        const Quaternion around = Quat::Euler(0, start + 360.0f * i / count + random.Range(-35.0f, 35.0f), 0);
        // On an occupied tile the plants keep to the rim, between 1.6 and 1.7 from the middle, to
        // leave room for what stands there.
        const float distance = random.Range(occupied ? 1.6f : 0.5f, 1.7f);
        parts.Append(Scattered(AnyOf(ground.dressing, random), around * Vector3(0, Thickness(cell), distance), random));
    }
}

DataNode Terrain::Marker(const Region& region) const {
    const Pose space = TilePose(region.entrance);
    DataNode parts = DataNode::List();
    for (int cell : region.cells) {
        // Each outline is made in its own tile's space and then placed and turned into the
        // entrance's, because on a sphere the tiles tilt against each other. Tile poses lie at
        // `SEA_FLOOR`, so the lift takes the marker to `MARKER_LEVEL`.
        const Pose own = TilePose(cell);
        const Pose local = space.ToLocal(own.Lifted(MARKER_LEVEL - SEA_FLOOR));
        parts.Append(Map({{"prism", Outline(cell, own, MARKER_LEVEL, 0.9f)},
                          {"height", cell == region.entrance ? 0.3 : 0.04},
                          {"on", Numbers(local.position)},
                          {"rotate", Numbers(Quat::EulerAngles(local.rotation))}}));
    }
    return parts;
}

DataNode Terrain::SeaNode() const {
    const Recipe& recipe = _layout.GetRecipe();
    DataNode sea = Map({{"name", "sea"},
                        {"layer", recipe.sea.layer},
                        {"MeshRenderer", Map({{"material", recipe.sea.material}, {"castShadows", false}})}});
    if (_grid.Round()) {
        const float diameter = 2 * (recipe.radius + SEA_LEVEL);
        sea.Set("model", Map({{"rock", diameter}, {"detail", 3}, {"jitter", 0}, {"smooth", true}}));
        // The collider ends at `SEA_FLOOR`, where the tiles have their bottoms, and not at the
        // drawn surface.
        sea.Set("SphereCollider", Map({{"radius", recipe.radius + SEA_FLOOR}}));
        return sea;
    }
    // In pieces, since light and fog are worked out at the corners.
    constexpr int PIECES = 26;
    // 260 over 26 pieces makes squares of 10, laid out from -130 to 130.
    constexpr float PIECE = FLAT_SEA_SIZE / PIECES;
    constexpr float START = -FLAT_SEA_SIZE / 2;
    const DataNode square =
        Map({{"points", List({List({0, 0, 0}), List({0, 0, PIECE}), List({PIECE, 0, PIECE}), List({PIECE, 0, 0})})},
             {"faces", List({List({0, 1, 2, 3})})},
             {"repeat", PIECES},
             {"step", List({PIECE, 0, 0})}});
    // The square repeats along x into a row and the row along z, which gives 26 by 26 squares.
    sea.Set("model", Map({{"parts", List({square})},
                          {"at", List({START, SEA_LEVEL, START})},
                          {"repeat", PIECES},
                          {"step", List({0, 0, PIECE})}}));
    // The box is 2 high and centred 1 below `SEA_FLOOR`, so its top lies exactly there, as with
    // the sphere.
    sea.Set("BoxCollider",
            Map({{"size", List({FLAT_SEA_SIZE, 2, FLAT_SEA_SIZE})}, {"center", List({0, SEA_FLOOR - 1, 0})}}));
    return sea;
}

DataNode Terrain::Islet(int cell) const {
    const Recipe& recipe = _layout.GetRecipe();
    RandomGenerator random = RandomOf(_layout, cell);
    const Pose pose = TilePose(cell);
    const float scale = random.Range(0.6f, 0.9f);
    const float height = random.Range(0.7f, 1.3f);
    // The foam keeps the same margin at any islet size: a scale of 0.6 gets foam at 0.77.
    DataNode parts = List({Map({{"prism", Outline(cell, pose, 0, scale)},
                                {"height", Number(height)},
                                {"bevel", BEVEL},
                                {"on", List({0, 0, 0})},
                                {"color", recipe.islets.side},
                                {"topColor", recipe.islets.top}}),
                           Foam(cell, pose, scale + FOAM_SCALE - 1)});
    if (!recipe.islets.models.empty())
        parts.Append(Scattered(AnyOf(recipe.islets.models, random), {0, height, 0}, random));
    return Posed(Map({{"name", "islet"},
                      {"layer", "Obstacle"},
                      {"model", parts},
                      {"CapsuleCollider", Map({{"radius", Number(scale * 2.2f)}, {"height", 8}})}}),
                 pose);
}

/// Walls between the camera and the floor stay low.
bool Terrain::BehindWall(int cell) const {
    // A wall is low when a neighbouring floor cell has a greater z, which takes the camera to look
    // from the side of smaller z.
    return std::ranges::any_of(_grid[cell].neighbours, [&](int other) {
        return _layout.RegionAt(other) != NONE && _grid[other].center.z > _grid[cell].center.z;
    });
}

DataNode Terrain::Wall(int cell) const {
    const std::string& color = _layout.GetRecipe().walls;
    RandomGenerator random = RandomOf(_layout, cell);
    const Pose pose = TilePose(cell);
    const float height = BehindWall(cell) ? random.Range(1.2f, 1.7f) : random.Range(2.6f, 4.2f);
    // The rock and the barrier share this outline and differ only in height.
    const auto prism = [&](float top) {
        return Map({{"prism", Outline(cell, pose, 0, 1)}, {"height", Number(top)}, {"on", List({0, 0, 0})}});
    };
    DataNode rock = prism(height);
    rock.Merge(Map({{"bevel", 0.3}, {"color", List({color + "--", color})}, {"vary", 0.06}}));
    DataNode parts = List({rock});
    const std::vector<std::string>& models = _layout.GetRecipe().islets.models;
    // With no models the chance is not drawn at all, because the first test already ends the
    // condition.
    if (!models.empty() && random.Value() < 0.4f)
        parts.Append(Scattered(AnyOf(models, random), {0, height, 0}, random));
    // Never drawn, and at 6 taller than the highest rock of 4.2, so low walls block as much as
    // high ones.
    const DataNode barrier = Map({{"name", "barrier"},
                                  {"model", prism(6)},
                                  {"MeshRenderer", Map({{"enabled", false}})},
                                  {"MeshCollider", Map({{"convex", true}})}});
    return Posed(Map({{"name", "wall"}, {"layer", "Obstacle"}, {"model", parts}, {"children", List({barrier})}}), pose);
}

std::vector<DataNode> Terrain::SceneryNodes() const {
    std::vector<DataNode> nodes;
    for (int cell : _layout.Islets()) nodes.push_back(Islet(cell));
    if (_layout.GetRecipe().walls.empty()) return nodes;
    for (int cell = 0; cell < _grid.Count(); ++cell) {
        // Walls stand on free cells outside the regions that touch at least one region, and so
        // form a closed edge only where no such cell is occupied.
        if (_layout.RegionAt(cell) == NONE && !_layout.Occupied(cell) && OnCoast(cell)) nodes.push_back(Wall(cell));
    }
    return nodes;
}

}  // namespace Planets
