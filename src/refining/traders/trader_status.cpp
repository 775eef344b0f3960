/*
 * Keeps one record for each trader in the game save and decides when its trading period starts
 * over. The records are shared pointers, so callers that change a loaded record change the saved
 * one. The capacity is not stored there but derived from the record's stall count and written into
 * the entity.
 */
#include "refining/traders/trader_status.h"

#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/level_repository.h"
#include "shell/repositories/repository_collection.h"
#include "shell/repositories/trader_repository.h"

namespace TraderStatus {
namespace {

Shared<TraderSaveData> Find(const std::string& traderId) {
    for (const auto& record : SaveManager::I->Game()->TradersStatus()) {
        if (record->key == traderId) return record;
    }
    return nullptr;
}

/// 0 while offline: a refill counted from a server time of 0 would fall due in 1970, the moment the connection came
/// back.
std::int64_t NextReset(std::int64_t now) {
    return now > 0 ? now + Remotes::Config().traderResetTime : 0;
}

}  // namespace

std::string CurrentTraderId() {
    const auto level =
        AssetManager::Repositories().levelRepository->GetWithSaveId(SaveManager::I->Game()->CurrentLevelSaveId());
    return level ? BASE_TRADER_ENTITY_NAME + level->id : std::string();
}

void AddNewTrader(const std::string& traderId, std::int64_t now) {
    const Shared<GameSave> game = SaveManager::I->Game();
    auto& records = game->TradersStatus();
    // `found` is its own shared reference, so the record outlives its removal from the list and
    // can be appended again at the end. A new record keeps the stall count it is built with.
    if (const auto found = Find(traderId)) {
        std::erase(records, found);
        found->totalUnlockedTraders += 1;
        records.push_back(found);
    } else {
        auto record = MakeShared<TraderSaveData>();
        record->key = traderId;
        record->resetTime = NextReset(now);
        records.push_back(record);
    }
    game->Save(true);
}

// A record stays in force up to and including its reset second. With a period of 3600, one started
// at 5000 resets at 8600: a load at 8600 keeps its total, one at 8601 sets it to 0. Offline, with
// `now` at 0, an existing record is kept, whatever its age.
Loaded Load(const std::string& traderId, std::int64_t now) {
    const Shared<GameSave> game = SaveManager::I->Game();
    Loaded loaded{.record = Find(traderId)};
    if (loaded.record && loaded.record->resetTime <= 0 && now > 0) {
        // Made offline, without a refill time: the period starts now, with what was traded meanwhile.
        loaded.record->resetTime = NextReset(now);
        loaded.written = true;
        game->Save(true);
    }
    if (loaded.record && loaded.record->resetTime >= now) {
        loaded.totalTraded = loaded.record->totalTraded;
        loaded.resetTime = loaded.record->resetTime;
        return loaded;
    }
    if (!loaded.record) {
        loaded.record = MakeShared<TraderSaveData>();
        loaded.record->key = traderId;
        game->TradersStatus().push_back(loaded.record);
    }
    // Shared by a new and an expired record. The expired one is reused, so its stall count
    // survives the refill.
    loaded.resetTime = loaded.record->resetTime = NextReset(now);
    loaded.record->totalTraded = 0;
    loaded.written = true;
    game->Save(true);
    return loaded;
}

// The first stall is covered by the base: with a base of 1000 and an increase of 200, one stall
// gives 1000 and three give 1400.
int Capacity(int baseCapacity, int unlockedStalls) {
    return baseCapacity + Remotes::Config().traderCapacityIncrease * (unlockedStalls - 1);
}

void PatchCapacity(Data::Repositories::TradersRepository::TraderEntity& entity, int unlockedStalls) {
    // Computed from the base capacity and not from the current maximum, so patching on every load
    // does not add the increase again.
    entity.Patch({.id = entity.Id(),
                  .planetIndex = entity.planetIndex,
                  .maxTradeCapacity = Capacity(entity.baseTradeCapacity, unlockedStalls),
                  .tradeOffers = entity.tradeOffers});
}

}  // namespace TraderStatus
