/*
 * Stores objective progress per planet under its levelSaveId: the current objective, amounts,
 * completed flags and reached triggers. Initialize loads the data through SaveBase, then merges
 * planets with the same key and rebuilds the objective caches. Methods that take just an objective
 * or trigger index work on CurrentPlanet, which follows the level being played, so the same index
 * means another record once the level changes.
 */
#include "persistence/records/objective_save.h"

#include "engine/data/fields.h"
#include "persistence/first_level_ids.h"
#include "persistence/level_save_ids.h"
#include "persistence/stored_values.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"

void ObjectiveSaveData::Describe(Fields& fields) {
    fields("i", index);
    fields("a", amount);
    fields("c", completed);
}

void PlanetObjectiveSaveData::Describe(Fields& fields) {
    fields("p", planetIndex);
    fields("k", levelSaveId);
    fields("a", currentObjectiveIndex);
    fields("b", objectives.Stored());
    fields("x", reachedTriggerIndexes);
}

void ObjectiveSave::Describe(Fields& fields) {
    SaveBase::Describe(fields);
    fields("a", _planets.Stored());
}

void ObjectiveSave::Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data) {
    SaveBase::Initialize(manager, fileInfo, data);
    MergeRepeatedPlanets();
    // Comes after the merge, which can overwrite a planet together with its objectives; a cache
    // rebuilt earlier could be out of step.
    for (const auto& planet : _planets) planet->objectives.RebuildCacheDroppingRepeats();
}

void ObjectiveSave::Migrate(std::string_view) {
    for (const auto& planet : _planets) {
        std::string& key = planet->levelSaveId;
        // Unversioned: a planet is found by its old index "p"; "k" takes the save id of that level.
        if (SavedVersion().value_or("").empty()) {
            // An empty result means no save id is known for the old index, and the planet then
            // keeps the key it has.
            if (std::string saveId = SaveIdOfOldIndex(planet->planetIndex); !saveId.empty()) key = std::move(saveId);
        } else if (SavedBefore("3.0.0") && (key == LEVEL1_CUTSCENE_KEY || key == LEVEL1_CUTSCENE_ALT_KEY)) {
            // 3.0.0: the cut-scene variants of the first level in "k" become the first level.
            key = LEVEL1_KEY;
        }
    }
}

// Needed because migration can give two planets the same key. The one with the higher
// currentObjectiveIndex wins as a whole: with 2 and 5, the record at 5 is kept and nothing of the
// other is mixed in. On a tie the kept record stays.
void ObjectiveSave::MergeRepeatedPlanets() {
    // A copy of the list, taken before the rebuild drops the repeats that the loop still has to
    // compare.
    const auto all = _planets.Stored();
    _planets.RebuildCacheDroppingRepeats();
    for (const auto& planet : all) {
        // Used without a null check: the rebuild drops only repeats, so each key in the copy still
        // has an entry.
        const auto kept = _planets.Find(planet->levelSaveId);
        if (planet->currentObjectiveIndex > kept->currentObjectiveIndex) *kept = *planet;
    }
}

std::string ObjectiveSave::CurrentObjectiveLevelSaveId() const {
    const std::string levelId = LevelManager::CurrentLevelId();
    const bool inDungeon = LevelManager::CurrentPlanetData()->type == PlanetType::Dungeon;
    // A dungeon counts toward its parent level, so progress made inside it lands in the parent's
    // record.
    return SaveIdOfLevel(inDungeon ? AssetManager::Assets().GetParentLevelId(levelId) : levelId);
}

Shared<PlanetObjectiveSaveData> ObjectiveSave::GetPlanetObjectiveSaveData(const std::string& levelSaveId) {
    return GetOrCreate(_planets, levelSaveId);
}

Shared<PlanetObjectiveSaveData> ObjectiveSave::CurrentPlanet() {
    return GetPlanetObjectiveSaveData(CurrentObjectiveLevelSaveId());
}

// Takes the level's save id instead of using the current planet, so another level's progress can
// be reset too.
void ObjectiveSave::ResetPlanetObjectiveSaveData(const std::string& levelSaveId) {
    _planets.Remove(levelSaveId);
    Save(true);
}

// Creates a missing objective, so the amount and completed queries below can add an entry too,
// without saving it.
Shared<ObjectiveSaveData> ObjectiveSave::GetObjectiveSaveData(int objectiveIndex) {
    return GetOrCreate(CurrentPlanet()->objectives, objectiveIndex);
}

int ObjectiveSave::GetCurrentObjectiveIndex() {
    return CurrentPlanet()->currentObjectiveIndex;
}

void ObjectiveSave::SetCurrentObjective(int objectiveIndex) {
    CurrentPlanet()->currentObjectiveIndex = objectiveIndex;
    Save(true);
}

int ObjectiveSave::GetObjectiveAmount(int objectiveIndex) {
    return GetObjectiveSaveData(objectiveIndex)->amount;
}

void ObjectiveSave::SetObjectiveAmount(int objectiveIndex, int newAmount) {
    GetObjectiveSaveData(objectiveIndex)->amount = newAmount;
    Save(true);
}

void ObjectiveSave::AddObjectiveAmount(int objectiveIndex, int amountToAdd) {
    Increase(GetObjectiveSaveData(objectiveIndex)->amount, amountToAdd);
    Save(true);
}

bool ObjectiveSave::IsObjectiveCompleted(int objectiveIndex) {
    return GetObjectiveSaveData(objectiveIndex)->completed;
}

void ObjectiveSave::SetObjectiveCompleted(int objectiveIndex) {
    GetObjectiveSaveData(objectiveIndex)->completed = true;
    Save(true);
}

bool ObjectiveSave::GetTriggerReached(int triggerIndex) {
    return Holds(CurrentPlanet()->reachedTriggerIndexes, triggerIndex);
}

void ObjectiveSave::SetTriggerReached(int triggerIndex) {
    // Saves only if the index was newly added, so reaching the same trigger again causes no
    // further save.
    SaveIf(AppendOnce(CurrentPlanet()->reachedTriggerIndexes, triggerIndex));
}
