/*
 * Applies a list of resource amounts to the running save and collects the stored saves of unlocked
 * levels. Both work through `SaveManager::I` and do nothing, or return an empty map, while it is
 * missing.
 */
#include "debug/debug_tools.h"

#include "engine/data/fields.h"
#include "persistence/records/game_save.h"
#include "persistence/records/level_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/repositories/level_repository.h"
#include "shell/repositories/repository_collection.h"

REGISTER_ASSET(DebugResourceSetter);
REGISTER_ASSET(SaveCreator);

void DebugResourceSetter::DebugResource::Describe(Fields& fields) {
    fields("type", type);
    fields("amount", amount);
}

void DebugResourceSetter::Describe(Fields& fields) {
    fields("resources", resources);
}

void DebugResourceSetter::AddValues() const {
    if (resources.empty() || !SaveManager::I) return;
    for (const DebugResource& resource : resources) {
        SaveManager::I->Resources()->AddResource(resource.type, resource.amount, {.save = true, .refresh = true});
    }
}

void DebugResourceSetter::ResetToValues() const {
    // An empty list resets nothing, rather than clearing all resources.
    if (resources.empty() || !SaveManager::I) return;
    // All records are cleared before the first amount is added, so entries for the same resource
    // add up: 5 and 3 give 8, where clearing inside the adding loop would leave 3.
    for (const DebugResource& resource : resources) SaveManager::I->Resources()->ClearResource(resource.type);
    AddValues();
}

void SaveCreator::Describe(Fields& fields) {}

std::map<std::string, Shared<LevelSave>> SaveCreator::LoadLevels() const {
    std::map<std::string, Shared<LevelSave>> levels;
    if (!SaveManager::I) return levels;
    for (const std::string& saveId : SaveManager::I->Game()->UnlockedLevelSaveIds()) {
        // Skips a save id that the level repository does not know.
        if (!AssetManager::Repositories().levelRepository->GetWithSaveId(saveId)) continue;
        if (Shared<LevelSave> level = SaveManager::I->LoadLevelSave(saveId, false)) levels[saveId] = level;
    }
    return levels;
}
