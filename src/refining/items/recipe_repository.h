#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "engine/core/tracked.h"
#include "refining/items/recipe.h"

class AssetData;

namespace Qivra::Economy::Items::Recipes {

/// Builds each recipe once from the catalogue and patches it with the remote record of its full id.
class RecipeRepository : public Tracked {
public:
    /// Reads the remote recipes at once: the developer profile's text, else the remote key `recipes`.
    explicit RecipeRepository(const AssetData& assets);

    /// The same entity for equal ids. An id that no record has gives a recipe without items, logged.
    Shared<RecipeEntity> Get(const RecipeId& id);

private:
    Asset<RecipeRecord> FindRecord(const std::string& recordId);
    std::vector<ItemContainer> Containers(const std::vector<RecipeRemoteRecord::Resource>& resources) const;

    const AssetData& _assets;
    std::map<std::string, RecipeRemoteRecord> _remotes;
    std::unordered_map<RecipeId, Shared<RecipeEntity>> _entities;
    std::map<std::string, Asset<RecipeRecord>> _records;
};

}  // namespace Qivra::Economy::Items::Recipes
