/*
 * Resolves recipe ids to shared entities by combining an authored record with an optional remote
 * one. Remote records are read in the constructor, while entities and record lookups are filled on
 * demand and then kept. The assets are held by reference and must outlive the repository.
 */
#include "refining/items/recipe_repository.h"
#include "foundation/utilities/developer_hook.h"

#include "shell/config/asset_data.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/remote_table.h"

namespace Qivra::Economy::Items::Recipes {

RecipeRepository::RecipeRepository(const AssetData& assets)
    : _assets(assets),
      _remotes(Data::Repositories::ReadRemoteTable<RecipeRemoteRecord>(
          DeveloperHook::Tools().TableText(DeveloperTable::Recipes, Remotes::Config().recipes))) {}

Shared<RecipeEntity> RecipeRepository::Get(const RecipeId& id) {
    if (const auto cached = _entities.find(id); cached != _entities.end()) return cached->second;

    const Asset<RecipeRecord> record = FindRecord(id.RecordId());
    // Logged once per full id, since the entity is cached below. A remote record can still fill in
    // such a recipe.
    if (!record) Log::Error("No recipe record {}", id.RecordId());
    auto entity = MakeShared<RecipeEntity>(id, record ? *record : RecipeRecord());
    if (const RecipeRemoteRecord* remote = Data::Repositories::FindRemote(_remotes, id.Value())) {
        // A remote record overrides the authored recipe as a whole: a list it leaves out arrives
        // here as empty and clears the authored items.
        entity->Patch({.duration = remote->duration,
                       .input = Containers(remote->input.value_or(std::vector<RecipeRemoteRecord::Resource>())),
                       .output = Containers(remote->output.value_or(std::vector<RecipeRemoteRecord::Resource>()))});
    }
    return _entities.emplace(id, entity).first->second;
}

// The first record with the name wins. Misses are cached as empty references too, so an unknown
// name is searched for only once.
Asset<RecipeRecord> RecipeRepository::FindRecord(const std::string& recordId) {
    if (const auto cached = _records.find(recordId); cached != _records.end()) return cached->second;
    Asset<RecipeRecord> found;
    for (const Asset<RecipeRecord>& record : _assets.recipeRecords) {
        if (record && record->Name() == recordId) {
            found = record;
            break;
        }
    }
    return _records.emplace(recordId, found).first->second;
}

std::vector<ItemContainer> RecipeRepository::Containers(
    const std::vector<RecipeRemoteRecord::Resource>& resources) const {
    std::vector<ItemContainer> containers;
    for (const RecipeRemoteRecord::Resource& resource : resources) {
        Asset<ItemRecord> item;
        for (const Asset<ItemRecord>& candidate : _assets.itemRecords) {
            if (candidate && candidate->Name() == resource.id) {
                item = candidate;
                break;
            }
        }
        // An id that matches no item keeps its place and amount with an empty item.
        containers.emplace_back(item, resource.amount);
    }
    return containers;
}

}  // namespace Qivra::Economy::Items::Recipes
