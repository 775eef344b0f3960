#pragma once

#include <string>
#include <vector>

#include "characters/attributes/attribute_modifier.h"
#include "daily/booster_wheel/bonus_types.h"
#include "engine/assets/asset.h"
#include "season_events/catalogue/season_event_types.h"
#include "season_events/season_event_reward_type.h"
#include "shell/config/resource_type.h"

namespace Data::Repositories::EffectsRepository::Effects::Records {
class EffectRecord;
}

using SeasonEffectRecord = Data::Repositories::EffectsRepository::Effects::Records::EffectRecord;

/// A calendar window by day and month, from 00:00 UTC of the start day to 00:00 UTC of the end day. An end month
/// below the start month runs over New Year.
struct SeasonPassEventDate {
    int startDay = 1;
    int startMonth = 1;
    int endDay = 1;
    int endMonth = 1;

    void Describe(Fields& fields);
};

/// One reward of a pass track.
struct EventReward {
    SeasonEventRewardType type = SeasonEventRewardType::None;
    float amount = 0;  ///< A count, seconds or a chest type, by kind.
    Asset<SeasonEffectRecord> effect;
    Pawns::Attributes::AttributeModifier attribute;  ///< Read only for `Attribute`.
    ResourceType resourceType = ResourceType::None;
    /// A comma list of candidates, a resource, attribute type or effect id, by kind.
    std::string key;

    const std::string& ItemKey() const { return _itemKey; }
    int Level() const { return _index; }
    void SetupKey(int index);
    void Describe(Fields& fields);

private:
    std::string _itemKey;
    int _index = -1;
};

/// One offer of the event shop.
struct EventShopItem {
    SeasonEventRewardType type = SeasonEventRewardType::None;
    int amount = -1;  ///< Purchases for the whole event; -1 for unlimited.
    int price = 0;    ///< In event currency.
    std::string descriptionKey;
    float itemsPerBuy = 0;  ///< A count, a supply or the buff's seconds, by kind.
    std::string categoryKey;
    RewardRarity rarity = RewardRarity::Rare;
    Asset<SeasonEffectRecord> effect;
    Pawns::Attributes::AttributeModifier attribute;  ///< Read only for `Attribute`.
    ResourceType resourceType = ResourceType::None;
    std::string key;  ///< The candidates of a Skin, Building or Pets item; empty for the others.

    const std::string& ItemKey() const { return _itemKey; }
    const std::string& EffectId() const { return _effectID; }
    void SetEffectId(std::string id) { _effectID = std::move(id); }
    void SetupKey();
    void Describe(Fields& fields);

private:
    std::string _itemKey;
    std::string _effectID;
};

/// A daily task that pays event currency per unit of progress up to a cap.
struct EventActivity {
    SeasonEventDailyActivityType type = SeasonEventDailyActivityType::Farm;
    int necessaryAmountFree = 0;     ///< Daily cap of event currency without the golden pass.
    int necessaryAmountPremium = 0;  ///< The same with it.
    int rewardForOneCompleted = 0;
    int premiumRewardForOneCompleted = 0;
    std::string activitiyNameKey;  ///< Text key and identity in the save.

    void Describe(Fields& fields);
};

/// One entry of a chest table.
struct SeasonEventChestReward {
    std::string key;
    SeasonEventChestRewardsType type = SeasonEventChestRewardsType::Resource;
    ResourceType resourceType = ResourceType::None;
    float amountOrBonusTime = 0;  ///< An amount, or seconds of a bonus, by the reward's kind.
    float weight = 1;
    RewardRarity rarity = RewardRarity::Rare;
    Pawns::Attributes::AttributeModifier attributeModifier;
    Asset<SeasonEffectRecord> effect;
    std::string effectID;

    void Describe(Fields& fields);
};

/// The table of one chest type.
struct SeasonEventChests {
    int chestType = 0;
    std::vector<SeasonEventChestReward> rewards;

    void Describe(Fields& fields);
};

/// A line of the info popup.
struct SeasonEventInfoElementRecord {
    std::string spriteAddress;
    std::string textColor;  ///< An HTML colour.
    std::vector<std::string> parameters;

    void Describe(Fields& fields);
};

struct SeasonEventRewards {
    std::vector<EventReward> freeRewards;
    std::vector<EventReward> premiumRewards;

    void Describe(Fields& fields);
};

struct SeasonEventShopItems {
    std::vector<EventShopItem> shopItems;

    void Describe(Fields& fields);
};

struct SeasonEventActivities {
    std::vector<EventActivity> activities;

    void Describe(Fields& fields);
};

/// One table per chest type, in order of first appearance.
struct SeasonEventChestRewards {
    std::vector<SeasonEventChests> chestRewards;

    void Describe(Fields& fields);
};

/// One season event: its window, pass, shop, activities, chests and looks.
class SeasonEventData : public AssetObject {
public:
    const std::string& Key() const { return key; }
    const SeasonPassEventDate& EventDate() const { return eventDate; }
    std::vector<EventReward>& FreeRewards() { return seasonPassRewards.freeRewards; }
    std::vector<EventReward>& PremiumRewards() { return seasonPassRewards.premiumRewards; }
    const std::vector<EventReward>& FreeRewards() const { return seasonPassRewards.freeRewards; }
    const std::vector<EventReward>& PremiumRewards() const { return seasonPassRewards.premiumRewards; }
    std::vector<EventShopItem>& ShopItems() { return seasonPassShop.shopItems; }
    const std::vector<EventShopItem>& ShopItems() const { return seasonPassShop.shopItems; }
    const std::vector<EventActivity>& Activities() const { return seasonActivies.activities; }
    const std::vector<SeasonEventChests>& ChestRewards() const { return seasonChestRewards.chestRewards; }
    const std::vector<SeasonEventInfoElementRecord>& InfoElementRecords() const {
        return seasonEventInfoElementRecords;
    }
    const std::string& ResourceIconSpriteName() const { return resourceIconSpriteName; }
    const std::string& BackgroundSpriteName() const { return backgroundSpriteName; }
    int TotalMainLevelsAmount() const { return totalMainLevelsAmount; }
    int ResourcesForLevel() const { return resourcesForLevel; }

    /// Gives every pass reward and shop item its key in the save.
    void SetupKeys();
    void Describe(Fields& fields) override;

    std::string key;
    SeasonPassEventDate eventDate;
    SeasonEventRewards seasonPassRewards;
    SeasonEventShopItems seasonPassShop;
    SeasonEventActivities seasonActivies;
    SeasonEventChestRewards seasonChestRewards;
    std::vector<SeasonEventInfoElementRecord> seasonEventInfoElementRecords;
    std::string resourceIconSpriteName;
    int totalMainLevelsAmount = 0;  ///< Levels from this one on are overlevels.
    int resourcesForLevel = 0;      ///< Event currency per pass level; 0 leaves every level count at 0.
    std::string backgroundSpriteName;
};
