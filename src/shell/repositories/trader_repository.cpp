/*
 * Turns an authored trader record into an entity, overlaid with the remote element of the same id.
 * The repository reads the remote table once, in its constructor, and looks up the record's id
 * there whenever an entity is created. A match leads to the constructor that weighs the remote
 * values; without one the authored values stand.
 */
#include "shell/repositories/trader_repository.h"

#include "shell/publisher/remotes.h"
#include "shell/repositories/remote_table.h"

namespace Data::Repositories::TradersRepository {

REGISTER_ASSET(TraderRecord);

void TradeOffer::Describe(Fields& fields) {
    fields("inputResources", inputResources);
    fields("outputResources", outputResources);
}

void TraderRecord::Describe(Fields& fields) {
    fields("planetIndex", planetIndex);
    fields("maxTradeCapacity", maxTradeCapacity);
    fields("tradeOffers", tradeOffers);
}

void TraderRemoteRecord::Describe(Fields& fields) {
    fields("id", id);
    fields("pi", planetIndex);
    fields("mv", maxTradeCapacity).AtLeast(0);
    fields("cb", tradeOffers);
}

TraderEntity::TraderEntity(const TraderRecord& localRecord)
    : planetIndex(localRecord.planetIndex),
      maxTradeCapacity(localRecord.maxTradeCapacity),
      baseTradeCapacity(localRecord.maxTradeCapacity),
      tradeOffers(localRecord.tradeOffers),
      _id(localRecord.Id()) {}

TraderEntity::TraderEntity(const TraderRecord& localRecord, const TraderRemoteRecord& remoteRecord)
    : TraderEntity(localRecord) {
    // An element for another planet index, or one without offers, changes nothing, so a capacity
    // sent without offers is dropped too. A list that is present but empty passes and leaves the
    // trader with no offers.
    if (remoteRecord.planetIndex != planetIndex || !remoteRecord.tradeOffers) return;
    tradeOffers = *remoteRecord.tradeOffers;
    maxTradeCapacity = remoteRecord.maxTradeCapacity;
}

// Replaces the id as well as the numbers and offers; baseTradeCapacity stays, so the authored
// capacity can still be compared.
void TraderEntity::Patch(TraderEntityValues values) {
    _id = std::move(values.id);
    planetIndex = values.planetIndex;
    maxTradeCapacity = values.maxTradeCapacity;
    tradeOffers = std::move(values.tradeOffers);
}

TraderRepository::TraderRepository() : _remotes(ReadRemoteTable<TraderRemoteRecord>(Remotes::Config().coinTraders)) {}

void TraderRepository::Get(const std::string& id, OnLoad onLoad) {
    Load(id, "Traders/" + id + ".asset", false, onLoad);
}

Shared<TraderEntity> TraderRepository::CreateEntity(const TraderRecord& localRecord) const {
    const auto* remote = FindRemote(_remotes, localRecord.Id());
    return remote ? MakeShared<TraderEntity>(localRecord, *remote) : MakeShared<TraderEntity>(localRecord);
}

Shared<TraderEntity> TraderRepository::FailedToLoad(const std::string& id) const {
    // The null entity is the answer for a missing trader, so callers of Get test the pointer
    // before use.
    Log::Error("Failed to load Trader's Record");
    return nullptr;
}

}  // namespace Data::Repositories::TradersRepository
