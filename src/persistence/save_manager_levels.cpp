/*
 * Finds or makes the level records, whose files are named by save id. Loading tries the level's
 * own file, then the one under its old index, then a variant of the first level, and makes a fresh
 * record last. A record taken from another file is bound to the level's own file, so that later
 * saves go there. The methods that install a previous level set `_previousLevelSaveLoaded` along
 * with the slot, because Records() relies on that flag.
 */
#include "engine/core/text.h"
#include "persistence/first_level_ids.h"
#include "persistence/level_save_ids.h"
#include "persistence/records/game_save.h"
#include "persistence/records/level_save.h"
#include "persistence/save_loading.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_data.h"

namespace {

/// A construction site that only the redesigned first level has.
constexpr int NEW_ZORI_CONSTRUCTION_INDEX = 2425;

/// The variant whose progress a first level without a file takes over; empty for any other level.
std::string_view VariantOf(std::string_view levelSaveId) {
    // An id that is itself the variant is answered with itself, which only means that its own file
    // is tried once more.
    if (levelSaveId == LEVEL1_ZORI_REDESIGN_KEY || levelSaveId == LEVEL1_ZORI_REDESIGN_ALT1_KEY)
        return LEVEL1_ZORI_REDESIGN_ALT1_KEY;
    if (levelSaveId == LEVEL1_KEY || levelSaveId == LEVEL1_CUTSCENE_KEY || levelSaveId == LEVEL1_CUTSCENE_ALT_KEY)
        return LEVEL1_CUTSCENE_ALT_KEY;
    return {};
}

Shared<LevelSave> UnsavedLevel(SaveManager& hub) {
    auto record = MakeShared<LevelSave>();
    record->Initialize(hub, FileInfoOf<LevelSave>(hub, SaveFileInfo::UNSAVED_INDEX), {});
    return record;
}

}  // namespace

SaveFileInfo SaveManager::LevelFile(std::string_view fileName) const {
    return Files().GetFileInfo(LevelSave::FORMAT.fileDirectory, fileName);
}

void SaveManager::LoadLevelSaves(const LevelData& currentLevelData, const LevelData* previousLevelData) {
    // A level override that is not saved gets stand-alone records for both slots and returns
    // before any file is read. The previous level's flag is not touched.
    if (const auto& levelOverride = GameManager::LevelOverride; levelOverride && !levelOverride->Save()) {
        _currentLevelSave = UnsavedLevel(*this);
        _previousLevelSave = UnsavedLevel(*this);
        return;
    }
    WaitForFiles();
    LoadOwnLevelSave(SaveIdOfLevel(currentLevelData.Id()), _currentLevelSave);

    // This reads the game record, so LoadMainSaves must have run. When both ids are equal, a
    // second record would be bound to the same file as the current one, so none is loaded.
    const std::string& previousSaveId = _gameSave->PreviousLevelSaveId();
    if (previousLevelData && !previousSaveId.empty() && previousSaveId != _gameSave->CurrentLevelSaveId()) {
        _previousLevelSaveLoaded = true;
        LoadOwnLevelSave(SaveIdOfLevel(previousLevelData->Id()), _previousLevelSave);
    }
}

void SaveManager::LoadOwnLevelSave(const std::string& levelSaveId, Shared<LevelSave>& slot) {
    // The order matters: the level's own file wins over the one under the old index. CheckOldSave
    // empties the slot first, so nothing from the first attempt reaches the later steps.
    if (LoadSaveFile(*this, LevelFile(levelSaveId), slot, true, true) || CheckOldSave(levelSaveId, slot, true)) return;
    if (const std::string_view variant = VariantOf(levelSaveId); !variant.empty())
        AdoptVariant(variant, levelSaveId, slot);
    // CheckOldSave can answer false and still leave a fresh record in the slot. That one is kept.
    if (!slot) slot = FreshLevelSave(levelSaveId);
}

Shared<LevelSave> SaveManager::LoadLevelSave(const std::string& levelSaveId, bool instantiate) {
    if (levelSaveId.empty()) return {};
    WaitForFiles();

    Shared<LevelSave> record;
    // Both lookups are told not to make a record, so the choice stays with `instantiate` at the
    // end.
    if (LoadSaveFile(*this, LevelFile(levelSaveId), record, true, false) || CheckOldSave(levelSaveId, record, false))
        return record;
    // This is narrower than VariantOf: the ids of the redesigned level take over no variant here.
    const bool hadVariant = levelSaveId == LEVEL1_KEY || levelSaveId == LEVEL1_CUTSCENE_KEY;
    if (hadVariant && AdoptVariant(LEVEL1_CUTSCENE_ALT_KEY, levelSaveId, record)) return record;
    return instantiate ? FreshLevelSave(levelSaveId) : nullptr;
}

bool SaveManager::CheckOldSave(const std::string& levelSaveId, Shared<LevelSave>& levelSave, bool instantiate) {
    levelSave = nullptr;
    const int index = AssetManager::I->GetLevelIndex(levelSaveId);
    if (index == SaveFileInfo::NO_INDEX) return false;
    if (!LoadSaveFile(*this, FileInfoOf<LevelSave>(*this, index), levelSave, true, instantiate)) return false;

    // Both designs of the first level had the same index.
    if (levelSave->ContainsConstruction(NEW_ZORI_CONSTRUCTION_INDEX) ==
        ContainsText(levelSaveId, LEVEL1_ZORI_REDESIGN_KEY)) {
        // Contents and id agree: the file has construction 2425 and the id contains the redesign
        // key, or neither is the case.
        levelSave->OverrideFileInfo(LevelFile(levelSaveId));
    } else {
        // The progress belongs to the other design, so this level starts afresh. The answer is
        // still true, which keeps the caller from trying a variant.
        levelSave = FreshLevelSave(levelSaveId);
    }
    return true;
}

bool SaveManager::AdoptVariant(std::string_view variantSaveId, const std::string& levelSaveId,
                               Shared<LevelSave>& levelSave) {
    if (!LoadSaveFile(*this, LevelFile(variantSaveId), levelSave, true, false)) return false;
    levelSave->OverrideFileInfo(LevelFile(levelSaveId));
    return true;
}

Shared<LevelSave> SaveManager::FreshLevelSave(const std::string& fileName) {
    auto record = InstantiateSave<LevelSave>();
    record->Initialize(*this, LevelFile(fileName), {});
    return record;
}

void SaveManager::OverrideCurrentLevelSave(const std::string& fileName) {
    _currentLevelSave = FreshLevelSave(fileName);
}

void SaveManager::ReplaceLevelSaves(Shared<LevelSave> current, const std::string& currentFile,
                                    Shared<LevelSave> previous, const std::string& previousFile) {
    _currentLevelSave = current ? current : FreshLevelSave(currentFile);
    // The next line reads this flag. No record but a file name gives true and a fresh record; no
    // record and an empty name give false and an empty slot.
    _previousLevelSaveLoaded = previous || !previousFile.empty();
    _previousLevelSave = previous ? previous : _previousLevelSaveLoaded ? FreshLevelSave(previousFile) : nullptr;
    for (const Shared<LevelSave>& level : {_currentLevelSave, _previousLevelSave}) {
        if (level) QueueWrite(*level);
    }
}

void SaveManager::OverridePreviousLevelSave(const std::string& fileName) {
    _previousLevelSaveLoaded = !fileName.empty();
    _previousLevelSave = _previousLevelSaveLoaded ? FreshLevelSave(fileName) : nullptr;
}
