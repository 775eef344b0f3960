/*
 * Counts how many of each home item were handed out as prizes; adding does not check the limit, so
 * callers ask first.
 */
#include "persistence/records/home_prize_save.h"

#include "engine/data/fields.h"
#include "persistence/stored_values.h"

void Misc::HomePrizeUnlocked::Describe(Fields& fields) {
    fields("k", key);
    fields("a", amount);
}

void HomePrizeSave::Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data) {
    SaveBase::Initialize(manager, fileInfo, data);
    _unlockedHomePrizes.RebuildCache();
}

void HomePrizeSave::AddUnlockedHomeReward(const std::string& key, int amount) {
    Increase(_unlockedHomePrizes.FindOrAdd(key)->amount, amount);
    Save(true);
}

bool HomePrizeSave::CanUseAsReward(const std::string& key, int maxAmount) const {
    // A key never handed out passes even with a limit of 0; otherwise 2 of 3 passes and 3 of 3
    // does not.
    const auto prize = _unlockedHomePrizes.Find(key);
    return !prize || prize->amount < maxAmount;
}
