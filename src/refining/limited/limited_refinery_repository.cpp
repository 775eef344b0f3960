/*
 * Builds each limited refinery's entity on first request from two sources, its record in the
 * assets and its object in the save, and hands out the same entity after that. Entities receive
 * this repository along with the save manager and the clock. Save goes the other way and turns an
 * entity back into a stored object. The assets are held by reference and must outlive the
 * repository.
 */
#include "refining/limited/limited_refinery_repository.h"

#include "engine/core/log.h"
#include "persistence/records/limited_refinery_save.h"
#include "persistence/save_manager.h"
#include "refining/limited/limited_refinery_levels.h"
#include "refining/limited/timed_limited_refinery_entity.h"
#include "shell/config/asset_data.h"
#include "shell/game/game_manager.h"

namespace Qivra::World::LimitedRefineries {
namespace {

using Storage::Objects::LimitedRefineryEntityStorageObject;

// A stored 0 becomes a default DateTime instead of the first second of 1970.
DateTime FromUnixSeconds(std::int64_t seconds) {
    return seconds == 0 ? DateTime() : DateTime::FromUnixSeconds(seconds);
}

}  // namespace

LimitedRefineryRepository::LimitedRefineryRepository(
    Ref<SaveManager> saveManager, const AssetData& assets,
    Shared<Levels::LimitedRefineryLevelCatalogRepository> levelCatalogRepository,
    Economy::Items::Recipes::RecipeCatalogFactory recipeCatalogFactory)
    : _saveManager(saveManager),
      _assets(assets),
      _levelCatalogRepository(std::move(levelCatalogRepository)),
      _recipeCatalogFactory(recipeCatalogFactory) {}

Shared<LimitedRefineryEntity> LimitedRefineryRepository::Get(const LimitedRefineryId& id) {
    if (const auto cached = _cache.find(id); cached != _cache.end()) return cached->second;

    const Asset<LimitedRefineryRecord> record = FindRecord(id.RecordId());
    // Stays at its defaults when the save has no object for this id, so a new refinery starts from
    // those.
    LimitedRefineryEntityStorageObject stored;
    for (const auto& element : _saveManager->GetLimitedRefinerySave()->LimitedRefineries()) {
        if (element.id == id.Value()) {
            stored = element;
            break;
        }
    }

    // Null when there is no game manager; a cached entity is not rebuilt when one appears later.
    const Ref<Vornack::Clockwork::Satellite> clock = GameManager::I ? GameManager::I->satellite : nullptr;
    Shared<LimitedRefineryEntity> entity;
    Shared<TimedLimitedRefineryEntity> timed;
    if (id.Timed()) {
        timed = MakeShared<TimedLimitedRefineryEntity>(id, _saveManager, clock, this);
        entity = timed;
    } else {
        entity = MakeShared<LimitedRefineryEntity>(id, _saveManager, clock, this);
    }

    if (record) {
        entity->recipeCatalog = _recipeCatalogFactory.Create(record->recipeCatalog);
        if (record->levelCatalog) {
            entity->levelCatalog =
                _levelCatalogRepository->Get(Levels::LimitedRefineryLevelCatalogId(record->levelCatalog->Name(), ""));
        }
        entity->offerRewardedAdId = record->offerRewardedAdId;
    } else {
        // The entity is still filled from the save and cached, but gets no recipe or level catalog
        // here.
        Log::Error("No limited refinery record {}", id.RecordId());
    }
    entity->SetInputAmount(stored.inputAmount);
    entity->SetOutputAmount(stored.outputAmount);
    entity->SetOutputAt(FromUnixSeconds(stored.outputAt));
    entity->SetLevelIndex(stored.levelIndex);
    if (timed) timed->SetTimerStartedAt(FromUnixSeconds(stored.timerStartedAt));
    entity->SetState(stored.state);
    entity->offerUnlocked = stored.offerUnlocked;
    return _cache.emplace(id, entity).first->second;
}

void LimitedRefineryRepository::Save(const LimitedRefineryEntity& entity) {
    LimitedRefinerySave& save = *_saveManager->GetLimitedRefinerySave();
    auto& stored = save.LimitedRefineries();
    // Removing before adding leaves one object per id, even if the list held duplicates. The saved
    // object moves to the end, so the order of the list can change with each save.
    std::erase_if(stored,
                  [&](const LimitedRefineryEntityStorageObject& element) { return element.id == entity.Id().Value(); });
    stored.push_back(LimitedRefineryEntity::Get(entity));
    save.Save(true);
}

Asset<LimitedRefineryRecord> LimitedRefineryRepository::FindRecord(const std::string& recordId) const {
    for (const Asset<LimitedRefineryRecord>& record : _assets.limitedRefineryRecords) {
        // Empty slots in the asset list are skipped, and the first matching name wins.
        if (record && record->Name() == recordId) return record;
    }
    return nullptr;
}

}  // namespace Qivra::World::LimitedRefineries
