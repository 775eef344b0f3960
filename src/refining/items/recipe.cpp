/*
 * Loads recipe records and their remote form, and gathers run-time recipes into catalogs. The
 * factory picks the catalog class by the record's type, and the static catalog asks the repository
 * for each recipe, so its entities already carry their remote values.
 */
#include "refining/items/recipe.h"

#include <stdexcept>

#include "engine/data/fields.h"
#include "refining/items/recipe_repository.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"

namespace Qivra::Economy::Items::Recipes {

REGISTER_ASSET(RecipeRecord);
REGISTER_ASSET(StaticRecipeCatalogRecord, RecipeCatalogRecord);

void RecipeRecord::Describe(Fields& fields) {
    fields("input", input);
    fields("output", output);
    fields("duration", duration).AtLeast(0);
}

void StaticRecipeCatalogRecord::Describe(Fields& fields) {
    fields("recipes", recipes);
}

void RecipeRemoteRecord::Resource::Describe(Fields& fields) {
    fields("id", id);
    fields("amount", amount).AtLeast(0);
}

void RecipeRemoteRecord::Describe(Fields& fields) {
    fields("id", id);
    fields("duration", duration).AtLeast(0);
    fields("input", input);
    fields("output", output);
}

// Replaces all three values and merges nothing: an empty list in the patch clears the authored
// one. The id stays.
void RecipeEntity::Patch(RecipeRemotePatch patch) {
    duration = patch.duration;
    input = std::move(patch.input);
    output = std::move(patch.output);
}

StaticRecipeCatalog::StaticRecipeCatalog(RecipeRepository& repository, const StaticRecipeCatalogRecord& record) {
    for (const Asset<RecipeRecord>& recipe : record.recipes) {
        // Empty references are skipped, so positions can shift against the record. A recipe listed
        // twice yields the same shared entity twice.
        if (recipe) _recipes.push_back(repository.Get(RecipeId(recipe->Name(), "")));
    }
}

Shared<IRecipeCatalog> RecipeCatalogFactory::Create(const Asset<RecipeCatalogRecord>& catalogRecord) const {
    if (const auto staticRecord = catalogRecord.As<StaticRecipeCatalogRecord>()) {
        return MakeShared<StaticRecipeCatalog>(*AssetManager::Repositories().recipeRepository, *staticRecord);
    }
    throw std::out_of_range("catalogRecord");
}

}  // namespace Qivra::Economy::Items::Recipes
