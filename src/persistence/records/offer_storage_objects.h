#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "purchases/offers/daily_offer_types.h"
#include "purchases/offers/offer_types.h"
#include "purchases/offers/special_offer_type.h"
#include "shell/config/resource_type.h"

class Fields;
struct ResourceInfo;

/// One generated daily offer of the shop.
struct DailyReward {
    bool rewardClaimed = false;         ///< "c"
    PurchaseType purchaseType{};        ///< "pt"
    OfferValue offerValue{};            ///< "ov"
    DailyRewardType dailyRewardType{};  ///< "rt"
    std::string rewardResourceKey;      ///< "rk": a resource kind's name; empty for tickets
    int rewardAmount = 0;               ///< "ra"
    std::string priceResourceKey;       ///< "prk"
    int priceAmount = 0;                ///< "pa"

    void Describe(Fields& fields);
};

/// One slot of the limited-offer buttons.
struct LimitedOfferData {
    bool active = false;          ///< "a"
    IAPType type{};               ///< "t"
    int offerType = 0;            ///< "ot": the offer's number within its family
    std::int64_t epoch = 0;       ///< "e": server epoch seconds of its end; -1 for never
    std::int64_t addedEpoch = 0;  ///< "ae": server epoch seconds; 0 for none

    void Describe(Fields& fields);
};

/// The limited-offer slots of one kind of planet.
struct LimitedOfferDataCollection {
    static constexpr int SLOT_COUNT = 4;

    LimitedOfferType type{};                                                           ///< "t"
    std::vector<LimitedOfferData> offers = std::vector<LimitedOfferData>(SLOT_COUNT);  ///< "o"

    void Describe(Fields& fields);
};

namespace Qivra::Storage::Objects {

/// What a single-resource offer grants once the store completes its deferred purchase.
class SingleResourceOfferStorageObject {
public:
    /// An amount of one kind.
    struct Resource {
        ResourceType type{};  ///< "t"
        int amount = 0;       ///< "a"

        void Describe(Fields& fields);
    };

    SingleResourceOfferStorageObject() = default;
    SingleResourceOfferStorageObject(SpecialOfferType type, std::string inAppPurchaseId, int ticketAmount,
                                     const std::vector<ResourceInfo>& resources);

    /// "t"
    SpecialOfferType Type() const { return _type; }
    /// "i"
    const std::string& InAppPurchaseId() const { return _inAppPurchaseId; }
    /// "k"
    int TicketAmount() const { return _ticketAmount; }
    /// "r"
    std::vector<ResourceInfo> Resources() const;
    void SetResources(const std::vector<ResourceInfo>& resources);

    void Describe(Fields& fields);

private:
    SpecialOfferType _type{};
    std::string _inAppPurchaseId;
    int _ticketAmount = 0;
    std::vector<Resource> _resources;
};

}  // namespace Qivra::Storage::Objects
