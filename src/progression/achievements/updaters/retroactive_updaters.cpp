/*
 * Looks through stored level data for things already done and credits their achievements through
 * AchievementManager. Initialize runs UpdateAchievement, which goes on to ExecuteUpdate only while
 * updates are allowed. The updaters for single elements share one loop and differ in their
 * Completed test, while the group updater needs every element of a group to pass. Both set the
 * achievement to its maximum; the pickup updater sets a count instead. Level saves come from
 * SaveDataCache, and a level without one is passed over.
 */
#include "progression/achievements/updaters/retroactive_updaters.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "persistence/records/level_save.h"
#include "persistence/save_data_cache.h"
#include "progression/achievements/achievement_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_record.h"

namespace Qivra::Achievements::RetroactiveUpdaters {

REGISTER_COMPONENT(ConstructionAchievementRetroactiveUpdater);
REGISTER_COMPONENT(CustomPawnSpawnerAchievementRetroactiveUpdater);
REGISTER_COMPONENT(KrakenAchievementRetroactiveUpdater);
REGISTER_COMPONENT(PickupAchievementRetroactiveUpdater);
REGISTER_COMPONENT(MultipleLevelElementAchievementRetroactiveUpdater);
REGISTER_COMPONENT(TotalPickupAchievementRetroactiveUpdater);

namespace {

// Null when the record is not assigned, when there is no cache, or when the cache returns no save.
// Callers take null as nothing to credit.
Shared<LevelSave> LevelSaveOf(const Asset<LevelRecord>& record) {
    return record && SaveDataCache::I ? SaveDataCache::I->GetLevelSave(record->id) : nullptr;
}

void Complete(const std::string& id, const Shared<AchievementEntity>& entity) {
    // The maximum is read from the entity, so the authored limit can change without touching the
    // updaters.
    if (entity) AchievementManager::I->Set(id, entity->MaxValue());
}

}  // namespace

void AchievementRetroactiveUpdater::UpdateAchievement() {
    // Unlike AchievementUpdater, this does not look at whether the achievement is already
    // completed; a subclass that cares checks it itself.
    if (AchievementManager::UpdateAllowed) ExecuteUpdate();
}

Shared<AchievementEntity> LevelElementAchievementRetroactiveUpdater::LevelElement::Entity() const {
    return AchievementManager::I->Get(Id);
}

void LevelElementAchievementRetroactiveUpdater::LevelElement::Describe(Fields& fields) {
    fields("LevelRecord", LevelRecord);
    fields("LevelElementIndex", LevelElementIndex);
    fields("Id", Id);
}

void LevelElementAchievementRetroactiveUpdater::Describe(Fields& fields) {
    fields("levelElements", levelElements);
}

void LevelElementAchievementRetroactiveUpdater::Validate(std::vector<std::string>& problems) {
    if (levelElements.empty()) {
        problems.push_back("Level Elements collection of " + ClassName() + " is empty");
        // Stops here so that an empty list gives one message.
        return;
    }
    const auto element = std::ranges::find(levelElements, "", &LevelElement::Id);
    if (element == levelElements.end()) return;
    // Names only the first element without an achievement id; others appear once it is filled in.
    // The record may be unassigned too, and the message then leaves its id blank.
    problems.push_back("No achievement id for level record with id " +
                       (element->LevelRecord ? element->LevelRecord->id : "") + ". " +
                       Format("Level element index {0} of {1}", element->LevelElementIndex, ClassName()));
}

void LevelElementAchievementRetroactiveUpdater::ExecuteUpdate() {
    for (const LevelElement& element : levelElements) {
        const auto levelSave = LevelSaveOf(element.LevelRecord);
        // Each element stands alone: one that is not done does not hold back the rest. The entity
        // is looked up only after the subclass's test has passed.
        if (levelSave && Completed(element, *levelSave)) Complete(element.Id, element.Entity());
    }
}

bool ConstructionAchievementRetroactiveUpdater::Completed(const LevelElement& levelElement,
                                                          LevelSave& levelSave) const {
    return levelSave.GetConstructionSaveData(levelElement.LevelElementIndex)->completed;
}

bool CustomPawnSpawnerAchievementRetroactiveUpdater::Completed(const LevelElement& levelElement,
                                                               LevelSave& levelSave) const {
    // One recorded death is enough: 0 is not done, 1 or more is.
    return levelSave.GetSpawnerSaveData(levelElement.LevelElementIndex)->deaths > 0;
}

bool KrakenAchievementRetroactiveUpdater::Completed(const LevelElement&, LevelSave& levelSave) const {
    // The answer belongs to the whole level, so elements that name the same level get the same
    // result.
    return levelSave.KrakenKilled();
}

bool PickupAchievementRetroactiveUpdater::Completed(const LevelElement& levelElement, LevelSave& levelSave) const {
    return levelSave.GetPickupSaveData(levelElement.LevelElementIndex)->completed;
}

void MultipleLevelElementAchievementRetroactiveUpdater::LevelElement::Describe(Fields& fields) {
    fields("Type", Type);
    fields("Index", Index);
}

Shared<AchievementEntity> MultipleLevelElementAchievementRetroactiveUpdater::LevelElementGroup::Entity() const {
    return AchievementManager::I->Get(Id);
}

void MultipleLevelElementAchievementRetroactiveUpdater::LevelElementGroup::Describe(Fields& fields) {
    fields("LevelRecord", LevelRecord);
    fields("LevelElements", LevelElements);
    fields("Id", Id);
}

void MultipleLevelElementAchievementRetroactiveUpdater::Describe(Fields& fields) {
    fields("levelElementGroups", levelElementGroups);
}

bool MultipleLevelElementAchievementRetroactiveUpdater::GroupCompleted(const LevelElementGroup& group,
                                                                       const Shared<LevelSave>& levelSave) {
    using Checker = RetroactiveCheckers::CustomPawnSpawnerMultipleLevelElementAchievementRetroactiveChecker;
    return std::ranges::all_of(group.LevelElements, [&](const LevelElement& element) {
        // The type is tested first, so the checker runs only for spawners. An element of another
        // type would make its whole group count as not done. The checker lives just for this
        // expression and shares the group's level save.
        return element.Type == LevelElementType::CustomPawnSpawner && Checker(levelSave, element.Index).Completed();
    });
}

void MultipleLevelElementAchievementRetroactiveUpdater::ExecuteUpdate() {
    for (const LevelElementGroup& group : levelElementGroups) {
        const auto levelSave = LevelSaveOf(group.LevelRecord);
        if (levelSave && GroupCompleted(group, levelSave)) Complete(group.Id, group.Entity());
    }
}

void TotalPickupAchievementRetroactiveUpdater::Describe(Fields& fields) {
    fields("id", id);
}

void TotalPickupAchievementRetroactiveUpdater::ExecuteUpdate() {
    const auto entity = AchievementManager::I->Get(id);
    // A completed achievement is left alone, which also saves the walk through all levels.
    if (!entity || entity->Completed()) return;
    int sum = 0;
    for (const std::string& levelId : LevelManager::I->GetLevelSequence().sequence) {
        if (!SaveDataCache::I) break;
        const auto levelSave = SaveDataCache::I->GetLevelSave(levelId);
        if (!levelSave || levelSave->Pickups().size() == 0) continue;
        // Adds 1 for each completed pickup and 0 for the others.
        for (const auto& pickup : levelSave->Pickups()) sum += pickup->completed ? 1 : 0;
        // Checked after a whole level, so the sum can pass the maximum. With a maximum of 10 and
        // levels holding 4, 7 and 5 completed pickups, the sums are 4 and 11; the third level is
        // not read and 11 is set.
        if (static_cast<float>(sum) >= entity->MaxValue()) break;
    }
    AchievementManager::I->Set(id, static_cast<float>(sum));
}

}  // namespace Qivra::Achievements::RetroactiveUpdaters

namespace Qivra::Achievements::RetroactiveCheckers {

bool CustomPawnSpawnerMultipleLevelElementAchievementRetroactiveChecker::Completed() const {
    // The same test as in CustomPawnSpawnerAchievementRetroactiveUpdater. Change both together, or
    // single spawners and groups will disagree on what counts as done.
    return _levelSave->GetSpawnerSaveData(_levelElementIndex)->deaths > 0;
}

}  // namespace Qivra::Achievements::RetroactiveCheckers
