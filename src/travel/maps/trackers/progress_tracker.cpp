/*
 * Answers progress as a fraction for a level key, a planet or the current level. The planet and
 * current-level queries build on the lookup by key, which reads the running level live and takes
 * others from their save. FormatPercentageFloat turns such a fraction into text.
 */
#include "travel/maps/trackers/progress_tracker.h"

#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/repositories/level_repository.h"
#include "shell/repositories/repository_collection.h"
#include "world/level/level.h"

namespace Managers {

REGISTER_COMPONENT(ProgressTracker);

void ProgressTracker::OnCreated() {
    ClaimInstance(I);
}

float ProgressTracker::GetProgressPercentageByLevelKey(const std::string& levelKey) const {
    const Ref<Level> level = LevelManager::CurrentLevel;
    // The running level must be tried first, as its saved figure may lag behind the live one.
    if (level && level->GetLevelPlanetData() && level->GetLevelPlanetData()->Id() == levelKey) {
        return level->GetCurrentProgressPercentage();
    }
    const auto entity = AssetManager::Repositories().levelRepository->Get(levelKey);
    // A level without an entry or a save counts as 0, so a dungeon not yet played pulls its
    // planet's average down.
    if (!entity) return 0;
    const Shared<LevelSave> save = SaveManager::I->LoadLevelSave(entity->saveId, false);
    return save ? save->ProgressPercentage() : 0;
}

float ProgressTracker::GetProgressPercentageByLevelPlanetData(const LevelPlanetData& planetData,
                                                              bool includeConnectedDungeons) const {
    const float own = GetProgressPercentageByLevelKey(planetData.Id());
    if (!includeConnectedDungeons || planetData.connectedDungeon.empty()) return own;
    float sum = own;
    for (const Asset<LevelPlanetData>& dungeon : planetData.connectedDungeon) {
        if (dungeon) sum += GetProgressPercentageByLevelKey(dungeon->Id());
    }
    // The 1 stands for the planet itself: 0.9 with dungeons at 0.6 and 0.3 gives 1.8 / 3 = 0.6.
    return sum / static_cast<float>(planetData.connectedDungeon.size() + 1);
}

float ProgressTracker::GetCurrentLevelProgressPercentage(bool includeConnectedDungeons) const {
    const Ref<Level> level = LevelManager::CurrentLevel;
    if (!level) return 0;
    // Dungeons are listed in the planet data, so without it only the level's own progress can be
    // given.
    if (!includeConnectedDungeons || !level->GetLevelPlanetData()) return level->GetCurrentProgressPercentage();
    return GetProgressPercentageByLevelPlanetData(*level->GetLevelPlanetData(), true);
}

std::string ProgressTracker::FormatPercentageFloat(float fraction) {
    // The cast cuts the fraction off rather than rounding: 0.999 shows as "99%", and 1.25 as
    // "125%".
    return Format("{0}%", static_cast<int>(fraction * 100.0f));
}

}  // namespace Managers
