#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/ordered_map.h"
#include "engine/data/data_node.h"
#include "engine/math/vector.h"
#include "world/level/level_surface_type.h"

class Fields;
class Reader;

/// What a planet is made from; `docs/game/planets.md` explains the keys.
namespace Planets {

/// A recipe that cannot be built.
struct RecipeError : std::runtime_error {
    using runtime_error::runtime_error;
};

ENUM(Placing, Inland, Shore, Sea);

struct ElementRecipe {
    void Describe(Fields& fields);

    std::string name;
    std::optional<Vector2> at;
    float lift = 0;
    float solid = 0;
    std::optional<float> turn;
    Placing place = Placing::Inland;
    int count = 1;
    int perTile = 1;
    std::optional<int> index;
    std::optional<int> spawnPoint;
    std::string to;
    float arc = 0;
    std::string arena;
    std::vector<std::string> gives;
    std::vector<std::string> needs;
    DataNode node;  ///< All other keys.
};

bool ReadValue(ElementRecipe& element, const DataNode& node, Reader& reader);

struct Ground {
    void Describe(Fields& fields);

    std::string biome = "Default";
    std::vector<std::string> dressing;
    int dressingPerTile = 3;
};

struct RegionRecipe {
    void Describe(Fields& fields);
    bool HasSite() const { return !cost.empty(); }

    std::string name;
    std::string from;
    float heading = 0;
    int tiles = 7;
    int gap = 0;
    float height = 0;
    OrderedMap<std::string, int> cost;
    int index = 0;
    std::string unlockedBy;
    std::string resource;  ///< Gathered in the area; by default the first that its elements give.
    DataNode site;
    Ground ground;
    std::vector<ElementRecipe> elements;
};

struct Sea {
    void Describe(Fields& fields);

    std::string material = "materials/water";
    std::string layer = "Water";
    std::string foam = "foam";
};

struct Islets {
    void Describe(Fields& fields);

    int count = 0;
    std::string top = "grass";
    std::string side = "dirt";
    std::vector<std::string> models;
};

/// A planet of player-built tiles: every cell of the sphere is a tile of its own, hidden until built next to others.
struct HomeRecipe {
    void Describe(Fields& fields);

    int starting = 7;          ///< The cells from the spawn outwards that stand from the start.
    float depth = 3;           ///< From a tile's bottom to its top at the lowest stage.
    float stageHeight = 0.5f;  ///< What each stage adds.
    int stages = 5;
    int firstElementIndex = 1000;  ///< Of the first cell; the others follow in cell order.
    DataNode tile;                 ///< Overrides of every tile's node.
    DataNode startingTile;         ///< And of the starting tiles'.
    /// And of single tiles, by their number from the spawn outwards: `{"3": {...}}`.
    OrderedMap<std::string, DataNode> tiles;
    DataNode planet;  ///< Of the planet's node.
    /// Named tiles of the planet, by their number from the spawn outwards: `{tutorialTileFirst: 9}`.
    OrderedMap<std::string, int> namedTiles;
    std::string core;  ///< The colour of the rock below the tiles.
};

struct Recipe {
    /// Reads an expanded document. Throws `RecipeError`.
    static Recipe From(DataNode document);
    void Describe(Fields& fields);

    std::string id;
    int seed = 1;
    LevelSurfaceType surface = LevelSurfaceType::Sphere;
    int detail = 3;
    float radius = 28;
    DataNode scene;
    std::string levelClass = "Level";  ///< The class of the scene's root component, which the builder fills.
    DataNode planet;
    Ground ground;
    Sea sea;
    Islets islets;
    std::string walls;
    std::vector<std::string> brings;
    std::vector<RegionRecipe> regions;
    std::optional<HomeRecipe> home;
};

/// The value of `unlockedBy` for a site that the objective chain opens.
inline constexpr std::string_view BY_OBJECTIVE = "objective";

/// Plays the recipe through and throws `RecipeError` for a site that can never be opened or paid.
void CheckProgression(const Recipe& recipe);

}  // namespace Planets
