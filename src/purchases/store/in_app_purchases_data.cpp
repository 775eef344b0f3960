/*
 * Builds the look-up indexes over the catalogue lists and answers questions by product id,
 * discounted id or offer type. Initialize passes each list through Add, which files a product in
 * its family's dictionary, in the id index shared by the families and in the list kept in
 * registration order. The indexes hold pointers to the list elements, so the lists have to be
 * filled before Initialize and left unchanged after it. The type look-ups by id search one
 * family's dictionary, while IsDiscountKey and FindBase work across the families.
 */
#include "purchases/store/in_app_purchases_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "platform/store/store.h"
#include "purchases/store/purchaser.h"

REGISTER_ASSET(InAppPurchasesData);

// An ordinary function here spares the header's look-up templates from including the logger.
// Family "CratePackType" with member "Huge" is logged as "CratePackType.Huge".
void LogMissingOfferType(std::string_view family, std::string_view member) {
    Log::Error(fmt::format("Purchaser doesn't contain offer with type: {}.{}", family, member));
}

// Text of nothing but white space counts as no discount: an empty id gives false, " a" gives true.
// The unsigned char parameter matters because std::isspace is undefined for negative char values.
bool InAppPurchaseBase::DiscountApplicable() const {
    return std::ranges::any_of(discountedId, [](unsigned char c) { return !std::isspace(c); });
}

// The callback runs before this returns, and the price is that of the id, not of the discounted
// id.
void InAppPurchaseBase::GetPriceString(Action<std::string> callback) const {
    callback(Purchaser::GetPrice(id));
}

template <class TEnum>
void InAppPurchase<TEnum>::Describe(Fields& fields) {
    fields("id", id);
    fields("discountedId", discountedId);
    fields("productType", productType);
    fields("offerType", offerType);
}

template <class TEnum>
void InAppPurchasesData::Add(const std::vector<InAppPurchase<TEnum>>& list, Dictionary<TEnum>* dictionary) {
    for (const InAppPurchase<TEnum>& product : list) {
        // The index spans the families, so an id in both the token and the crate list stays a
        // token product and does not enter the crate dictionary. Testing it before the three
        // insertions keeps the indexes in step.
        if (_byId.contains(product.id)) {
            Log::Error(fmt::format("The store catalogue names the product {} twice", product.id));
            continue;
        }
        if (dictionary) dictionary->emplace(product.id, &product);
        _byId.emplace(product.id, &product);
        _base.push_back(&product);
    }
}

void InAppPurchasesData::Initialize() {
    // A filled list marks the work as done, so a repeated call does not report every product as a
    // duplicate.
    if (!_base.empty()) return;
    Add(noAdsOfferPurchases, &_noAds);
    Add(tokenOfferPurchases, &_token);
    Add(vipOfferPurchases, &_vip);
    Add(specialOfferPurchases, &_special);
    // Bucks packs come first, so that a look-up by pack type answers them.
    Add(bucksOfferPurchase, &_bucks);
    Add(ticketOfferPurchases, &_ticket);
    Add(comboOfferPurchases, &_combo);
    Add(prestigePassOfferPurchases, &_prestige);
    Add(homePlanetOfferPurchases, &_home);
    Add(eventPassOfferPurchases, &_eventPass);
    Add(seasonEventLimitedOfferTypePurchases, &_seasonOffer);
    Add(multipurposeOfferPurchases, &_multipurpose);
    Add(crateOfferPurchases, &_crate);
    Add(tilePassOfferPurchases, &_tilePass);
}

namespace {

template <class TEnum>
std::optional<TEnum> TypeByID(const InAppPurchasesData::Dictionary<TEnum>& dictionary, std::string_view id) {
    // A product's own id wins over another product's equal discounted id.
    if (const auto found = dictionary.find(id); found != dictionary.end()) return found->second->offerType;
    // Discounted ids are not keys, so this scans in id order: if "a" and "b" share a discounted
    // id, the type of "a" is returned.
    for (const auto& [key, product] : dictionary) {
        if (!id.empty() && product->discountedId == id) return product->offerType;
    }
    return std::nullopt;
}

}  // namespace

SpecialOfferType InAppPurchasesData::GetSpecialOfferTypeByID(std::string_view id) const {
    if (const auto type = TypeByID(_special, id)) return *type;
    Log::Error(fmt::format("Purchaser doesn't contain special offer with id: {}", id));
    return SpecialOfferType::None;
}

HomePlanetOfferType InAppPurchasesData::GetHomeOfferTypeByID(std::string_view id) const {
    if (const auto type = TypeByID(_home, id)) return *type;
    Log::Error(fmt::format("Purchaser doesn't contain home offer with id: {}", id));
    return HomePlanetOfferType::None;
}

Data::IAP::ComboOfferType InAppPurchasesData::GetComboOfferTypeByID(std::string_view id) const {
    if (const auto type = TypeByID(_combo, id)) return *type;
    Log::Error(fmt::format("Purchaser doesn't contain combo offer with id: {}", id));
    return Data::IAP::ComboOfferType::None;
}

CratePackType InAppPurchasesData::GetCrateOfferTypeByID(std::string_view id) const {
    // A miss is not logged here, unlike in the three look-ups above.
    return TypeByID(_crate, id).value_or(CratePackType::None);
}

bool InAppPurchasesData::IsDiscountKey(std::string_view key) const {
    // Products without a discount keep an empty discountedId, which an empty key would otherwise
    // match.
    return !key.empty() &&
           std::ranges::any_of(_base, [key](const InAppPurchaseBase* product) { return product->discountedId == key; });
}

const InAppPurchaseBase* InAppPurchasesData::FindBase(std::string_view id) const {
    // Discounted ids are not keys of this index, so one that is no product's own id gives null.
    const auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : found->second;
}

void InAppPurchasesData::Describe(Fields& fields) {
    fields("noAdsOfferPurchases", noAdsOfferPurchases);
    fields("tokenOfferPurchases", tokenOfferPurchases);
    fields("vipOfferPurchases", vipOfferPurchases);
    fields("specialOfferPurchases", specialOfferPurchases);
    fields("ticketOfferPurchases", ticketOfferPurchases);
    fields("bucksOfferPurchase", bucksOfferPurchase);
    fields("comboOfferPurchases", comboOfferPurchases);
    fields("prestigePassOfferPurchases", prestigePassOfferPurchases);
    fields("homePlanetOfferPurchases", homePlanetOfferPurchases);
    fields("eventPassOfferPurchases", eventPassOfferPurchases);
    fields("seasonEventLimitedOfferTypePurchases", seasonEventLimitedOfferTypePurchases);
    fields("multipurposeOfferPurchases", multipurposeOfferPurchases);
    fields("crateOfferPurchases", crateOfferPurchases);
    fields("tilePassOfferPurchases", tilePassOfferPurchases);
}
