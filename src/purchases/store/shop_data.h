#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/routine.h"
#include "purchases/offers/offer_types.h"
#include "purchases/offers/special_offer_type.h"
#include "purchases/offers/vip_data.h"
#include "purchases/store/product_types.h"
#include "shell/config/resource_type.h"

class SeasonEventLimitedOfferData;
class AdRewardData;
class CharacterData;
class CoinOfferData;
class CrateOfferData;
class DailyOfferData;
class EquipmentUpgradeOfferData;
class HomePlanetOfferData;
class InAppPurchasesData;
class LimitedResourceOfferData;
class ResourceGoodsData;
class SpecialOfferData;
class Sprite;
class TicketOfferData;
class TokenOfferData;
namespace Data::IAP {
class ComboOfferData;
}
namespace Data::ShopCategories {
class ShopCategoryRecord;
}

/// What refinery durations are divided by while VIP lasts: the first VIP record's modifier, or 1 without a shop
/// catalogue or when it is not above 0.
float VipRefinerySpeedModifier();

/// The three grades of one resource pack.
struct OfferSwitchData {
    void Describe(Fields& fields);

    Asset<SpecialOfferData> basic, premium, legendary;
};

/// A resource offer with a free part.
struct RegularResourceOffer {
    void Describe(Fields& fields);

    Asset<SpecialOfferData> mainOffer;
    ResourceType freeResourceType = ResourceType::None;
    int freeResourceAmount = 0;
};

/// Every offer record of the game by kind, with the store's product catalogue. Reach it as
/// `AssetManager::IAPShop()`.
class ShopData : public AssetObject {
public:
    /// Start-up: the catalogue's dictionaries, the pack amounts, the goods, the limited resources, the VIP values.
    void Initialize();
    /// Start-up, once the saves are loaded: every special offer, then the single-resource multipliers.
    Routine InitializeSpecialOffers();

    Asset<TokenOfferData> GetTokenOfferByType(TokenOfferType type) const;
    Asset<TicketOfferData> GetTicketOfferByType(RewardTicketPackType type) const;
    Asset<TicketOfferData> GetBucksOfferByType(RewardTicketPackType type) const;
    Asset<CoinOfferData> GetCoinOfferByType(CoinOfferType type) const;
    Asset<Data::IAP::ComboOfferData> GetComboOfferByType(Data::IAP::ComboOfferType type) const;
    Asset<SpecialOfferData> GetResourceOfferByType(SpecialOfferType type) const;
    Asset<SpecialOfferData> GetCharacterOfferByType(SpecialOfferType type) const;
    Asset<SpecialOfferData> GetToolOfferByType(SpecialOfferType type) const;
    Asset<CrateOfferData> GetCrateOfferByType(CratePackType type) const;
    Asset<EquipmentUpgradeOfferData> GetEquipmentUpgradeOfferByType(UpgradeType type) const;
    /// Three empty grades when no pack has that basic tier.
    OfferSwitchData GetResourcesPacksByBasicType(SpecialOfferType type) const;
    /// Any record of `specialOfferDatas` and the other special-offer lists with that tier.
    Asset<SpecialOfferData> FindSpecialOffer(SpecialOfferType type) const;
    /// The shop's regular resource offer that the product sells, or none.
    Asset<SpecialOfferData> FindRegularOffer(std::string_view productId) const;

    // Product-id tests: the id or, where a discounted id counts, a product's discounted id.
    bool IsTicketOffer(std::string_view id) const;
    bool IsBucksOffer(std::string_view id) const;
    bool IsComboPack(std::string_view id) const;
    bool IsTokenOffer(std::string_view id) const;
    bool IsHomePlanetOfferData(std::string_view id) const;
    bool IsSpecialOfferData(std::string_view id) const;
    bool IsCrateOffer(std::string_view id) const;
    bool IsVipOffer(std::string_view id) const;
    bool IsNoAdsOffer(std::string_view id) const;
    bool IsPrestigePassOffer(std::string_view id) const;
    bool IsSeasonEventOffer(std::string_view id) const;
    bool IsEventLimitedOfferOffer(std::string_view id) const;
    bool IsMultipurposeOffer(std::string_view id) const;
    bool IsTilePassOffer(std::string_view id) const;

    TokenOfferType GetTokenOfferTypeByID(std::string_view id) const;
    RewardTicketPackType GetTicketOfferTypeByID(std::string_view id) const;
    RewardTicketPackType GetBucksOfferTypeByID(std::string_view id) const;
    CratePackType GetCrateOfferTypeByID(std::string_view id) const;
    VipOfferType GetVipOfferTypeByID(std::string_view id) const;
    PrestigePassType PrestigePassTypeByID(std::string_view id) const;
    EventPassType GetEventPassTypeByID(std::string_view id) const;
    SpecialOfferType GetSpecialOfferTypeByID(std::string_view id) const;

    std::string GetTicketOfferIDByType(RewardTicketPackType type) const;
    std::string GetTokenOfferIDByType(TokenOfferType type) const;
    std::string GetCrateOfferIDByType(CratePackType type) const;
    std::string GetPrestigePassID(PrestigePassType type) const;
    std::string GetEventPassID(EventPassType type) const;
    std::string GetSeasonEventLimitedOfferID() const;

    /// The grants of a product id. For a type already bought only what is missing is unlocked.
    void GetComboOfferRewards(std::string_view purchaseID) const;
    void GetOfferRewards(std::string_view purchaseID) const;
    /// Grants a home-planet offer as its popup does: the bought mark, resources, owned items and tiles.
    void GetHomePlanetOfferRewards(std::string_view purchaseID) const;
    /// By the configuration catalogue's home offers; none when no offer has the type.
    Asset<HomePlanetOfferData> GetHomePlanetOfferByType(HomePlanetOfferType type) const;
    /// Whether any home offer has that prestige level, marked for prestige offers or not.
    bool ContainsHomePlanetOfferByPrestigeLevel(int level) const;
    /// The types of the home offers of that prestige level that are marked for prestige offers, in order.
    std::vector<HomePlanetOfferType> GetHomePlanetOfferTypeByPrestigeLevel(int level) const;

    void ParseLimitedResources();
    void ParseVipData();
    void ParseSingleResourceOfferMultipliers();
    const std::string& GetSingleResourceOfferRemotes() const { return _singleResourceOfferRemotes; }
    /// The offer that may be proposed to a player short of the resource, or none.
    Asset<SpecialOfferData> GetSingleResourceOffer(ResourceType resourceType) const;
    const std::vector<SingleResourceOffer>& SingleResourceOffers() const { return _singleResourceOffers; }
    /// The VIP values of a product; the first entry when none has the type.
    const VipData& GetVipData(VipOfferType type = VipOfferType::Default) const;
    const std::vector<VipData>& VipDatas() const { return vipDatas; }

    void Describe(Fields& fields) override;

    Asset<InAppPurchasesData> inAppPurchasesData;
    std::vector<Asset<Data::ShopCategories::ShopCategoryRecord>> shopCategories;
    Asset<Data::ShopCategories::ShopCategoryRecord> homePlanetShopCategory;
    Asset<Data::ShopCategories::ShopCategoryRecord> skinOfferCategory;
    Asset<ResourceGoodsData> goodsData;
    Asset<Sprite> ticketUiRewardSprite;
    Asset<Sprite> noAdsSprite;
    Asset<CharacterData> vipCharacterData;
    std::vector<Asset<SpecialOfferData>> specialOfferDatas;
    std::vector<Asset<SpecialOfferData>> characterOffers;
    std::vector<Asset<SpecialOfferData>> newZoriCharacterOffers;
    std::vector<Asset<SpecialOfferData>> resourceOffers;
    std::vector<Asset<Data::IAP::ComboOfferData>> comboOffers;
    std::vector<Asset<TicketOfferData>> rewardTicketOffers;
    std::vector<Asset<TicketOfferData>> bucksOffers;
    std::vector<Asset<CrateOfferData>> resourceCrateOffers;
    std::vector<Asset<EquipmentUpgradeOfferData>> equipmentUpgradeOffers;
    std::vector<Asset<LimitedResourceOfferData>> limitedResourceOffers;
    std::vector<Asset<DailyOfferData>> dailyResourceOffers;
    std::vector<Asset<HomePlanetOfferData>> homePlanetOffers;
    std::vector<Asset<TokenOfferData>> tokenOfferData;
    Asset<SeasonEventLimitedOfferData> seasonEventLimitedOfferData;
    std::vector<Asset<SpecialOfferData>> toolsOffers;
    std::vector<OfferSwitchData> resourcesOffers;
    std::vector<RegularResourceOffer> regularResourceOffers;
    std::vector<SingleResourceOffer> singleResourceOffers;
    std::vector<Asset<CoinOfferData>> coinOffers;
    std::vector<Asset<AdRewardData>> adRewardSmallOffers;
    std::vector<Asset<AdRewardData>> adRewardMainOffers;
    int vipTicketAmount = 3, vipTokenAmount = 9, vipGoldToolCooldown = 10800, vipPlankAmount = 500,
        vipSteelAmount = 500, vipPuffinTreeAmount = 200, vipGradientCrystalAmount = 100, vipFirefliesAmount = 50;
    float vipRefinerySpeedModifier = 2;
    std::vector<VipData> vipDatas;

private:
    std::vector<SingleResourceOffer> _singleResourceOffers;
    std::string _singleResourceOfferRemotes;
};
