/*
 * Checks how the repositories for recipes, level catalogs and refineries combine asset records
 * with remote values and stored objects. The fixture fills the asset data with a small set of
 * records, and each repository test then builds its repository over it. Remote values are set
 * before the repository is made, and asking again with an equal id gives back the same entity.
 */
#include <gtest/gtest.h>

#include "persistence/records/limited_refinery_save.h"
#include "persistence/saved_game.h"
#include "refining/items/recipe_repository.h"
#include "refining/limited/limited_refinery_entity.h"
#include "refining/limited/limited_refinery_levels.h"
#include "refining/limited/limited_refinery_repository.h"
#include "refining/limited/timed_limited_refinery_entity.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"

namespace {

using namespace Qivra::Economy::Items;
using namespace Qivra::Economy::Items::Recipes;
using namespace Qivra::World::LimitedRefineries;
using namespace Qivra::World::LimitedRefineries::Levels;

// The asset's name doubles as its record id, which is how remote entries and lookups such as
// "Planks" find it.
template <class T>
Asset<T> Named(const std::string& name) {
    auto asset = MakeShared<T>();
    asset->SetName(name);
    return asset;
}

/// A catalogue with the items Wood and Plank, the recipe Planks (2 Wood to 1 Plank in 4 s) and the level catalog
/// Steps of three levels.
class RecipesAndLevels : public SavedGame {
protected:
    RecipesAndLevels() {
        Start();
        // The order matters, because the recipe below and the tests pick Wood as index 0 and Plank
        // as index 1.
        assets.itemRecords = {Named<ItemRecord>("Wood"), Named<ItemRecord>("Plank")};
        auto recipe = Named<RecipeRecord>("Planks");
        recipe->input = {ItemContainer(assets.itemRecords[0], 2)};
        recipe->output = {ItemContainer(assets.itemRecords[1], 1)};
        recipe->duration = 4;
        assets.recipeRecords = {recipe};
        auto steps = Named<LimitedRefineryLevelCatalogRecord>("Steps");
        steps->levels.resize(3);
        steps->levels[0].outputMaxAmount = 5;
        assets.limitedRefineryLevelCatalogRecords = {steps};
    }

    AssetData assets;
};

TEST_F(RecipesAndLevels, ARemoteRecipeReplacesAllThreeValuesOfItsFullIdOnly) {
    // The table is a JSON string inside the JSON, hence the escaped quotes. Its entries are for
    // the instance "b" alone, so the plain recipe keeps its asset values. Of two entries with the
    // same id the first wins, and the second is dropped with an error.
    SetRemote(
        R"({"recipes": "[{\"id\": \"Planks#b\", \"duration\": 0, \"input\": [{\"id\": \"Plank\", \"amount\": 3}], \"output\": [{\"id\": \"Gold\", \"amount\": 7}]}, {\"id\": \"Planks#b\", \"duration\": 9}]"})");
    RecipeRepository repository(assets);
    ExpectErrors({"Duplicate remote found: Planks#b"});

    const auto plain = repository.Get(RecipeId("Planks"));
    EXPECT_EQ(plain->duration, 4);
    EXPECT_EQ(plain->input.at(0).item, assets.itemRecords[0]);
    // An empty instance part is the same as none, so both ids lead to one entity.
    EXPECT_EQ(repository.Get(RecipeId("Planks", "")), plain);

    const auto patched = repository.Get(RecipeId("Planks", "b"));
    // Zero is a value of its own here, not a sign that the field was left out, so it replaces the
    // 4 s of the asset.
    EXPECT_EQ(patched->duration, 0);
    EXPECT_EQ(patched->input.at(0).item, assets.itemRecords[1]);
    EXPECT_EQ(patched->input.at(0).amount, 3);
    // There is no item record named Gold. The container is kept with its amount but without an
    // item, so code that reads remote recipes has to expect an empty one.
    EXPECT_FALSE(patched->output.at(0).item);
    EXPECT_EQ(patched->output.at(0).amount, 7);
}

TEST_F(RecipesAndLevels, ContainersAndIds) {
    const std::vector containers{ItemContainer(assets.itemRecords[0], 2), ItemContainer(assets.itemRecords[1], 1)};
    const auto made = ItemContainer::Create(containers, 3);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].itemId, ItemId("Wood"));
    EXPECT_EQ(made[1].amount, 3);
    EXPECT_EQ(ItemContainer::Create(containers, 0)[0].amount, 0);
    // Create has left its source untouched: the first container still holds 2.
    EXPECT_EQ(containers[0].ToString(), "Wood: 2");
    EXPECT_EQ(ItemId("Wood").ToString(), "ItemId { Value = Wood, RecordId = Wood, InstanceId =  }");
    // The text after "#" is the instance id. The id without a "#" above prints an empty one.
    EXPECT_EQ(ItemId("A#b").InstanceId(), "b");
}

TEST_F(RecipesAndLevels, ARemoteLevelCatalogReplacesTheLevelsUnlessItHasNone) {
    // The first entry for Steps takes the place of all three asset levels, and the second is a
    // duplicate. Empty has a list with nothing in it and Bare has no list, and both are skipped,
    // so one line names the first of them and counts two.
    SetRemote(
        R"({"limitedRefineryLevelCatalogs": "[{\"id\": \"Steps\", \"levels\": [{\"outputMaxAmount\": 8}, {\"outputMaxAmount\": 9, \"availableIfConstructionCompleted\": true, \"priceResourceType\": 1, \"priceAmount\": 40}]}, {\"id\": \"Steps\", \"levels\": [{}]}, {\"id\": \"Empty\", \"levels\": []}, {\"id\": \"Bare\"}]"})");
    LimitedRefineryLevelCatalogRepository repository(assets);
    // The catalogs without levels are skipped with the table's one line.
    ExpectErrors({"Duplicate remote found: Steps",
                  "Remote level catalog without levels ignored: Empty; 2 records in all were skipped"});

    const auto steps = repository.Get(LimitedRefineryLevelCatalogId("Steps"));
    EXPECT_EQ(repository.Get(LimitedRefineryLevelCatalogId("Steps")), steps);
    ASSERT_EQ(steps->Count(), 2);
    EXPECT_FALSE(steps->At(0).availableIfConstructionCompleted);
    EXPECT_TRUE(steps->At(1).availableIfConstructionCompleted);
    EXPECT_EQ(steps->At(1).price.amount, 40);
    // An index past the end gives the last level, here the second with its output cap of 9.
    EXPECT_EQ(steps->At(5).outputMaxAmount, 9);
    EXPECT_EQ(LimitedRefineryLevel::Get(steps->At(1)).priceResourceType, 1);
}

TEST_F(RecipesAndLevels, ARefineryIsRestoredFromItsOwnStoredObject) {
    auto record = Named<LimitedRefineryRecord>("Mill");
    auto catalog = Named<StaticRecipeCatalogRecord>("MillRecipes");
    catalog->recipes = assets.recipeRecords;
    record->recipeCatalog = catalog;
    record->levelCatalog = assets.limitedRefineryLevelCatalogRecords[0];
    record->offerRewardedAdId = "ad_mill";
    assets.limitedRefineryRecords = {record};
    // The recipes of a refinery are resolved through this shared repository, so it has to be in
    // place before the first entity is requested.
    AssetManager::Repositories().recipeRepository = MakeShared<RecipeRepository>(assets);
    hub->GetLimitedRefinerySave()->LimitedRefineries() = {{.id = "Mill#Level_A/Element_1",
                                                           .inputAmount = 3,
                                                           .outputAmount = 2,
                                                           .outputAt = 1'700'000'000,
                                                           .levelIndex = 1,
                                                           .state = 2,
                                                           .offerUnlocked = true},
                                                          {.id = "Mill#Level_B/Element_1", .inputAmount = 9}};

    LimitedRefineryRepository repository(hub, assets, MakeShared<LimitedRefineryLevelCatalogRepository>(assets));
    // Stored objects are matched by the full id. Level_A gets its 3 input, and the 9 of Level_B
    // must not show up here.
    const auto entity = repository.Get(LimitedRefineryId("Mill", "Level_A/Element_1"));
    EXPECT_EQ(repository.Get(LimitedRefineryId("Mill#Level_A/Element_1")), entity);
    EXPECT_EQ(entity->InputAmount(), 3);
    EXPECT_EQ(entity->OutputAt(), DateTime::FromUnixSeconds(1'700'000'000));
    EXPECT_EQ(entity->LevelIndex(), 1);
    // The stored state 2 is the unlocked one.
    EXPECT_TRUE(entity->Unlocked());
    EXPECT_EQ(entity->offerRewardedAdId, "ad_mill");
    EXPECT_EQ(entity->RecipeInput().amount, 2);

    // An id without a stored object gives a usable entity that starts empty and idle.
    const auto fresh = repository.Get(LimitedRefineryId("Mill", "Level_C/Element_1"));
    EXPECT_FALSE(fresh->Refining());
    EXPECT_EQ(fresh->InputAmount(), 0);

    // Added after the repository was made and still found below, so a stored object is looked up
    // when its entity is first requested, not when the repository is built.
    hub->GetLimitedRefinerySave()->LimitedRefineries().push_back(
        {.id = "Mill#Level_D/Element_1", .timerStartedAt = 1'700'000'100});
    const auto timed =
        repository.Get(TimedLimitedRefineryId("Mill", "Level_D/Element_1")).As<TimedLimitedRefineryEntity>();
    ASSERT_TRUE(timed);
    // The plain id has the same text but leads to another entity, as the kind of id is part of the
    // key.
    EXPECT_NE(repository.Get(LimitedRefineryId("Mill", "Level_D/Element_1")), timed);
    EXPECT_EQ(timed->TimerStartedAt(), DateTime::FromUnixSeconds(1'700'000'100));
    // Saving has to write the start of the window back as well, or a timed refinery would lose it
    // on the next load.
    repository.Save(*timed);
    EXPECT_EQ(hub->GetLimitedRefinerySave()->LimitedRefineries().back().timerStartedAt, 1'700'000'100);
    // The repository was made from this fixture's assets, so the shared reference is cleared
    // before they go.
    AssetManager::Repositories().recipeRepository = nullptr;
}

}  // namespace
