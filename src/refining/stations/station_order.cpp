/*
 * Turns a call wired in a scene into a batch: it finds the recipe's entity by its asset name and
 * hands it to the station, which starts the timer and saves. Both references must be set, since
 * Order dereferences them.
 */
#include "refining/stations/station_order.h"

#include "engine/data/fields.h"
#include "refining/items/recipe_repository.h"
#include "refining/stations/station.h"
#include "shell/assets/asset_manager.h"
#include "shell/repositories/repository_collection.h"

namespace Qivra::World::Stations {

REGISTER_COMPONENT(StationOrder);

void StationOrder::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("station", station);
    fields("recipe", recipe);
    fields.Method("Order", &StationOrder::Order);
}

void StationOrder::Order(int workspaceIndex, int amount) {
    const auto entity =
        AssetManager::Repositories().recipeRepository->Get(Economy::Items::Recipes::RecipeId(recipe->Name()));
    station->Make({.workspaceIndex = workspaceIndex, .recipe = entity, .amount = amount});
}

}  // namespace Qivra::World::Stations
