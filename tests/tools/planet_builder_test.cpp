/*
 * Checks that recipes become planets that can be finished, and that the numbers by which saves
 * know their elements stay put. A YAML recipe is read into a `Recipe`, placed by a `Layout` and,
 * for the map tests, drawn by a `MapWriter` whose node tree is then inspected. Some tests use
 * small recipes written in place; others go through the shipped planets, for which the authored
 * content has to be mounted first.
 */
#include <gmock/gmock.h>

#include <map>
#include <sstream>

#include "content_builder/planets/layout.h"
#include "content_builder/planets/maps.h"
#include "content_builder/planets/scene_writer.h"
#include "engine/assets/content.h"
#include "engine/assets/content_folders.h"
#include "engine/core/files.h"

namespace {

using namespace Planets;

// Wraps a list of regions in the smallest document that makes a recipe. The lines are pasted below
// `regions:` as they are, so each has to start with its own dash at the same indent.
Recipe Read(const std::string& regions) {
    return Recipe::From(ParseYaml("id: X\nregions:\n" + regions)->front());
}

// The start for the recipes below: it gives Wood and nothing else, so a cost of Wood can be met
// and a cost of Rock or Iron cannot. The line break at its end lets further regions be appended.
constexpr const char* CAMP = "- {name: camp, elements: [{name: Tree, count: 2, gives: [Wood]}]}\n";

TEST(PlanetBuilder, RefusesWhatCannotBePlayed) {
    // Each case adds one region to the camp and breaks one rule. In the first, Rock is given only
    // inside the region that costs Rock, so it could never be opened. In the fourth, the region
    // and the hut in it both claim the index 1.
    const std::pair<const char*, const char*> cases[] = {
        {"- {name: a, from: camp, index: 1, cost: {Rock: 1}, elements: [{name: R, gives: [Rock]}]}", "costs Rock"},
        {"- {name: a, from: camp, index: 1, cost: {Wood: 1}, unlockedBy: Hut}", "nothing unlocks the region 'a'"},
        {"- {name: a, from: camp, elements: [{name: Hut, with: {cost: [[Iron, 2]]}}]}", "'Hut' needs Iron"},
        {"- {name: a, from: camp, index: 1, cost: {Wood: 1}, elements: [{name: Hut, index: 1}]}", "the index 1"},
        {"- {name: a, from: camp, tiles: 2, elements: [{name: Hut, count: 2}]}", "no free tile for 'Hut'"},
        {"- {name: a, from: camp, tiles: 700}", "no room"},
    };
    for (const auto& [region, message] : cases) {
        // Reading, the progression check and the layout run in one callable, because the cases
        // fail at different stages: a missing resource is a matter of progression, a lack of free
        // tiles one of placement. The test asks only that one of them throws the message.
        const auto build = [&] {
            const Recipe recipe = Read(CAMP + std::string(region));
            CheckProgression(recipe);
            const Layout layout(recipe);
        };
        EXPECT_THAT(build, testing::ThrowsMessage<RecipeError>(testing::HasSubstr(message)));
    }
}

// An index has to follow the element itself and not its position in the list, or an edit of the
// recipe would hand saved progress to another element.
TEST(PlanetBuilder, ElementIndexesSurviveAnEditOfTheRecipe) {
    const Recipe before = Read(CAMP);
    const Recipe after = Read("- {name: camp, tiles: 12, elements: [{name: Rock}, {name: Tree, count: 3}]}");
    // Both sides are the second Tree. Before the edit the camp holds Tree, Tree, so it is at 1;
    // afterwards it holds Rock, Tree, Tree, Tree, so it is at 2.
    EXPECT_EQ(Layout(before).Regions()[0].elements[1].index, Layout(after).Regions()[0].elements[2].index);
}

/// Every site, and every element that is given an index, of the shipped planets, as `Level1 grove/AxeForge 704`: the
/// keys of the saves that are out.
std::map<std::string, int> ShippedIndexes() {
    Content::Mount(ContentFolders::Authored().string());
    std::map<std::string, int> indexes;
    for (const std::string& address : Content::Addresses()) {
        if (!address.starts_with("planets/level")) continue;
        const Recipe recipe = Recipe::From(Content::Expand(*Content::Find(address)));
        const Layout layout(recipe);
        for (const Region& region : layout.Regions()) {
            const std::string prefix = recipe.id + " " + region.recipe->name;
            // A site is keyed by planet and region, as `Level1 grove`, and an element by the same
            // prefix with a slash and its name, so the two kinds cannot be mistaken for each
            // other.
            if (region.recipe->HasSite()) indexes[prefix] = region.recipe->index;
            for (const PlacedElement& element : region.elements) {
                if (TakesIndex(element.recipe->node)) indexes[prefix + "/" + element.name] = element.index;
            }
        }
    }
    return indexes;
}

// Compares in one direction: a listed key must still exist with its old number, while a planet may
// gain elements that the list does not name yet.
TEST(PlanetBuilder, ShippedPlanetsKeepTheIndexesThatSavesHold) {
    const std::map<std::string, int> now = ShippedIndexes();
    // Stops here if the planets were not read at all; otherwise each listed line would be reported
    // as gone.
    ASSERT_TRUE(now.contains("Level1 camp/Lookout"));
    const std::string listed = ContentFolders::Project() / "tests/tools/planet_indexes.txt";
    std::istringstream lines(Files::Read(listed).value());
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        // Cuts at the last blank, since the key holds one itself: `Level1 grove/AxeForge 704`
        // gives the key `Level1 grove/AxeForge` and the index `704`.
        const std::size_t cut = line.rfind(' ');
        const std::string key = line.substr(0, cut);
        const auto found = now.find(key);
        // Counted before the outcome is known, so that the total stands for lines read and not for
        // lines that matched.
        ++count;
        if (found == now.end()) {
            ADD_FAILURE() << "'" << key << "' is gone; a save that holds its index " << line.substr(cut + 1)
                          << " loses it. Delete its line from " << listed << " only if that is meant.";
        } else {
            EXPECT_EQ(std::to_string(found->second), line.substr(cut + 1)) << "'" << key << "' was renumbered";
        }
    }
    // An empty or cut-off list would pass the loop without comparing anything.
    EXPECT_GT(count, 100);
}

TEST(PlanetBuilder, SimpleMapKeepsIslandsApartAndShowsWhatStandsInAnArea) {
    // The recipe names elements by content address in `use`, which can be looked up only once the
    // content is mounted.
    Content::Mount(ContentFolders::Authored().string());
    const Recipe recipe = Read(std::string(CAMP) + R"(
- {name: shore, from: camp, index: 1, cost: {Wood: 1}, elements: [{name: Tree, gives: [Wood]},
    {name: Mill, use: elements/refineries/sawmill}]}
- {name: gate, from: camp, heading: 90, index: 2, cost: {Wood: 1}, elements: [{name: Way, use: elements/travel/portal_site}]}
- {name: isle, from: camp, heading: 180, gap: 1, elements: [{name: Cave, use: elements/travel/dungeon_entrance}]}
)");
    const Layout layout(recipe);
    const DataNode map = MapWriter(layout).SimpleMap();
    std::map<std::string, const DataNode*> tiles;
    // The pointers lead into `map`, which therefore has to outlive them.
    for (const DataNode& tile : map["set"]["tiles"]["children"].Items()) tiles[tile["name"].Text()] = &tile;
    ASSERT_EQ(tiles.size(), 4u);
    const auto place = [&](const std::string& name) {
        const DataNode& at = (*tiles.at(name))["position"];
        return Vector2(at[0].Float(), at[1].Float());
    };
    // Gives the sprites of the badges on a tile in their order; the tile's main icon is not among
    // them, as it is set under `with`.
    const auto symbols = [&](const std::string& name) {
        std::vector<std::string> sprites;
        for (const DataNode& badge : (*tiles.at(name))["set"]["open"]["children"].Items()) {
            sprites.push_back(badge["SpriteRenderer"]["sprite"].Text());
        }
        return sprites;
    };
    // The measure for the distances below. Under 1.2 widths two tiles count as neighbours, and
    // over 1.5 there is a gap between them.
    const float width = (*tiles.at("tile_camp"))["with"]["size"].Float() * 0.78f;
    // The shore is land next to the camp; the isle has sea all round.
    EXPECT_LT(Distance(place("tile_shore"), place("tile_camp")), width * 1.2f);
    for (const auto& [name, tile] : tiles) {
        if (name != "tile_isle") EXPECT_GT(Distance(place(name), place("tile_isle")), width * 1.5f) << name;
    }
    // A resource's icon, with the refinery's symbol at the tile's foot; an area that yields nothing is known by its
    // symbol.
    EXPECT_EQ((*tiles.at("tile_shore"))["with"]["icon"].Text(), "icons/resources/wood");
    EXPECT_THAT(symbols("tile_shore"), testing::ElementsAre("glyphs/factory"));
    EXPECT_EQ((*tiles.at("tile_gate"))["with"]["icon"].Text(), "glyphs/portal");
    // The portal is already the main icon of this tile, so it must not appear a second time as a
    // badge.
    EXPECT_THAT(symbols("tile_gate"), testing::IsEmpty());
    EXPECT_EQ((*tiles.at("tile_isle"))["with"]["icon"].Text(), "glyphs/skull");
}

TEST(PlanetBuilder, SimpleMapsShowEveryAreaAsItsOwnLargeTileWithinThePan) {
    Content::Mount(ContentFolders::Authored().string());
    int planets = 0;
    for (const std::string& address : Content::Addresses()) {
        if (!address.starts_with("planets/level")) continue;
        const Recipe recipe = Recipe::From(Content::Expand(*Content::Find(address)));
        const Layout layout(recipe);
        const DataNode map = MapWriter(layout).SimpleMap();
        std::vector<std::pair<std::string, Vector2>> tiles;
        for (const DataNode& tile : map["set"]["tiles"]["children"].Items()) {
            const DataNode& at = tile["position"];
            tiles.emplace_back(tile["name"].Text(), Vector2(at[0].Float(), at[1].Float()));
            // Large enough for an icon, a site's hammer and a finger.
            EXPECT_GE(tile["with"]["size"].Float(), 2.4) << address << " " << tiles.back().first;
        }
        ASSERT_EQ(tiles.size(), layout.Regions().size()) << address;
        // The first region of the layout has to come out as the first tile, at the origin.
        EXPECT_EQ(tiles.front().second, Vector2(0, 0)) << address << ": the start is where the map opens";
        // Taken from the first tile and used for each pair, as the least distance between two
        // centres.
        const float width = map["set"]["tiles"]["children"][0]["with"]["size"].Float() * 0.78f;
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            // The camera pans over ±9.75 by ±4.55 at its widest; an area further out could never be framed.
            EXPECT_LE(std::abs(tiles[i].second.x), 9.75f) << address << " " << tiles[i].first;
            EXPECT_LE(std::abs(tiles[i].second.y), 9.0f) << address << " " << tiles[i].first;
            // Looks only at earlier tiles, so each pair is measured once and no tile is measured
            // against itself.
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_GE(Distance(tiles[i].second, tiles[j].second), width)
                    << address << ": " << tiles[i].first << " overlaps " << tiles[j].first;
            }
        }
        ++planets;
    }
    // Without this the test would pass on a folder in which no planet is found.
    EXPECT_GE(planets, 4);
}

}  // namespace
