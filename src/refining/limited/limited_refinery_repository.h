#pragma once

#include <unordered_map>

#include "engine/core/ref.h"
#include "engine/core/shared.h"
#include "refining/items/recipe.h"
#include "refining/limited/limited_refinery_record.h"

class AssetData;
class SaveManager;
namespace Vornack::Clockwork {
class Satellite;
}
namespace Qivra::World::LimitedRefineries::Levels {
class LimitedRefineryLevelCatalogRepository;
}

namespace Qivra::World::LimitedRefineries {

class LimitedRefineryEntity;

/// Makes each limited refinery's entity once per game scene from its stored state, and writes it back.
class LimitedRefineryRepository : public Tracked {
public:
    LimitedRefineryRepository(Ref<SaveManager> saveManager, const AssetData& assets,
                              Shared<Levels::LimitedRefineryLevelCatalogRepository> levelCatalogRepository,
                              Economy::Items::Recipes::RecipeCatalogFactory recipeCatalogFactory = {});

    /// The same entity for equal ids; a timed id gives a timed entity. The clock is the game manager's.
    Shared<LimitedRefineryEntity> Get(const LimitedRefineryId& id);
    /// Replaces the stored object of the entity's id and marks the save for writing.
    void Save(const LimitedRefineryEntity& entity);

private:
    Asset<LimitedRefineryRecord> FindRecord(const std::string& recordId) const;

    Ref<SaveManager> _saveManager;
    const AssetData& _assets;
    Shared<Levels::LimitedRefineryLevelCatalogRepository> _levelCatalogRepository;
    Economy::Items::Recipes::RecipeCatalogFactory _recipeCatalogFactory;
    std::unordered_map<LimitedRefineryId, Shared<LimitedRefineryEntity>> _cache;
};

}  // namespace Qivra::World::LimitedRefineries
