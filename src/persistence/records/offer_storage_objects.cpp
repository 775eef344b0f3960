/*
 * Ties the fields of the shop's offer records to the short keys of the save, and converts a
 * single-resource offer's contents between the game's resource type and the stored one. Amounts
 * get a floor of 0. The constructor and SetResources share one conversion inwards, and Resources
 * converts back outwards.
 */
#include "persistence/records/offer_storage_objects.h"

#include "engine/data/fields.h"
#include "shell/config/resource_info.h"

void DailyReward::Describe(Fields& fields) {
    fields("c", rewardClaimed);
    fields("pt", purchaseType);
    fields("ov", offerValue);
    fields("rt", dailyRewardType);
    fields("rk", rewardResourceKey);
    fields("ra", rewardAmount).AtLeast(0);
    fields("prk", priceResourceKey);
    fields("pa", priceAmount).AtLeast(0);
}

void LimitedOfferData::Describe(Fields& fields) {
    fields("a", active);
    fields("t", type);
    fields("ot", offerType);
    // This has no floor, because -1 is a valid end time.
    fields("e", epoch);
    fields("ae", addedEpoch);
}

void LimitedOfferDataCollection::Describe(Fields& fields) {
    fields("t", type);
    fields("o", offers);
}

void Qivra::Storage::Objects::SingleResourceOfferStorageObject::Resource::Describe(Fields& fields) {
    fields("t", type);
    fields("a", amount).AtLeast(0);
}

void Qivra::Storage::Objects::SingleResourceOfferStorageObject::Describe(Fields& fields) {
    fields("t", _type);
    fields("i", _inAppPurchaseId);
    fields("k", _ticketAmount).AtLeast(0);
    fields("r", _resources);
}

namespace Qivra::Storage::Objects {

SingleResourceOfferStorageObject::SingleResourceOfferStorageObject(SpecialOfferType type, std::string inAppPurchaseId,
                                                                   int ticketAmount,
                                                                   const std::vector<ResourceInfo>& resources)
    : _type(type), _inAppPurchaseId(std::move(inAppPurchaseId)), _ticketAmount(ticketAmount) {
    SetResources(resources);
}

// The list is built afresh on each call, so changing it leaves the offer as it was; changes go in
// through SetResources.
std::vector<ResourceInfo> SingleResourceOfferStorageObject::Resources() const {
    std::vector<ResourceInfo> resources;
    for (const Resource& resource : _resources) resources.emplace_back(resource.type, resource.amount);
    return resources;
}

void SingleResourceOfferStorageObject::SetResources(const std::vector<ResourceInfo>& resources) {
    // The new list replaces the old one. Without the clear, a second call would grant the
    // resources of both.
    _resources.clear();
    for (const ResourceInfo& resource : resources) _resources.push_back({resource.resourceType, resource.amount});
}

}  // namespace Qivra::Storage::Objects
