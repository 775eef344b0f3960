/*
 * Maps time-stamped records to their stored keys and answers whether a VIP product was ever
 * bought. Each kind of entry pairs a time stamp with what it belongs to, and the record holds them
 * in separate lists. A save in the legacy format gets its golden tool time from the old record
 * during migration.
 */
#include "persistence/records/time_save.h"

#include <algorithm>
#include <array>

#include "engine/data/fields.h"
#include "persistence/legacy/old_records.h"
#include "persistence/legacy/save_manager_old.h"

void PurchaseTimes::Describe(Fields& fields) {
    fields("t", timeStamp);
    fields("p", purchaseID);
}

void ShopModuleBreadcrumbsTimes::Describe(Fields& fields) {
    fields("t", timeStamp);
    fields("s", shopModuleType);
}

void SpecialOfferBreadcrumbsTimes::Describe(Fields& fields) {
    fields("t", timeStamp);
    fields("s", specialOfferType);
}

void ComboOfferBreadcrumbsTimes::Describe(Fields& fields) {
    fields("t", timeStamp);
    fields("c", comboOfferType);
}

void ResourceBreadcrumbsTimes::Describe(Fields& fields) {
    fields("t", timeStamp);
    fields("r", resourceType);
}

void HomePlanetOfferBreadcrumbsTimes::Describe(Fields& fields) {
    fields("t", timeStamp);
    fields("c", homeOfferType);
}

void PauseScreenModuleBreadcrumbsTimes::Describe(Fields& fields) {
    fields("t", timeStamp);
    fields("m", moduleType);
}

void TimeSave::Describe(Fields& fields) {
    SaveBase::Describe(fields);
    fields("g", _goldenToolSecondsLeft);
    fields("t", _homeResourceScreenLastShownEpoch);
    fields("p", _purchaseTimes);
    fields("sm", _shopModuleTimes);
    fields("so", _specialOfferTimes);
    fields("co", _comboOfferTimes);
    // Has the same entry type as "pr" below; only the key tells the two lists apart.
    fields("r", _limitedResourceOfferTimes);
    fields("h", _homePlanetOfferTimes);
    fields("pr", _planetResourceTimes);
    fields("m", _pauseScreenModuleTimes);
}

// Looks for any listed product among the purchases and ignores the time stamps, so an old purchase
// counts as much as a recent one.
bool TimeSave::VipWasBought() const {
    constexpr std::array<std::string_view, 4> VIP_PRODUCTS{"oravine.vip", "oravine.vipdiscount", "oravine.vipshort",
                                                           "oravine.viprenewal"};
    return std::ranges::any_of(_purchaseTimes, [&](const PurchaseTimes& purchase) {
        return std::ranges::count(VIP_PRODUCTS, purchase.purchaseID) > 0;
    });
}

// Only the golden tool time is carried over; if no old record loads, the field keeps its value.
void TimeSave::Migrate(std::string_view data) {
    if (!HasLegacyFormat()) return;
    if (const auto old = SaveManagerOld::LoadSave<GameTimeSaveDataOld>(data, FileInfo().index))
        _goldenToolSecondsLeft = old->goldenToolSecondsLeft;
}
