#pragma once

#include <string>

#include "engine/core/shared.h"
#include "persistence/records/trader_save_data.h"

namespace Data::Repositories::TradersRepository {
class TraderEntity;
}

/// The saved state of the current planet's trader: how much was traded since its capacity last refilled, and when it
/// refills next. Times are server Unix seconds.
namespace TraderStatus {

constexpr char BASE_TRADER_ENTITY_NAME[] = "TraderRecordPlanet";

/// "TraderRecordPlanet" and the id of the current level; empty when the current level is unknown.
std::string CurrentTraderId();

/// One more stall for the planet's trader, which raises its capacity. Marks the game save.
void AddNewTrader(const std::string& traderId, std::int64_t now);

struct Loaded {
    Shared<TraderSaveData> record;
    int totalTraded = 0;
    std::int64_t resetTime = 0;  ///< Server epoch seconds.
    bool written = false;        ///< The record was created or reset, and the game save marked.
};

/// Finds the trader's record, creating it, or starting a new period once the old one has passed.
Loaded Load(const std::string& traderId, std::int64_t now);

/// The base capacity and what every further stall adds.
int Capacity(int baseCapacity, int unlockedStalls);
/// Puts that capacity into the cached entity, keeping its offers.
void PatchCapacity(Data::Repositories::TradersRepository::TraderEntity& entity, int unlockedStalls);

}  // namespace TraderStatus
