#pragma once

#include <string>
#include <vector>

#include "purchases/offers/daily_offer_types.h"
#include "purchases/offers/iap_offer_data.h"
#include "purchases/offers/offer_types.h"
#include "purchases/store/product_types.h"
#include "shell/config/resource_info.h"

class ArmorData;
class CharacterData;
class LevelRecord;
class ResourceData;
class RPMData;
class ToolData;

/// A reward for watching an advertisement.
class AdRewardData : public IAPOfferData {
public:
    /// The reward amount on one planet.
    struct PlanetAdRewardData {
        void Describe(Fields& fields);

        Asset<LevelRecord> levelRecord;
        int rewardAmount = 0;
    };

    /// The largest amount among the planet entries of the last unlocked level; 0 when none belongs to it.
    int GetMaxRewardAmount() const;
    int RewardAmount() const { return GetMaxRewardAmount(); }
    ResourceType RewardResourceType() const;

    void GetOfferSprite(Action<Asset<Sprite>> callback) const override;
    void GetAdditionalSprites(Action<std::vector<Asset<Sprite>>> callback) const override;
    void GetPriceString(Action<std::string> callback) const override;
    bool IsRewardEligible() const override;
    void Describe(Fields& fields) override;

    int id = -1;
    AdRewardOfferType rewardOfferType = AdRewardOfferType::Main;
    AdRewardType rewardType = AdRewardType::Resource;
    std::string rewardTitle;
    Asset<CharacterData> rewardCharacterData;
    Asset<ResourceData> rewardResourceData;
    Asset<Sprite> ticketSprite, particleSprite;
    std::vector<PlanetAdRewardData> planetAdRewardData;
};

/// A coin pack, paid with nothing, a resource or tickets.
class CoinOfferData : public IAPOfferData {
public:
    /// Takes the amounts in force, the remote "coinOfferAmounts" over the authored ones, and loads the pictures.
    void Initialize();
    int RewardAmount() const { return _rewardAmount; }
    int GetPrice() const { return _price; }
    const Asset<ResourceData>& RewardResourceData() const { return _resourceData; }
    const Asset<Sprite>& ParticleSprite() const { return _particleSprite; }

    void GetOfferSprite(Action<Asset<Sprite>> callback) const override;
    void GetAdditionalSprites(Action<std::vector<Asset<Sprite>>> callback) const override;
    void GetPriceString(Action<std::string> callback) const override;
    bool IsRewardEligible() const override { return true; }
    void Describe(Fields& fields) override;

    ResourceInfo reward;
    CoinPurchaseType purchaseType = CoinPurchaseType::Free;
    Asset<ResourceData> priceResource;
    int price = 0;
    CoinOfferType offerType = CoinOfferType::Small;
    Asset<Sprite> rewardIcon;

private:
    int _rewardAmount = 0;
    int _price = 0;
    Asset<ResourceData> _resourceData;
    Asset<Sprite> _particleSprite;
};

/// A pack sold as a store product of its pack type: an amount, and a bonus on its first purchase, both in force as the
/// remote lists give them over the authored values.
class PackOfferData : public IAPOfferData {
public:
    /// The store product of the pack's type.
    virtual std::string GetPurchaseID() const = 0;
    int Amount() const { return _amount; }
    int FirstTimePercents() const { return _firstTimePercents; }
    /// The amount of a first purchase, bonus included.
    int PercentedAmount() const { return _percentedAmount; }
    const std::string& Title() const { return title; }
    const Asset<Sprite>& ParticleSprite() const { return particleSprite; }

    void GetOfferSprite(Action<Asset<Sprite>> callback) const override;
    void GetAdditionalSprites(Action<std::vector<Asset<Sprite>>> callback) const override;
    void GetPriceString(Action<std::string> callback) const override;
    bool IsRewardEligible() const override { return true; }

    int amount = 0;
    Asset<Sprite> offerSprite, particleSprite;
    std::string title;
    int firstTimePercents = 100;  ///< Percent of the amount added at the first purchase.

protected:
    /// The remote lists of amounts and of first-purchase percents, with their keys, read at the pack type's place.
    struct RemoteLists {
        std::string_view amountsKey;
        const std::string& amounts;
        std::string_view percentsKey;
        const std::string& percents;
    };
    void TakeRemoteAmounts(int typeIndex, const RemoteLists& lists);
    /// The fields that follow each kind's own `type`.
    void DescribePack(Fields& fields);

private:
    int _amount = 0;
    int _firstTimePercents = 100;  ///< Percent of the amount added at the first purchase.
    int _percentedAmount = 0;
};

/// A pack of resource crates sold in the store.
class CrateOfferData : public PackOfferData {
public:
    /// Takes the remote "crateOfferAmounts" and "crateFirstTimePercents" over the authored values.
    void Initialize();
    std::string GetPurchaseID() const override;
    CratePackType Type() const { return type; }
    void Describe(Fields& fields) override;

    CratePackType type = CratePackType::None;
};

/// The template of a daily shop offer of one planet.
class DailyOfferData : public IAPOfferData {
public:
    /// Appends one generated offer to the game save's daily offers, then calls back.
    void GenerateReward(Action<> callback) const;
    bool TryPurchase(int& amountBeforePurchase) const {
        amountBeforePurchase = 0;
        return true;
    }
    std::string GetRewardString() const { return {}; }

    void GetOfferSprite(Action<Asset<Sprite>> callback) const override;
    void GetAdditionalSprites(Action<std::vector<Asset<Sprite>>> callback) const override;
    void GetPriceString(Action<std::string> callback) const override;
    bool IsRewardEligible() const override;
    void Describe(Fields& fields) override;

    OfferValue offerValue = OfferValue::Free;
    Asset<LevelRecord> levelRecord;
    bool canBeTicket = false;
    int ticketRewardAmount = 0;
    bool canBeToken = false;
    int tokenRewardAmount = 0;
    std::vector<Asset<ResourceData>> rewardResourceData;
    std::vector<Asset<ResourceData>> priceResourceData;
    Asset<RPMData> rpmData;
};

/// A level-up of one tool or armour kind, paid in tickets.
class EquipmentUpgradeOfferData : public IAPOfferData {
public:
    /// The owned level + 1; 0 when none of the kind is unlocked.
    void GetEquipmentLevel(Action<int> callback) const;
    /// The last unlocked planet's maximum for the kind.
    void GetEquipmentMaxUpgradeLevel(Action<int> callback) const;
    /// The lower of the two: the level that the next upgrade leads to.
    void GetEquipmentCappedLevel(Action<int> callback) const;
    void GetPrice(Action<int> callback) const;
    /// The tool of the capped level; never called back for an armour kind.
    void GetUpgradeToolData(Action<Asset<ToolData>> callback) const;
    /// The armour of the capped level; never called back for a tool kind.
    void GetUpgradeArmorData(Action<Asset<ArmorData>> callback) const;
    /// Unlocks, equips and puts on the piece at the capped level.
    void UpgradeEquipment() const;
    UpgradeType GetUpgradeType() const { return upgradeUpgradeType; }

    void GetOfferSprite(Action<Asset<Sprite>> callback) const override;
    void GetAdditionalSprites(Action<std::vector<Asset<Sprite>>> callback) const override;
    void GetPriceString(Action<std::string> callback) const override;
    bool IsRewardEligible() const override { return true; }
    void Describe(Fields& fields) override;

    UpgradeType upgradeUpgradeType = UpgradeType::Axe;
    std::vector<int> levelUpgradePrice = {0};
};

/// A pack of tickets or of bucks.
class TicketOfferData : public PackOfferData {
public:
    /// Takes the remote "ticketOfferAmounts" and "ticketFirstTimePercents" over the authored values.
    void Initialize();
    /// Bucks packs win over ticket packs of the same type.
    std::string GetPurchaseID() const override;
    RewardTicketPackType Type() const { return type; }
    void Describe(Fields& fields) override;

    RewardTicketPackType type = RewardTicketPackType::Small;
};

/// A pack of tokens, free or sold in the store.
class TokenOfferData : public IAPOfferData {
public:
    /// Takes the remote "tokenOfferAmounts" over the authored amount.
    void Initialize();
    std::string GetPurchaseID() const;
    /// The amount with the token's inline icon.
    std::string GetRewardString() const;
    int RewardAmount() const { return _rewardAmount; }
    bool Free() const { return free; }
    TokenOfferType Type() const { return offerType; }

    void GetOfferSprite(Action<Asset<Sprite>> callback) const override;
    void GetAdditionalSprites(Action<std::vector<Asset<Sprite>>> callback) const override;
    void GetPriceString(Action<std::string> callback) const override;
    bool IsRewardEligible() const override { return true; }
    void Describe(Fields& fields) override;

    Asset<Sprite> offerSprite, particleSprite;
    int rewardAmount = 0;
    TokenOfferType offerType = TokenOfferType::Default;
    bool free = false;

private:
    int _rewardAmount = 0;
};

/// An amount of a limited resource sold for tickets once its planet is open.
class LimitedResourceOfferData : public IAPOfferData {
public:
    /// The remote amount and ticket price.
    void Initialize(int amountInForce, int priceInForce) {
        _amount = amountInForce;
        _price = priceInForce;
    }
    /// The authored amount and price.
    void Initialize() { Initialize(amount, price); }
    int Amount() const { return _amount; }
    int GetPrice() const { return _price; }

    void GetOfferSprite(Action<Asset<Sprite>> callback) const override;
    void GetAdditionalSprites(Action<std::vector<Asset<Sprite>>> callback) const override;
    void GetPriceString(Action<std::string> callback) const override;
    bool IsRewardEligible() const override;
    void Describe(Fields& fields) override;

    Asset<ResourceData> resourceData;
    int amount = 0;
    int price = 0;
    Asset<Sprite> particleSprite;
    Asset<LevelRecord> levelRecord;

private:
    int _amount = 0;
    int _price = 0;
};
