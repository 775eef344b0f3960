/*
 * Describes the store catalogue as typed lists, one for each offer list, with indexes over them.
 * InAppPurchaseBase holds what products have in common, and InAppPurchase adds the offer type, so
 * mixed products can sit in one list and still be told apart by their dynamic type. Initialize has
 * to run once the lists are filled and before any look-up; until then the dictionaries are empty
 * and the searches find nothing. Look-ups by offer type are templates defined at the end, and they
 * walk the common list rather than the dictionaries.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/action.h"
#include "engine/core/enum.h"
#include "platform/store/product_type.h"
#include "purchases/offers/offer_types.h"
#include "purchases/offers/special_offer_type.h"
#include "purchases/store/product_types.h"

class Fields;

/// The name of an offer family as logs write it.
constexpr std::string_view IAPFamilyName(NoAdsType) {
    // The parameter has no name because its type alone selects the overload. A new offer enum
    // needs an overload of its own, or InAppPurchase and the look-ups by type do not compile for
    // it.
    return "NoAdsType";
}
constexpr std::string_view IAPFamilyName(TokenOfferType) {
    return "TokenOfferType";
}
constexpr std::string_view IAPFamilyName(VipOfferType) {
    return "VipOfferType";
}
constexpr std::string_view IAPFamilyName(SpecialOfferType) {
    return "SpecialOfferType";
}
constexpr std::string_view IAPFamilyName(RewardTicketPackType) {
    // Ticket and bucks packs share this enum, so a log line with this name does not tell which of
    // the two lists was meant.
    return "RewardTicketPackType";
}
constexpr std::string_view IAPFamilyName(Data::IAP::ComboOfferType) {
    // The namespace is written with dots, so a missing member reads "Data.IAP.ComboOfferType.None"
    // in the log rather than with "::".
    return "Data.IAP.ComboOfferType";
}
constexpr std::string_view IAPFamilyName(PrestigePassType) {
    return "PrestigePassType";
}
constexpr std::string_view IAPFamilyName(HomePlanetOfferType) {
    return "HomePlanetOfferType";
}
constexpr std::string_view IAPFamilyName(EventPassType) {
    return "EventPassType";
}
constexpr std::string_view IAPFamilyName(SeasonEventLimitedOfferType) {
    return "SeasonEventLimitedOfferType";
}
constexpr std::string_view IAPFamilyName(MultipurposeOfferType) {
    return "MultipurposeOfferType";
}
constexpr std::string_view IAPFamilyName(CratePackType) {
    return "CratePackType";
}
constexpr std::string_view IAPFamilyName(TilePassOfferType) {
    return "TilePassOfferType";
}

/// One product of the store: its id, its discounted id and how the store sells it.
class InAppPurchaseBase {
public:
    // The virtual members make the class polymorphic, which the dynamic_cast in FindByType relies
    // on.
    virtual ~InAppPurchaseBase() = default;

    const std::string& ID() const { return id; }
    const std::string& DiscountedID() const { return discountedId; }
    Platform::ProductType ProductType() const { return productType; }
    /// A discounted id that is not blank.
    bool DiscountApplicable() const;
    /// The store's price, or "buy" when it has none.
    void GetPriceString(Action<std::string> callback) const;
    /// The family's name with its namespace, and the number of what it sells.
    virtual std::string_view FamilyName() const = 0;
    // The number has a meaning only inside its family: 1 is Small for TokenOfferType but Medium
    // for RewardTicketPackType. Ticket and bucks packs can agree in both family and number, so
    // only the id identifies a product.
    virtual int OfferTypeValue() const = 0;

    // Initialize copies the id into the dictionary keys. Changing it afterwards leaves the product
    // filed under the old id.
    std::string id;
    // Empty or blank when the product has no discount. Add does not check it for duplicates, so
    // several products may carry the same one.
    std::string discountedId;
    Platform::ProductType productType = Platform::ProductType::Consumable;
};

/// A product that sells one member of an offer family.
template <class TEnum>
class InAppPurchase : public InAppPurchaseBase {
public:
    InAppPurchase() = default;
    // Leaves discountedId empty, so DiscountApplicable is false until it is set. The id and the
    // product type are assigned in the body because a derived class cannot initialise its base's
    // members in its own initialiser list.
    InAppPurchase(std::string productId, Platform::ProductType type, TEnum offer) : offerType(offer) {
        id = std::move(productId);
        productType = type;
    }

    TEnum GetOfferType() const { return offerType; }
    // The value passed is irrelevant; TEnum{} only picks the overload.
    std::string_view FamilyName() const override { return IAPFamilyName(TEnum{}); }
    int OfferTypeValue() const override { return static_cast<int>(offerType); }
    void Describe(Fields& fields);

    // Starts at zero, which need not be an enum's "none" member: for CratePackType zero is Small,
    // while None is -1.
    TEnum offerType{};
};

/// Every product that the game sells through the store, one list a family.
class InAppPurchasesData : public AssetObject {
public:
    // Maps a copy of the product id to an element of the matching list, and does not own it.
    // std::less<> lets find take a string_view without building a string. Iteration runs in id
    // order, not in registration order.
    template <class TEnum>
    using Dictionary = std::map<std::string, const InAppPurchase<TEnum>*, std::less<>>;

    /// Builds the dictionaries; once, before any look-up.
    void Initialize();

    /// The first product of the family with that offer type, in registration order; empty, with a logged error,
    /// when there is none.
    template <class TEnum>
    std::string GetOfferIDByType(TEnum type) const;
    // An empty answer has two meanings: the product exists but has no discounted id, which is not
    // logged, or no product has that type, which is.
    template <class TEnum>
    std::string GetOfferDiscountIDByType(TEnum type) const;

    SpecialOfferType GetSpecialOfferTypeByID(std::string_view id) const;
    HomePlanetOfferType GetHomeOfferTypeByID(std::string_view id) const;
    Data::IAP::ComboOfferType GetComboOfferTypeByID(std::string_view id) const;
    CratePackType GetCrateOfferTypeByID(std::string_view id) const;
    /// Some product has this discounted id.
    bool IsDiscountKey(std::string_view key) const;

    /// Every product by id, in registration order.
    const std::vector<const InAppPurchaseBase*>& BaseIAPDataList() const { return _base; }
    const InAppPurchaseBase* FindBase(std::string_view id) const;

    // These references stay valid as long as this object lives, but the dictionaries are empty
    // before Initialize.
    const Dictionary<NoAdsType>& NoAdsOfferPurchasesDictionary() const { return _noAds; }
    const Dictionary<TokenOfferType>& TokenOfferPurchasesDictionary() const { return _token; }
    const Dictionary<VipOfferType>& VipOfferPurchasesDictionary() const { return _vip; }
    const Dictionary<SpecialOfferType>& SpecialOfferPurchasesDictionary() const { return _special; }
    const Dictionary<RewardTicketPackType>& TicketOfferPurchasesDictionary() const { return _ticket; }
    const Dictionary<RewardTicketPackType>& BucksOfferPurchasesDictionary() const { return _bucks; }
    const Dictionary<Data::IAP::ComboOfferType>& ComboOfferPurchasesDictionary() const { return _combo; }
    const Dictionary<PrestigePassType>& PrestigePassOfferPurchasesDictionary() const { return _prestige; }
    const Dictionary<HomePlanetOfferType>& HomePlanetOfferPurchasesDictionary() const { return _home; }
    const Dictionary<EventPassType>& EventPassOfferPurchasesDictionary() const { return _eventPass; }
    const Dictionary<SeasonEventLimitedOfferType>& SeasonEventLimitedOfferPurchasesDictionary() const {
        return _seasonOffer;
    }
    const Dictionary<MultipurposeOfferType>& MultipurposeOfferPurchasesDictionary() const { return _multipurpose; }
    const Dictionary<CratePackType>& CrateOfferPurchasesDictionary() const { return _crate; }
    const Dictionary<TilePassOfferType>& TilePassOfferPurchasesDictionary() const { return _tilePass; }

    void Describe(Fields& fields) override;

    // The lists own the products, and the indexes point into them. Adding or removing elements
    // after Initialize can move the products and leave those pointers dangling.
    std::vector<InAppPurchase<NoAdsType>> noAdsOfferPurchases;
    std::vector<InAppPurchase<TokenOfferType>> tokenOfferPurchases;
    std::vector<InAppPurchase<VipOfferType>> vipOfferPurchases;
    std::vector<InAppPurchase<SpecialOfferType>> specialOfferPurchases;
    std::vector<InAppPurchase<RewardTicketPackType>> ticketOfferPurchases;
    // Has the element type of ticketOfferPurchases, so only the registration order separates the
    // two in a look-up by type.
    std::vector<InAppPurchase<RewardTicketPackType>> bucksOfferPurchase;
    std::vector<InAppPurchase<Data::IAP::ComboOfferType>> comboOfferPurchases;
    std::vector<InAppPurchase<PrestigePassType>> prestigePassOfferPurchases;
    std::vector<InAppPurchase<HomePlanetOfferType>> homePlanetOfferPurchases;
    std::vector<InAppPurchase<EventPassType>> eventPassOfferPurchases;
    std::vector<InAppPurchase<SeasonEventLimitedOfferType>> seasonEventLimitedOfferTypePurchases;
    std::vector<InAppPurchase<MultipurposeOfferType>> multipurposeOfferPurchases;
    std::vector<InAppPurchase<CratePackType>> crateOfferPurchases;
    std::vector<InAppPurchase<TilePassOfferType>> tilePassOfferPurchases;

private:
    template <class TEnum>
    void Add(const std::vector<InAppPurchase<TEnum>>& list, Dictionary<TEnum>* dictionary);
    template <class TEnum>
    const InAppPurchase<TEnum>* FindByType(TEnum type) const;

    Dictionary<NoAdsType> _noAds;
    Dictionary<TokenOfferType> _token;
    Dictionary<VipOfferType> _vip;
    Dictionary<SpecialOfferType> _special;
    Dictionary<RewardTicketPackType> _ticket;
    Dictionary<RewardTicketPackType> _bucks;
    Dictionary<Data::IAP::ComboOfferType> _combo;
    Dictionary<PrestigePassType> _prestige;
    Dictionary<HomePlanetOfferType> _home;
    Dictionary<EventPassType> _eventPass;
    Dictionary<SeasonEventLimitedOfferType> _seasonOffer;
    Dictionary<MultipurposeOfferType> _multipurpose;
    Dictionary<CratePackType> _crate;
    Dictionary<TilePassOfferType> _tilePass;
    // Its order decides which product FindByType returns, and its being non-empty tells Initialize
    // that the work is done.
    std::vector<const InAppPurchaseBase*> _base;
    // One index for all the families, which is what makes a product id unique across the whole
    // catalogue.
    std::map<std::string, const InAppPurchaseBase*, std::less<>> _byId;
};

template <class TEnum>
const InAppPurchase<TEnum>* InAppPurchasesData::FindByType(TEnum type) const {
    for (const InAppPurchaseBase* product : _base) {
        // The cast gives null for products of other families, so equal numbers in different enums
        // do not match. With a bucks pack and a ticket pack both of type Small, the bucks pack is
        // returned, as it was registered earlier.
        const auto* typed = dynamic_cast<const InAppPurchase<TEnum>*>(product);
        if (typed && typed->offerType == type) return typed;
    }
    return nullptr;
}

/// Logs "Purchaser doesn't contain offer with type: {family}.{member}".
void LogMissingOfferType(std::string_view family, std::string_view member);

template <class TEnum>
std::string InAppPurchasesData::GetOfferIDByType(TEnum type) const {
    // Returns a copy of the id, so the caller's string does not depend on the catalogue.
    if (const auto* product = FindByType(type)) return product->id;
    LogMissingOfferType(IAPFamilyName(type), EnumName(type));
    return {};
}

template <class TEnum>
std::string InAppPurchasesData::GetOfferDiscountIDByType(TEnum type) const {
    if (const auto* product = FindByType(type)) return product->discountedId;
    LogMissingOfferType(IAPFamilyName(type), EnumName(type));
    return {};
}
