#pragma once

#include <string>

#include "engine/core/action.h"
#include "engine/core/shared.h"
#include "progression/prestige/prestige_types.h"
#include "shell/config/resource_info.h"

class HomeItemData;
class CharacterData;
class ProductData;
class Sprite;

namespace Data::PrestigeRewards {
struct PrestigeRewardRemote;
class PrestigeRewardsData;
}  // namespace Data::PrestigeRewards

/// One reward of the prestige track: what it grants, how it is taken back, and how screens present it.
class PrestigeReward {
public:
    void Describe(Fields& fields);

    void SetupFromRemotes(const Data::PrestigeRewards::PrestigeRewardRemote& record);
    /// Loads the home item that a Blueprint or Capacity reward names.
    void InitializeHomeItemData(Action<> onLoaded);

    /// Grants, then queues the collect popup when the kind has one; `onDone` once it is filled, or at once.
    void ClaimReward(Action<> onDone = {});
    void GiveReward();
    bool ShowClaimPopUp() const;
    /// Takes a granted reward back where its kind allows; false when it cannot.
    bool WithdrawReward();

    // Presentation. A callback that does not apply to the kind is not called.
    void GetRewardTitle(Action<std::string> callback) const;
    void GetRewardDescription(Action<std::string> callback) const;
    void GetDescription(Action<std::string> callback) const;
    void SetAmountString(Action<std::string, Asset<Sprite>> callback) const;
    void SetSprite(Action<Asset<Sprite>> callback) const;
    void SetOfferSprite(Action<Asset<Sprite>> callback) const;
    int GetAmount() const;
    std::string GetResourceKey() const;
    std::string GetBuildingContext() const;

    PrestigeRewardType RewardType() const { return rewardType; }
    int SpeedUpgradeValue() const { return speedUpgradeValue; }
    const std::string& PrestigeSkillKey() const { return prestigeSkillKey; }
    PrestigeUnlockType UnlockType() const { return _unlockType; }
    void SetUnlockType(PrestigeUnlockType type) { _unlockType = type; }

private:
    /// The loaded reward track; null before it loads.
    static Data::PrestigeRewards::PrestigeRewardsData* RewardsTable();
    void Track(const std::string& name) const;
    void ClaimBuildingReward();
    void ClaimResourceReward();
    void ClaimSkillReward();
    void ClaimToolReward();
    void ClaimArmorReward();
    void ClaimRefineryUpgradeReward();
    void ClaimSkinReward();
    void ClaimTileReward();
    void ClaimBlueprintReward();
    void ClaimCapacityReward();
    /// The product that a Resource reward names, from the level resources; none when it is unknown.
    void LoadProduct(Action<Asset<ProductData>> onLoaded) const;
    std::string CharacterKey() const;
    /// The address of the home item that a decoration, blueprint or capacity reward names; empty for the others.
    std::string HomeItemAddress() const;

    PrestigeRewardType rewardType = PrestigeRewardType::None;
    Asset<CharacterData> characterData;
    ProductInfo productInfo;
    int bucksAmount = 0;
    std::string prestigeSkillKey;
    std::string decorationAddress;  ///< "Decorations/" + id + ".asset": a home decoration.
    int speedUpgradeValue = 0;      ///< Percent taken off refining times.
    std::string blueprintAddress;
    int tileAmount = 0;
    std::string homeItemAddress;
    int capacityAmount = 0;
    Asset<HomeItemData> _homeItemData;  ///< The decoration, blueprint or item of a home reward, once loaded.
    PrestigeUnlockType _unlockType = PrestigeUnlockType::Free;
    /// What the collect popup shows of a tool or armor upgrade: noted before the grant moves the lookups on.
    std::string _grantedPieceKey;
};
