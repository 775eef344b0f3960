/*
 * Keeps level records at hand so that GetLevelSave loads each level once until CacheData clears
 * them. Whether the last level's final portal is complete is held as a flag: CacheData sets it
 * from the loaded record, and UpdateLastConstructionCompleted refreshes it from the current
 * level's record, if that level is the last one.
 */
#include "persistence/save_data_cache.h"

#include "engine/data/fields.h"
#include "persistence/level_save_ids.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "shell/levels/level_manager.h"

REGISTER_COMPONENT(SaveDataCache);

namespace {

Shared<LevelSave> LoadSave(const std::string& levelId) {
    return SaveManager::I->LoadLevelSave(SaveIdOfLevel(levelId), false);
}

std::string LastLevelId() {
    const auto& sequence = LevelManager::I->GetLevelSequence().sequence;
    return sequence.empty() ? "" : sequence.back();
}

}  // namespace

void SaveDataCache::Describe(Fields& fields) {
    fields("lastLevelCompletedPortalConstructionIndex", lastLevelCompletedPortalConstructionIndex);
}

void SaveDataCache::CacheData() {
    _levelSaves.clear();
    CacheLastConstructionCompleted();
}

Shared<LevelSave> SaveDataCache::GetLevelSave(const std::string& levelId) {
    // An absent result is stored too, so a level without a record is not looked up again before
    // the next CacheData.
    if (!_levelSaves.contains(levelId)) _levelSaves.emplace(levelId, LoadSave(levelId));
    return _levelSaves.at(levelId);
}

void SaveDataCache::CacheLastConstructionCompleted() {
    _lastConstructionCompleted = FinalPortalCompleted(LoadSave(LastLevelId()));
}

void SaveDataCache::UpdateLastConstructionCompleted() {
    if (LevelManager::CurrentLevelId() == LastLevelId())
        _lastConstructionCompleted = FinalPortalCompleted(SaveManager::I->CurrentLevel());
}

bool SaveDataCache::FinalPortalCompleted(const Shared<LevelSave>& levelSave) const {
    if (!levelSave) return false;
    const auto portal = levelSave->Constructions().Find(lastLevelCompletedPortalConstructionIndex);
    return portal && portal->completed;
}
