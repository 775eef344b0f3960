/*
 * Keeps lifetime statistics, some as counters of its own and some worked out from other records.
 * `Initialize` refreshes the derived figures, so the prestige, skin, resource and game records
 * must be usable by then. `IncreaseStatistic` adds to the stored counters, while
 * `GetStatisticValue` asks the source first where there is one and otherwise reads the counter.
 * Both find the counter through `CounterOf`.
 */
#include "persistence/records/statistic_save.h"

#include <set>

#include "engine/data/fields.h"
#include "persistence/records/game_save.h"
#include "persistence/records/level_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "persistence/stored_values.h"
#include "progression/achievements/achievement_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/repositories/level_repository.h"
#include "shell/repositories/repository_collection.h"

namespace {

// Can be empty, so callers test it before use and report 0 without a manager.
const Ref<Qivra::Achievements::AchievementManager>& Manager() {
    return Qivra::Achievements::AchievementManager::I;
}

}  // namespace

void StatisticSave::Describe(Fields& fields) {
    SaveBase::Describe(fields);
    fields("r", _resourcesGathered);
    fields("k", _totalKills);
    fields("d", _totalDeaths);
    fields("q", _totalQuestsCompleted);
    fields("c", _totalCoinsGathered);
    fields("t", _totalTilesUnlocked);
    fields("s", _totalSkinsUnlocked);
    fields("p", _homePrestigeLevel);
    fields("ch", _totalChallengesCompleted);
}

void StatisticSave::Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data) {
    SaveBase::Initialize(manager, fileInfo, data);
    _totalTilesUnlocked = GetUnlockedTiles();
    _totalSkinsUnlocked = UnlockedSkinCount();
    _homePrestigeLevel = manager.Prestige()->PrestigeLevel();
    // Zero is taken as not counted yet: the counter starts from the resource record's all-time
    // total. A counter above zero is kept, as it may have grown on its own.
    if (_totalCoinsGathered == 0) _totalCoinsGathered = GetCoinsAmount();
    if (_resourcesGathered == 0) _resourcesGathered = GetCollectedResourcesTotal();
    Save(true);
}

// Returns a pointer into this record, or null for a kind without a stored counter, such as
// `AchievementsCompleted`. Both callers must check for null.
int* StatisticSave::CounterOf(StatisticType type) {
    switch (type) {
        case StatisticType::Resources: return &_resourcesGathered;
        case StatisticType::Kills: return &_totalKills;
        case StatisticType::Deaths: return &_totalDeaths;
        case StatisticType::Quests: return &_totalQuestsCompleted;
        case StatisticType::Coins: return &_totalCoinsGathered;
        case StatisticType::Tiles: return &_totalTilesUnlocked;
        case StatisticType::Skins: return &_totalSkinsUnlocked;
        case StatisticType::Prestige: return &_homePrestigeLevel;
        case StatisticType::Challenge: return &_totalChallengesCompleted;
        default: return nullptr;
    }
}

void StatisticSave::IncreaseStatistic(StatisticType type, int amount) {
    if (int* counter = CounterOf(type)) Increase(*counter, amount);
    // Marks the record even when the kind has no counter and nothing was added.
    Save(true);
}

int StatisticSave::GetStatisticValue(StatisticType type) {
    switch (type) {
        // These kinds return the source's figure, so an increase of their stored counter doesn't
        // show here directly.
        case StatisticType::Coins: return GetCoinsAmount();
        case StatisticType::Tiles: return GetUnlockedTiles();
        case StatisticType::Skins: return UnlockedSkinCount();
        case StatisticType::Prestige: return Hub().Prestige()->PrestigeLevel();
        case StatisticType::AchievementsCompleted: return Manager() ? Manager()->GetCompletedAmount() : 0;
        case StatisticType::AchievementTotalScore: return Manager() ? Manager()->GetTotalScore() : 0;
        default: break;
    }
    const int* counter = CounterOf(type);
    return counter ? *counter : 0;
}

// Adds up the opened tiles of the unlocked levels and keeps the highest sum seen. Despite the name
// it can write: it stores a new maximum and marks the record.
int StatisticSave::GetUnlockedTiles() {
    const std::vector<std::string>& unlocked = Hub().Game()->UnlockedLevelSaveIds();
    int sum = 0;
    // The first level can be listed twice.
    for (const std::string& levelSaveId : std::set(unlocked.begin(), unlocked.end())) {
        // An id that the repository doesn't know is skipped, so it adds no tiles.
        if (!AssetManager::Repositories().levelRepository->GetWithSaveId(levelSaveId)) continue;
        if (const auto level = Hub().LoadLevelSave(levelSaveId, false)) Increase(sum, level->OpennedTiles());
    }
    // The figure never falls here: with 120 stored, a sum of 90 still returns 120, while 130 is
    // stored and returned.
    if (sum > _totalTilesUnlocked) {
        _totalTilesUnlocked = sum;
        Save(true);
    }
    return _totalTilesUnlocked;
}

int StatisticSave::GetCoinsAmount() const {
    // `Find` creates no entry, so a player who never touched coins gets 0 and the resource record
    // stays as it was.
    const auto coins = Hub().Resources()->Resources().Find(ResourceType::Coin);
    return coins ? coins->total : 0;
}

int StatisticSave::GetCollectedResourcesTotal() const {
    // Summed in 64 bits because a few large totals overflow an int: twice 2,000,000,000 is already
    // past 2,147,483,647. Only the finished sum is narrowed.
    std::int64_t sum = 0;
    for (const auto& resource : Hub().Resources()->Resources()) sum += resource->total;
    return Saturate(sum);
}

// Counts the default skin as well, so a new record gives 1.
int StatisticSave::UnlockedSkinCount() const {
    return static_cast<int>(Hub().Skins()->CharactersUnlocked().size());
}
