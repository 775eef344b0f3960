/*
 * Works out achievement values from the saves and hands them to AchievementManager, one
 * achievement for each updater. Control enters through UpdateAchievement, whose checks stand
 * before the virtual ExecuteUpdate. Each subclass computes a number there and ends in Set, or in
 * SetToMax when its condition is simply met or not. Two subclasses fetch their save in Initialize
 * and keep it, so Initialize has to run before their first update; the others reach for the
 * singletons on each run.
 */
#include "progression/achievements/updaters/achievement_updaters.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/text.h"
#include "engine/core/type_name.h"
#include "engine/data/fields.h"
#include "persistence/records/challenge_save.h"
#include "persistence/records/game_save.h"
#include "persistence/records/item_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_data_cache.h"
#include "persistence/save_manager.h"
#include "persistence/stored_values.h"
#include "progression/achievements/achievement_manager.h"

namespace Qivra::Achievements::Updaters {

REGISTER_BASE_COMPONENT(AchievementUpdater);
REGISTER_COMPONENT(AllChallengesCompletedAchievementUpdater);
REGISTER_COMPONENT(AllMaxedOutAchievementUpdater);
REGISTER_COMPONENT(AllResourcesGatheredTotalAchievementUpdater);
REGISTER_COMPONENT(IHaveThePowerAchievementUpdater);
REGISTER_COMPONENT(MountablePurchasedAchievementUpdater);
REGISTER_COMPONENT(ResourceGatheredTotalAchievementUpdater);
REGISTER_COMPONENT(TheEndAchievementUpdater);

void AchievementUpdater::Describe(Fields& fields) {
    fields("id", id);
}

Shared<AchievementEntity> AchievementUpdater::Entity() const {
    return AchievementManager::I->Get(id);
}

void AchievementUpdater::Validate(std::vector<std::string>& problems) {
    // typeid of the dereferenced object gives the concrete subclass, so the message names the
    // updater that lacks the id.
    if (id.empty()) problems.push_back("No Id for " + TypeName(typeid(*this)));
}

void AchievementUpdater::UpdateAchievement() {
    if (!AchievementManager::UpdateAllowed) return;
    const auto entity = Entity();
    // An unknown achievement and a completed one are both skipped, so a subclass does no work for
    // them.
    if (entity && !entity->Completed()) ExecuteUpdate();
}

void AchievementUpdater::Set(float value) {
    // The value is a whole total, not an increment. Running again on unchanged saves therefore
    // passes the same number.
    AchievementManager::I->Set(id, value);
}

void AchievementUpdater::SetToMax() {
    if (const auto entity = Entity()) Set(entity->MaxValue());
}

void AllChallengesCompletedAchievementUpdater::ExecuteUpdate() {
    const auto& challenges = SaveManager::I->Challenges()->Challenges();
    // A challenge counts from a confirmed progress of 3 upwards: progress values of 2, 3 and 5
    // give an achievement value of 2.
    Set(static_cast<float>(
        std::ranges::count_if(challenges, [](const auto& challenge) { return challenge->confirmedProgress > 2; })));
}

void AllMaxedOutAchievementUpdater::Tool::Describe(Fields& fields) {
    fields("Type", Type);
    fields("Key", Key);
}

void AllMaxedOutAchievementUpdater::Armor::Describe(Fields& fields) {
    fields("Type", Type);
    fields("Key", Key);
}

void AllMaxedOutAchievementUpdater::Describe(Fields& fields) {
    AchievementUpdater::Describe(fields);
    fields("tools", tools);
    fields("armors", armors);
}

void AllMaxedOutAchievementUpdater::Initialize() {
    _itemSave = SaveManager::I->Items();
}

void AllMaxedOutAchievementUpdater::Validate(std::vector<std::string>& problems) {
    AchievementUpdater::Validate(problems);
    const std::string className = "AllMaxedOutAchievementUpdater";
    // The projection compares each entry's Key with the empty string, so this finds the first tool
    // without a key.
    const auto tool = std::ranges::find(tools, "", &Tool::Key);
    const auto armor = std::ranges::find(armors, "", &Armor::Key);
    // Only the first problem found is reported. A missing armor key shows up only once both lists
    // are filled and all tools have keys.
    if (tools.empty()) {
        problems.push_back("Tools collection of " + className + " is empty");
    } else if (armors.empty()) {
        problems.push_back("Armors collection of " + className + " is empty");
    } else if (tool != tools.end()) {
        problems.push_back(Format("No tool key for type {0} of {1}", tool->Type, className));
    } else if (armor != armors.end()) {
        problems.push_back(Format("No armor key for type {0} of {1}", armor->Type, className));
    }
}

void AllMaxedOutAchievementUpdater::ExecuteUpdate() {
    // all_of is true for an empty range, so without this check an empty list would count as fully
    // unlocked.
    if (tools.empty() || armors.empty()) return;
    if (!std::ranges::all_of(tools, [&](const Tool& tool) { return _itemSave->IsToolUnlocked(tool.Key); })) return;
    if (!std::ranges::all_of(armors, [&](const Armor& armor) { return _itemSave->IsArmorUnlocked(armor.Key); })) return;
    SetToMax();
}

void AllResourcesGatheredTotalAchievementUpdater::Initialize() {
    _resourceSave = SaveManager::I->Resources();
}

void AllResourcesGatheredTotalAchievementUpdater::ExecuteUpdate() {
    int sum = 0;
    // Signed overflow is undefined in C++, so the totals are added through SaturatingSum instead
    // of a plain plus.
    for (const auto& resource : _resourceSave->Resources()) sum = SaturatingSum(sum, resource->total);
    Set(static_cast<float>(sum));
}

void IHaveThePowerAchievementUpdater::ExecuteUpdate() {
    const auto& tools = SaveManager::I->Items()->UnlockedTools();
    if (std::ranges::any_of(tools, [](const auto& tool) { return tool.type == ToolType::Sword; })) SetToMax();
}

void MountablePurchasedAchievementUpdater::Describe(Fields& fields) {
    AchievementUpdater::Describe(fields);
    fields("mountableRefineryDataKeys", mountableRefineryDataKeys);
}

void MountablePurchasedAchievementUpdater::ExecuteUpdate() {
    const auto& free = SaveManager::I->Game()->FreeRefineries();
    // One listed key among the free refineries is enough. An empty list needs no check of its own
    // here, because any_of is then false.
    if (std::ranges::any_of(mountableRefineryDataKeys, [&](const std::string& key) { return Holds(free, key); }))
        SetToMax();
}

void ResourceGatheredTotalAchievementUpdater::Describe(Fields& fields) {
    AchievementUpdater::Describe(fields);
    fields("type", type);
}

void ResourceGatheredTotalAchievementUpdater::ExecuteUpdate() {
    const auto resource = SaveManager::I->Resources()->Resources().Find(type);
    // A resource type without an entry in the save counts as 0.
    Set(resource ? static_cast<float>(resource->total) : 0.0f);
}

void TheEndAchievementUpdater::ExecuteUpdate() {
    // The cache may not exist yet; the updater then falls back to the number of unlocked levels.
    if (SaveDataCache::I && SaveDataCache::I->LastConstructionCompleted()) {
        SetToMax();
        // Without this return the level count below would be set right after the maximum.
        return;
    }
    Set(static_cast<float>(SaveManager::I->Game()->UnlockedLevelSaveIds().size()));
}

}  // namespace Qivra::Achievements::Updaters
