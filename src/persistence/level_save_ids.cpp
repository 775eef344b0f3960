/*
 * Turns level ids and old level numbers into save ids through the level repository, and answers
 * with an empty string or false when it finds no level.
 */
#include "persistence/level_save_ids.h"

#include "engine/core/text.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/repositories/level_repository.h"
#include "shell/repositories/repository_collection.h"

std::string SaveIdOfLevel(const std::string& levelId) {
    const auto level = AssetManager::Repositories().levelRepository->Get(levelId);
    return level ? level->saveId : "";
}

bool LevelIdUnlocked(const std::string& levelId) {
    const auto level = AssetManager::Repositories().levelRepository->Get(levelId);
    return level && SaveManager::I->Game()->LevelUnlocked(level->saveId);
}

std::string SaveIdOfOldIndex(int index) {
    const std::string levelId = AssetManager::I->GetLevelId(index);
    // A blank id ends here, without a search in the repository.
    return IsBlank(levelId) ? "" : SaveIdOfLevel(levelId);
}
