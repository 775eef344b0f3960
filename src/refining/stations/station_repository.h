#pragma once

#include <unordered_map>

#include "engine/core/ref.h"
#include "refining/stations/station_entity.h"

class AssetData;
class SaveManager;
namespace Qivra::Clockwork {
class TimerRepository;
}

namespace Qivra::Storage::Objects {
struct StationEntityStorageObject;
}

namespace Qivra::World::Stations {

/// Makes each station's entity once per game scene from the station save, reconnecting its workspaces to their
/// stored timers, and writes it back.
class StationRepository : public Tracked {
public:
    StationRepository(Ref<SaveManager> saveManager, const AssetData& assets,
                      Shared<Clockwork::TimerRepository> timerRepository,
                      Economy::Items::Recipes::RecipeCatalogFactory recipeCatalogFactory = {});

    Shared<StationEntity> Get(const StationId& id);
    void Save(const StationEntity& entity);

private:
    void RestoreWorkspaces(StationEntity& entity, const Storage::Objects::StationEntityStorageObject& stored) const;

    Ref<SaveManager> _saveManager;
    const AssetData& _assets;
    Shared<Clockwork::TimerRepository> _timerRepository;
    Economy::Items::Recipes::RecipeCatalogFactory _recipeCatalogFactory;
    std::unordered_map<StationId, Shared<StationEntity>> _cache;
};

}  // namespace Qivra::World::Stations
