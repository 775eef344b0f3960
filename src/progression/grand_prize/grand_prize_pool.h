#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/action.h"
#include "foundation/utilities/optional.h"
#include "foundation/utilities/range.h"
#include "progression/quests/quest_type.h"
#include "shell/config/resource_type.h"

class HomePrizeSave;
class Mesh;
class Sprite;

namespace Qivra::Data::Quests {

/// A resource line of a chest: its amount is drawn from the range, both ends included.
struct GrandPrizeResourceReward {
    RangeI Amount;
    ::ResourceType ResourceType = ::ResourceType::None;

    void Describe(Fields& fields);
};

/// A home item that chests may hand out, a limited number of times per kind of chest.
struct GranPrizeMainReward {
    std::string BlueprintAddress;  ///< "Folder/Key"; the key is the home item's.
    int DropTimeAmount = 0;        ///< How many times the reward may drop; a count, not a time.

    void Describe(Fields& fields);
};

/// The home items of a pool.
struct GrandPrizeMainRewardPool {
    std::vector<GranPrizeMainReward> rewards;

    const std::vector<GranPrizeMainReward>& Rewards() const { return rewards; }
    /// The first candidate, in a shuffled order, that both tests pass; none when none does.
    std::optional<GranPrizeMainReward> GetRandomReward(GrandPrizeType grandPrizeType) const;
    /// Fewer grants of the address than `dropTimeAmount` by chests of that kind; a season-pass chest never passes.
    static bool CanUseAsReward(GrandPrizeType grandPrizeType, const std::string& blueprintAddress, int dropTimeAmount);
    /// The home save owns the item of the address.
    static bool HomeItemUnlocked(const std::string& blueprintAddress);
    /// The second "/"-separated part of the address.
    static std::string HomeItemKey(const std::string& blueprintAddress);
    /// The record that counts the home items of a chest kind; absent for the season pass.
    static Shared<HomePrizeSave> SaveOf(GrandPrizeType grandPrizeType);

    void Describe(Fields& fields);
};

/// One pool that a chest's contents are drawn from, with the chest's looks.
class GrandPrizeRewardPoolData : public AssetObject {
public:
    /// An address, never enabled when empty.
    using HomeItem = Optional<std::pair<std::string, int>>;

    /// No home item unless the pool has candidates and the home planet is active; enabled by `mainRewardChance`.
    HomeItem GetMainReward(GrandPrizeType grandPrizeType) const;
    bool MainRewardEnabled() const;
    void GetChestSprite(Action<Asset<Sprite>> callback) const;
    /// Raises `OnNewGrandPrizeChestLoaded` once the lid and the base are loaded, at once when they are.
    void LoadChestMesh();
    void UnloadChest();

    const std::vector<GrandPrizeResourceReward>& ResourceRewards() const { return resourceRewards; }
    RangeI PrestigeAmountRange() const { return prestigeAmountRange; }
    int PointRequirement() const { return pointRequirement; }
    const Asset<Mesh>& ChestTopMesh() const { return _chestTopMesh; }
    const Asset<Mesh>& ChestBottomMesh() const { return _chestBottomMesh; }

    void Describe(Fields& fields) override;

private:
    void OnMeshLoaded(bool top, Asset<Mesh> mesh);

    AssetReference chestSpriteReference;
    AssetReference chestTopMeshReference;
    AssetReference chestBottomMeshReference;
    int pointRequirement = 0;
    RangeI prestigeAmountRange;
    float mainRewardChance = 0;  ///< 0 to 1.
    std::optional<GrandPrizeMainRewardPool> mainRewards;
    std::vector<GrandPrizeResourceReward> resourceRewards;

    Asset<Mesh> _chestTopMesh;
    Asset<Mesh> _chestBottomMesh;
    int _meshLoads = 0;  ///< Tells a late answer from one of the current load.
};

/// The pools of one kind of chest; a pool's index is its place in `rewards`, -1 the tutorial pool's.
class GrandPrizeRewardCollection : public AssetObject {
public:
    /// Each pool has the same chance. Nothing when there is none.
    Asset<GrandPrizeRewardPoolData> GetRandomReward(int& index) const;
    Asset<GrandPrizeRewardPoolData> GetTutorialReward(int& index) const;
    /// A negative index gives the tutorial pool; one beyond the list is redrawn, and stored for the kinds that keep it.
    Asset<GrandPrizeRewardPoolData> GetRewardByIndex(int index) const;

    GrandPrizeType PrizeType() const { return prizeType; }
    const std::vector<Asset<GrandPrizeRewardPoolData>>& Rewards() const { return rewards; }

    void Describe(Fields& fields) override;

private:
    GrandPrizeType prizeType = GrandPrizeType::Quests;
    Asset<GrandPrizeRewardPoolData> tutorialRewardPool;
    std::vector<Asset<GrandPrizeRewardPoolData>> rewards;
};

}  // namespace Qivra::Data::Quests
