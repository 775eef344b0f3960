#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "characters/equipment/equipment_types.h"
#include "engine/assets/asset.h"
#include "progression/prestige/prestige_reward.h"

class ArmorData;
class LevelPlanetData;
class Sprite;
class ToolData;

namespace Data::PrestigeRewards {

/// One reward of the authoring text.
struct PrestigeRewardRemote {
    void Describe(Fields& fields);

    int rt = 0;     ///< reward type
    std::string k;  ///< key, by type
    int a = 0;      ///< amount, by type
};

/// One slot of the authoring text.
struct PrestigeRewardCollectionRemote {
    void Describe(Fields& fields);

    int pe = 0;  ///< experience threshold
    bool il = false;
    bool c = false;
    std::string t;
    PrestigeRewardRemote fr;
    PrestigeRewardRemote pr;
};

/// One level of the authoring text.
struct PrestigeRewardCollectionsRemote {
    void Describe(Fields& fields);

    int bp = 0;  ///< pass type
    std::vector<PrestigeRewardCollectionRemote> ir;
    PrestigeRewardCollectionRemote lr;
};

struct PrestigeRewardCollectionsJSON {
    void Describe(Fields& fields);

    std::vector<PrestigeRewardCollectionsRemote> prestigeRewards;
};

/// One slot of the track: a level reward, or an intermediate reward with a free and a paid side.
class PrestigeRewardCollection {
public:
    PrestigeRewardCollection() = default;
    PrestigeRewardCollection(int threshold, bool isLevel, bool closeOnClaim, std::string title, PrestigeReward free,
                             PrestigeReward paid);
    void Describe(Fields& fields);

    int PrestigeExpRequired() const { return prestigeExpRequired; }
    bool IsLevelReward() const { return isLevelReward; }
    bool CloseOnClaim() const { return closeOnClaim; }
    const std::string& Title() const { return title; }
    PrestigeReward& FreeReward() { return freeReward; }
    PrestigeReward& PaidReward() { return paidReward; }
    const PrestigeReward& FreeReward() const { return freeReward; }
    const PrestigeReward& PaidReward() const { return paidReward; }

    /// The total experience has fallen below the slot.
    bool ShouldWithdrawReward() const;
    bool WithdrawFreeReward() { return freeReward.WithdrawReward(); }
    bool WithdrawPaidReward() { return paidReward.WithdrawReward(); }

private:
    int prestigeExpRequired = 0;  ///< The total experience at which the slot is reached.
    bool isLevelReward = false;
    bool closeOnClaim = false;
    std::string title;
    PrestigeReward freeReward;
    PrestigeReward paidReward;
};

/// One level of the track.
class PrestigeRewardCollections {
public:
    void Describe(Fields& fields);

    bool IsFirstReward() const { return isFirstReward; }
    PrestigePassType PassType() const { return prestigePassType; }
    std::vector<PrestigeRewardCollection>& IntermediateRewards() { return intermediateRewards; }
    const std::vector<PrestigeRewardCollection>& IntermediateRewards() const { return intermediateRewards; }
    PrestigeRewardCollection& LevelReward() { return levelReward; }
    const PrestigeRewardCollection& LevelReward() const { return levelReward; }

private:
    friend class PrestigeRewardsData;

    bool isFirstReward = false;
    PrestigePassType prestigePassType = PrestigePassType::None;
    std::vector<PrestigeRewardCollection> intermediateRewards;  ///< Five on every level but the first.
    PrestigeRewardCollection levelReward;
};

/// The prestige reward track, and the next tool and armor pieces that its upgrade rewards grant.
class PrestigeRewardsData : public AssetObject {
public:
    static constexpr char ADDRESS[] = "PrestigeRewardsData";

    void Describe(Fields& fields) override;

    /// Runs every time the table has loaded: resets the lookups and pads the saved claims to the track.
    void Initialize();
    void LoadAllHighestTools();
    void LoadAllHighestArmors();
    /// The refinery speed bonus again, from the claimed refinery rewards.
    void RecalculateRefineryUpgrades();
    /// The first level whose level reward needs at least this total; the number of levels when none does.
    int CalculateIndex(int totalExperience) const;
    int GetCurrentRewardIndex() const;
    int GetSavedRewardIndex() const;
    /// Replaces the track by `rewardJSON`, for the asset's editor.
    void ParseRewardsJSON();

    int LevelCount() const { return static_cast<int>(prestigeRewards.size()); }
    std::vector<PrestigeRewardCollections>& PrestigeRewards() { return prestigeRewards; }
    const std::vector<PrestigeRewardCollections>& PrestigeRewards() const { return prestigeRewards; }
    int TicketsPerRedundantGear() const { return ticketsPerRedundantGear; }
    const Asset<Sprite>& OfferSprite() const { return offerSprite; }
    const Asset<Sprite>& BucksSprite() const { return bucksSprite; }
    const Asset<Sprite>& BucksOfferSprite() const { return bucksOfferSprite; }
    const Asset<Sprite>& BucksParticleSprite() const { return bucksParticleSprite; }
    const Asset<Sprite>& RefineryIcon() const { return refineryIcon; }
    const Asset<Sprite>& TileIcon() const { return tileIcon; }
    const Asset<Sprite>& ToolUpgradeSprite() const { return toolUpgradeSprite; }
    const Asset<Sprite>& ArmorUpgradeSprite() const { return armorUpgradeSprite; }
    /// The tool that the next tool upgrade reward grants; absent when nothing can be upgraded.
    const Asset<ToolData>& ToolUpgrade() const { return _toolUpgrade; }
    const Asset<ArmorData>& ArmorUpgrade() const { return _armorUpgrade; }
    const std::map<ToolType, bool>& HighestToolsLoaded() const { return _highestToolsLoaded; }
    const std::map<ToolType, bool>& ToolUpgradable() const { return _toolUpgradable; }
    const std::map<ToolType, Asset<ToolData>>& NextLevelTools() const { return _nextLevelTools; }
    const std::map<ArmorType, bool>& HighestArmorsLoaded() const { return _highestArmorsLoaded; }
    const std::map<ArmorType, bool>& ArmorUpgradable() const { return _armorUpgradable; }
    const std::map<ArmorType, Asset<ArmorData>>& NextLevelArmors() const { return _nextLevelArmors; }
    static int CurrentExperience();
    static int CurrentLevel();
    static int SavedExperience();
    static int SavedLevel();

private:
    void LoadHighestTool(ToolType type);
    void LoadHighestArmor(ArmorType type);
    void CheckAllToolsLoaded();
    void CheckAllArmorsLoaded();
    void PadSavedProgression() const;

    int ticketsPerRedundantGear = 0;
    Asset<Sprite> offerSprite, bucksSprite, bucksOfferSprite, bucksParticleSprite, refineryIcon, tileIcon;
    Asset<Sprite> toolUpgradeSprite, armorUpgradeSprite;
    std::vector<PrestigeRewardCollections> prestigeRewards;
    std::string rewardJSON;

    Asset<LevelPlanetData> _lastUnlockedPlanet;
    Asset<ToolData> _toolUpgrade;
    Asset<ArmorData> _armorUpgrade;
    std::map<ToolType, bool> _highestToolsLoaded, _toolUpgradable;
    std::map<ToolType, Asset<ToolData>> _nextLevelTools;
    std::vector<ToolType> _toolLookupOrder;  ///< The order in which lookups finished, for ties.
    std::map<ArmorType, bool> _highestArmorsLoaded, _armorUpgradable;
    std::map<ArmorType, Asset<ArmorData>> _nextLevelArmors;
    std::vector<ArmorType> _armorLookupOrder;
};

}  // namespace Data::PrestigeRewards
