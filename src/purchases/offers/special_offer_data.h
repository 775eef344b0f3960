#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/utilities/optional.h"
#include "purchases/offers/iap_offer_data.h"
#include "purchases/offers/special_offer_type.h"
#include "shell/config/resource_info.h"

class ArmorData;
class CharacterData;
class LevelRecord;
class ToolData;
struct LevelEntity;

/// A resource amount given in place of each offered piece of gear that the player cannot use.
struct RedundantResource {
    void Describe(Fields& fields);
    bool operator==(const RedundantResource&) const = default;

    ResourceType resourceTypePerRedundantGear = ResourceType::None;
    int resourceAmountPerRedundant = 0;
};

/// What the remote "remoteOffers" text says of one special offer, by the name of its asset.
struct SpecialOfferRemote {
    void Describe(Fields& fields);

    struct ResourceInfoRemote {
        void Describe(Fields& fields);

        int t = 0;
        int a = 0;
    };

    std::string n, i, l;
    std::vector<ResourceInfoRemote> r;
    int o = 1, t = 0, v = 1, a = 0, s = 0, p = 0, h = 0, c = 0, e = 0;
};

/// A pack of gear, a character, resources and tickets sold in the store.
class SpecialOfferData : public IAPOfferData {
public:
    /// Applies the remote record and the level and works out what the player can still use; calls back once.
    void Initialize(Action<> onDone);

    /// The remote id, else the multipurpose id, else the catalogue's product of the tier.
    std::string InAppPurchaseId() const;
    int TicketsInitially() const;
    const std::vector<ResourceInfo>& Resources() const { return _resources; }
    const Shared<LevelEntity>& GetLevelEntity() const { return _levelEntity; }
    SpecialOfferType OfferTier() const { return offerTier; }

    /// The grants. Tickets, the bought mark and the purchase's analytics are the caller's.
    void GearReward() const;
    void ResourceReward() const;
    void CharacterReward() const;
    bool AvailableOnLastUnlockedLevel() const;
    /// Marks older character offers as bought when the player already owns their character.
    void CompareNewPacks() const;

    void GetOfferSprite(Action<Asset<Sprite>> callback) const override;
    void GetAdditionalSprites(Action<std::vector<Asset<Sprite>>> callback) const override;
    void GetPriceString(Action<std::string> callback) const override;
    bool IsRewardEligible() const override;
    void Describe(Fields& fields) override;

    SpecialOfferType offerTier = SpecialOfferType::None;
    std::string multipurposeInAppPurchaseId;
    std::string title;
    int ticketsInitially = 20;
    int ticketsPerRedundantGear = 5;
    Asset<LevelRecord> levelRecord;
    Optional<RedundantResource> resourcePerRedundantGear;
    Asset<Sprite> buttonSprite, offerSpite, chestContent;
    std::vector<ResourceInfo> resources;
    Asset<ToolData> axeData, swordData, pickaxeData;
    Asset<ArmorData> helmetData, chestplateData;
    Asset<CharacterData> characterData;
    int offerTime = -1;    ///< Seconds of a timed offer; -1 untimed.
    int offerAmount = -1;  ///< How often a regular offer sells; -1 without limit.
    std::string localizationKey;

    bool AxeRewardAvailable = false, SwordRewardAvailable = false, PickaxeRewardAvailable = false,
         HelmetRewardAvailable = false, ChestplateRewardAvailable = false, CharacterRewardAvailable = false;
    bool AxeRewardEligible = false, SwordRewardEligible = false, PickaxeRewardEligible = false,
         HelmetRewardEligible = false, ChestplateRewardEligible = false, CharacterRewardEligible = false;

private:
    void ReadRemoteRecord();
    /// Whether the remote record leaves a reward on: on without a record.
    bool RemoteSwitch(int SpecialOfferRemote::* field) const;
    /// Whether each tool and armour piece is offered and the player lacks it; `onDone` once all five have answered.
    void CheckEquipmentRewards(Action<> onDone);

    std::optional<SpecialOfferRemote> _specialOfferRemote;
    std::vector<ResourceInfo> _resources;
    Shared<LevelEntity> _levelEntity;
};
