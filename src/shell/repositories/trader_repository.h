/*
 * Declares the authored trader record, the remote element that may override it, and the entity
 * that the game works with. An entity starts as a copy of the record, may take the remote offers
 * and capacity while it is constructed, and can later be overwritten through Patch.
 */
#pragma once

#include <optional>

#include "refining/traders/resource_container.h"
#include "shell/repositories/repository.h"

namespace Data::Repositories::TradersRepository {

struct TradeOffer {
    void Describe(Fields& fields);

    std::vector<ResourceContainer> inputResources;
    std::vector<ResourceContainer> outputResources;
};

/// The authored offers of one planet's trader.
class TraderRecord : public AssetObject {
public:
    // The asset's name is the id, so renaming the asset also changes which remote element matches
    // it.
    const std::string& Id() const { return Name(); }
    void Describe(Fields& fields) override;

    int planetIndex = 2;
    int maxTradeCapacity = 0;
    std::vector<TradeOffer> tradeOffers;
};

/// One element of `coinTraders`. It counts only with offers and with the record's planet index.
struct TraderRemoteRecord {
    void Describe(Fields& fields);

    std::string id;
    // Stays 0 unless the element supplies it, and then matches a record of planet index 0 but not
    // one with the default 2.
    int planetIndex = 0;
    int maxTradeCapacity = 0;
    // Optional, to tell an element that sends no offers from one that sends an empty list.
    std::optional<std::vector<TradeOffer>> tradeOffers;
};

// The argument of TraderEntity::Patch. It has no base capacity, so a patch can't reach that
// number.
struct TraderEntityValues {
    std::string id;
    int planetIndex = 0;
    int maxTradeCapacity = 0;
    std::vector<TradeOffer> tradeOffers;
};

class TraderEntity : public IEntity {
public:
    explicit TraderEntity(const TraderRecord& localRecord);
    TraderEntity(const TraderRecord& localRecord, const TraderRemoteRecord& remoteRecord);

    const std::string& Id() const override { return _id; }
    void Patch(TraderEntityValues values);

    int planetIndex = 0;
    int maxTradeCapacity = 0;
    int baseTradeCapacity = 0;  ///< The record's capacity, never patched.
    std::vector<TradeOffer> tradeOffers;

private:
    std::string _id;
};

class TraderRepository : public EntityCachingRepository<TraderRecord, TraderEntity> {
public:
    TraderRepository();

    /// Answers nothing when there is no such trader.
    void Get(const std::string& id, OnLoad onLoad) override;

private:
    Shared<TraderEntity> CreateEntity(const TraderRecord& localRecord) const override;
    Shared<TraderEntity> FailedToLoad(const std::string& id) const override;

    std::map<std::string, TraderRemoteRecord> _remotes;
};

}  // namespace Data::Repositories::TradersRepository
