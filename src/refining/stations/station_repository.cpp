/*
 * Assembles station entities from their record, catalog and saved entry, and writes them back. Get
 * caches each entity, so everyone who asks for the same id shares one object and sees the others'
 * changes. Those changes reach the station save only through Save, which replaces the station's
 * whole entry. RestoreWorkspaces reads the slots in the form in which Save lays them out, so the
 * two must change together.
 */
#include "refining/stations/station_repository.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "foundation/clock/timer.h"
#include "foundation/clock/timer_repository.h"
#include "persistence/records/station_save.h"
#include "persistence/save_manager.h"
#include "shell/config/asset_data.h"

namespace Qivra::World::Stations {
namespace {

using Storage::Objects::StationEntityStorageObject;
using Storage::Objects::StationWorkspaceStorageObject;

}  // namespace

REGISTER_ASSET(StationRecord);

void StationRecord::Describe(Fields& fields) {
    fields("catalog", catalog);
}

std::vector<Economy::Items::ItemContainer> StationEntity::GetRecipeOutputs() const {
    std::vector<Economy::Items::ItemContainer> outputs;
    // Without a catalog, as when no record matched the id, there are no outputs.
    if (!catalog) return outputs;
    for (const auto& recipe : catalog->Recipes())
        outputs.insert(outputs.end(), recipe->output.begin(), recipe->output.end());
    return outputs;
}

StationRepository::StationRepository(Ref<SaveManager> saveManager, const AssetData& assets,
                                     Shared<Clockwork::TimerRepository> timerRepository,
                                     Economy::Items::Recipes::RecipeCatalogFactory recipeCatalogFactory)
    : _saveManager(saveManager),
      _assets(assets),
      _timerRepository(std::move(timerRepository)),
      _recipeCatalogFactory(recipeCatalogFactory) {}

Shared<StationEntity> StationRepository::Get(const StationId& id) {
    // A cached entity is returned as it is; the save is read only the first time an id is asked
    // for.
    if (const auto cached = _cache.find(id); cached != _cache.end()) return cached->second;

    Asset<StationRecord> record;
    for (const Asset<StationRecord>& candidate : _assets.stationRecords) {
        if (candidate && candidate->Name() == id.RecordId()) {
            record = candidate;
            break;
        }
    }
    const auto& stations = _saveManager->Stations()->Stations();
    const auto stored = std::ranges::find(stations, id.Value(), &StationEntityStorageObject::id);

    auto entity = MakeShared<StationEntity>(id);
    // A missing record is logged but does not stop the loading: the entity has no catalog, yet
    // keeps its stored state and workspaces, so a later Save does not lose them.
    if (record) {
        entity->catalog = _recipeCatalogFactory.Create(record->catalog);
    } else {
        Log::Error("No station record {}", id.RecordId());
    }
    // A station that was never saved starts with no flags, neither Unlocked nor Locked.
    entity->SetState(stored != stations.end() ? stored->state : 0);
    if (stored != stations.end()) RestoreWorkspaces(*entity, *stored);
    return _cache.emplace(id, entity).first->second;
}

void StationRepository::RestoreWorkspaces(StationEntity& entity, const StationEntityStorageObject& stored) const {
    // A stored list may be longer than the station, or name a timer that is gone: such slots stay empty.
    const std::size_t count = std::min<std::size_t>(stored.workspaces.size(), StationEntity::MAX_WORKSPACES_COUNT);
    for (std::size_t index = 0; index < count; ++index) {
        const StationWorkspaceStorageObject& workspace = stored.workspaces[index];
        // Save writes an empty workspace without a timer id. Skipping it while keeping the index
        // leaves the others in place: a batch stored in slot 2 returns to slot 2 even if 0 and 1
        // are empty.
        if (workspace.timerId.empty()) continue;
        const auto timer = _timerRepository->Get({workspace.timerId});
        if (!timer) {
            Log::Warning("Station {} lost the timer {} of workspace {}", entity.id.Value(), workspace.timerId, index);
            continue;
        }
        // The content comes from the save and not from the recipe, so a batch yields what was
        // ordered even if the recipe has changed since.
        StationWorkspace restored{timer, {}};
        for (const auto& item : workspace.content) {
            restored.content.emplace_back(Economy::Items::ItemId(item.itemId), item.amount);
        }
        entity.workspaces[index] = std::move(restored);
    }
}

void StationRepository::Save(const StationEntity& entity) {
    StationSave& save = *_saveManager->Stations();
    // Removing the old entry before appending the new one keeps a single entry per station; Get
    // takes the first match, so a leftover would hide the newer state. The entry moves to the end
    // of the list.
    std::erase_if(save.Stations(),
                  [&](const StationEntityStorageObject& element) { return element.id == entity.id.Value(); });
    StationEntityStorageObject stored{.id = entity.id.Value(), .state = entity.State(), .workspaces = {}};
    for (const auto& workspace : entity.workspaces) {
        // An empty workspace still gets a slot, so the stored list has one per workspace and its
        // positions match the indices.
        StationWorkspaceStorageObject slot;
        if (workspace) {
            slot.timerId = workspace->timer ? workspace->timer->Id().Value : std::string();
            for (const auto& item : workspace->content) slot.content.push_back({item.itemId.Value(), item.amount});
        }
        stored.workspaces.push_back(std::move(slot));
    }
    save.Stations().push_back(std::move(stored));
    save.Save(true);
}

}  // namespace Qivra::World::Stations
