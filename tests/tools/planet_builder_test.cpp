#include <gmock/gmock.h>

#include "content_builder/planets/layout.h"

namespace {

using namespace Planets;

Recipe Read(const std::string& regions) {
    return Recipe::From(ParseYaml("id: X\nregions:\n" + regions)->front());
}

constexpr const char* CAMP = "- {name: camp, elements: [{name: Tree, count: 2, gives: [Wood]}]}\n";

TEST(PlanetBuilder, RefusesWhatCannotBePlayed) {
    const std::pair<const char*, const char*> cases[] = {
        {"- {name: a, from: camp, index: 1, cost: {Rock: 1}, elements: [{name: R, gives: [Rock]}]}", "costs Rock"},
        {"- {name: a, from: camp, index: 1, cost: {Wood: 1}, unlockedBy: Hut}", "nothing unlocks the region 'a'"},
        {"- {name: a, from: camp, elements: [{name: Hut, with: {cost: [[Iron, 2]]}}]}", "'Hut' needs Iron"},
        {"- {name: a, from: camp, index: 1, cost: {Wood: 1}, elements: [{name: Hut, index: 1}]}", "the index 1"},
        {"- {name: a, from: camp, tiles: 2, elements: [{name: Hut, count: 2}]}", "no free tile for 'Hut'"},
        {"- {name: a, from: camp, tiles: 700}", "no room"},
    };
    for (const auto& [region, message] : cases) {
        const auto build = [&] {
            const Recipe recipe = Read(CAMP + std::string(region));
            CheckProgression(recipe);
            const Layout layout(recipe);
        };
        EXPECT_THAT(build, testing::ThrowsMessage<RecipeError>(testing::HasSubstr(message)));
    }
}

TEST(PlanetBuilder, ElementIndexesSurviveAnEditOfTheRecipe) {
    const Recipe before = Read(CAMP);
    const Recipe after = Read("- {name: camp, tiles: 12, elements: [{name: Rock}, {name: Tree, count: 3}]}");
    EXPECT_EQ(Layout(before).Regions()[0].elements[1].index, Layout(after).Regions()[0].elements[2].index);
}

}  // namespace
