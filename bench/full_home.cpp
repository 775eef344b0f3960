// A home planet with every tile built, made from the game's own content through the calls that the editor makes.

#include "full_home.h"

#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/simulation.h"
#include "home/items/ground_tile_data.h"
#include "home/items/home_decoration_data.h"
#include "home/items/home_resource_data.h"
#include "home/items/home_slave_data.h"
#include "home/level/home_level.h"
#include "home/planet/home_planet.h"
#include "home/tiles/home_ground_tile.h"
#include "shell/assets/asset_manager.h"

namespace {

// The upper limit Plan works towards. On a planet with 30 or fewer buildable tiles each of them
// becomes a worker base, and no decoration or resource is placed.
constexpr int WORKERS = 30;
constexpr int DECORATIONS = 40;

/// Every decoration that is placed at once, without a building time; the planet cycles through them.
constexpr std::array DECORATION_ADDRESSES{"Decorations/HomeDecorationDataFlagFrance.asset",
                                          "Decorations/HomeDecorationDataFlagItaly.asset",
                                          "Decorations/HomeDecorationDataGarden.asset",
                                          "Decorations/HomeDecorationDataWell.asset",
                                          "Decorations/HomeDecorationDataCrates.asset",
                                          "Decorations/HomeDecorationDataHayBale.asset",
                                          "Decorations/HomeDecorationDataScarecrow.asset",
                                          "Decorations/HomeDecorationDataBarrels.asset",
                                          "Decorations/HomeDecorationDataFence.asset",
                                          "Decorations/HomeDecorationDataBench.asset",
                                          "Decorations/HomeDecorationDataStatue.asset",
                                          "Decorations/HomeDecorationDataTower.asset",
                                          "Decorations/LanternPost.asset",
                                          "Decorations/Fountain.asset"};

/// Three oaks, which the lumberjacks fell, to one boulder.
constexpr std::array RESOURCE_ADDRESSES{
    "LevelResources/HomeResourceDataWoodOakTree.asset", "LevelResources/HomeResourceDataWoodOakTree.asset",
    "LevelResources/HomeResourceDataWoodOakTree.asset", "LevelResources/HomeResourceDataRockBoulder.asset"};

// Shared between LoadKit's caller and the load callbacks, which write into these members directly.
// `pending` counts the loads that have not called back yet.
struct Kit {
    Asset<GroundTileData> hexagon, pentagon, decorationTile, resourceTile, workerTile;
    Asset<HomeSlaveData> worker;
    std::vector<Asset<HomeDecorationData>> decorations;
    std::vector<Asset<HomeResourceData>> resources;
    int pending = 0;
};

// `into` has to be a member of the same kit: the callback holds it by reference, and its own copy
// of the shared pointer is what keeps that member alive, even after BuildFullHome has given up
// waiting.
template <class T>
void Load(const std::shared_ptr<Kit>& kit, const std::string& address, Asset<T>& into) {
    // Raised before the request, so that the count stays right even for a callback that runs
    // inside LoadAsset.
    ++kit->pending;
    AssetManager::LoadAsset<T>(address, Action<Asset<T>>::Unowned([kit, &into](Asset<T> asset) {
                                   into = asset;
                                   // Falls whether or not the asset is set, so zero means answered
                                   // rather than found; KitComplete tells the two apart.
                                   --kit->pending;
                               }),
                               false);
}

std::shared_ptr<Kit> LoadKit() {
    auto kit = std::make_shared<Kit>();
    Load(kit, "GroundTileDataHexagon", kit->hexagon);
    Load(kit, "GroundTileDataPentagon", kit->pentagon);
    Load(kit, "GroundTileDataDecoration", kit->decorationTile);
    Load(kit, "GroundTileDataResource", kit->resourceTile);
    Load(kit, "GroundTileDataSlave", kit->workerTile);
    Load(kit, "Slaves/HomeSlaveDataLumberjack.asset", kit->worker);
    // Sized before the first Load, because each callback keeps a reference to its element, and
    // growing the vector later would leave those references dangling.
    kit->decorations.resize(DECORATION_ADDRESSES.size());
    for (std::size_t i = 0; i < DECORATION_ADDRESSES.size(); ++i)
        Load(kit, DECORATION_ADDRESSES[i], kit->decorations[i]);
    kit->resources.resize(RESOURCE_ADDRESSES.size());
    for (std::size_t i = 0; i < RESOURCE_ADDRESSES.size(); ++i) Load(kit, RESOURCE_ADDRESSES[i], kit->resources[i]);
    return kit;
}

// Asked once `pending` is zero, to find a load that was answered without an asset.
bool KitComplete(const Kit& kit) {
    bool complete =
        kit.hexagon && kit.pentagon && kit.decorationTile && kit.resourceTile && kit.workerTile && kit.worker;
    for (const auto& decoration : kit.decorations) complete = complete && decoration;
    for (const auto& resource : kit.resources) complete = complete && resource;
    return complete;
}

// Null when there is no current home level; both callers test for it.
Ref<HomePlanet> CurrentHomePlanet() {
    const Ref<HomeLevel> home = HomeLevel::Current();
    return home ? home->GetHomePlanet() : nullptr;
}

// The order of this list matters: BuildFullHome pairs its tiles with the entries of Plan by index.
std::vector<Ref<HomeGroundTile>> BuildableTiles(const HomePlanet& planet) {
    return planet.GetHomeGroundTiles([](const HomeGroundTile& tile) { return !tile.StartingTile(); });
}

enum class Content { Worker, Decoration, Resource };

/// The tiles are numbered from the spawn outwards; workers and decorations are spread evenly over them.
std::vector<Content> Plan(int tiles) {
    // For 100 tiles the plan opens with worker, decoration, decoration, worker, resource,
    // decoration: each kind is added as soon as its count falls behind its even share, and a
    // resource fills the tile when neither is behind.
    std::vector<Content> plan;
    int workers = 0;
    int decorations = 0;
    for (int i = 0; i < tiles; ++i) {
        // The share WORKERS * (i + 1) / tiles, multiplied out to stay in whole numbers. With 100
        // tiles and one worker placed, i = 2 gives 100 < 90 and waits, while i = 3 gives 100 < 120
        // and places the second.
        if (workers * tiles < WORKERS * (i + 1) && workers < WORKERS) {
            plan.push_back(Content::Worker);
            ++workers;
        } else if (decorations * (tiles - WORKERS) < DECORATIONS * (i + 1 - workers) && decorations < DECORATIONS) {
            // Decorations are spread over the tiles that workers leave, hence `tiles - WORKERS`
            // and `i + 1 - workers`. With 60 tiles, 30 are left for 40 decorations, so all of them
            // become decorations and no resource is placed.
            plan.push_back(Content::Decoration);
            ++decorations;
        } else {
            plan.push_back(Content::Resource);
        }
    }
    // Holds exactly one entry per tile, which the caller's indexing relies on.
    return plan;
}

// Returns the empty optional so that a caller can report and leave in one statement.
std::nullopt_t Fail(const char* what) {
    fmt::print(stderr, "bench: the full home planet {}\n", what);
    return std::nullopt;
}

}  // namespace

// Looks the planet up afresh and takes no arguments, so it can serve directly as a RunUntil
// condition. It goes over the starting tiles too. A tile with neither a worker nor a resource
// added passes, so the answer says something only once the content has been placed.
bool FullHomeSpawned() {
    const Ref<HomePlanet> planet = CurrentHomePlanet();
    if (!planet) return false;
    for (const Ref<HomeGroundTile>& tile : planet->HomeGroundTiles()) {
        if (tile->SlaveAdded() && !tile->CurrentSlave()) return false;
        if (tile->ResourceAdded() && tile->CurrentResources().empty()) return false;
    }
    return true;
}

// Steps the game itself, in simulated seconds: up to 10 for loading, 30 for the ground and 60 for
// spawning, then 20 more. A failure part of the way leaves the tiles built so far in place.
std::optional<FullHome> BuildFullHome(Simulation& game) {
    const Ref<HomePlanet> planet = CurrentHomePlanet();
    if (!planet) return Fail("has no home level");
    const std::shared_ptr<Kit> kit = LoadKit();
    if (!game.RunUntil([&] { return kit->pending == 0; }, 10) || !KitComplete(*kit))
        return Fail("lacks some of its content");

    const std::vector<Ref<HomeGroundTile>> tiles = BuildableTiles(*planet);
    for (const Ref<HomeGroundTile>& tile : tiles) {
        // Bare ground comes first, in the tile's own shape; whatever is not a pentagon takes the
        // hexagon.
        tile->BuildTile(tile->Type() == GroundTileType::Pentagon ? kit->pentagon : kit->hexagon, -1);
        // Counted once per tile here; the second BuildTile, in the content pass below, adds
        // nothing to the count.
        planet->AddTilesBuilt(1);
    }
    const auto allBuilt = [&] {
        for (const Ref<HomeGroundTile>& tile : tiles) {
            if (tile->State() != HomeGroundTile::StateType::Built) return false;
        }
        return true;
    };
    // The content pass calls BuildTile on these same tiles again, so it waits until each one
    // reports Built.
    if (!game.RunUntil(allBuilt, 30)) return Fail("does not build every tile");

    FullHome home{.tiles = static_cast<int>(tiles.size())};
    const std::vector<Content> plan = Plan(home.tiles);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const Ref<HomeGroundTile>& tile = tiles[i];
        switch (plan[i]) {
            case Content::Worker:
                tile->BuildTile(kit->workerTile, -1);
                tile->AddSlave(kit->worker, false, true);
                ++home.workers;
                break;
            case Content::Decoration:
                tile->BuildTile(kit->decorationTile, -1);
                // The count before its increase is the index, so the 15th decoration takes 14 % 14
                // = 0 and starts the list again. Of 40, the first 12 kinds stand three times and
                // the last two twice.
                tile->AddDecoration(kit->decorations[home.decorations % kit->decorations.size()], false, true);
                ++home.decorations;
                break;
            case Content::Resource:
                tile->BuildTile(kit->resourceTile, -1);
                // Indexes 0 to 2 give oaks and 3 the boulder, then the round repeats.
                tile->AddResource(kit->resources[home.resources % kit->resources.size()], false, true);
                ++home.resources;
                break;
        }
    }
    if (!game.RunUntil(FullHomeSpawned, 60)) return Fail("does not spawn its workers and nodes");
    // The workers choose their tiles and set out.
    game.Advance(20);
    return home;
}
