#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_event.h"
#include "engine/core/tracked.h"
#include "progression/tile_pass/tile_pass_rewards.h"

class TilePassSave;

namespace Qivra::TilePass {

/// The tile pass of the current level: its rewards fall due with the level's completed tiles, the paid tracks are
/// bought once per level, and one claim collects everything that is due. Owned by the game manager, which makes it
/// with itself; it publishes itself as `I` while it lives.
class TilePassManager : public Tracked {
public:
    static inline Ref<TilePassManager> I;

    /// The notification dots of the rewards that wait, each followed by its step's tile count.
    static constexpr const char* BASIC_PATH = "TilePass.Basic";
    static constexpr const char* PREMIUM_PATH = "TilePass.Premium";
    static constexpr const char* LEGENDARY_PATH = "TilePass.Legendary";

    /// With the current level's id, once its saves are loaded.
    void Initialize(const std::string& levelId);
    /// Switches the pass on once its unlocking construction is complete and the remote switch allows it.
    void UpdateAvailability();
    void CollectRewards();
    void BoughtPremium();
    void BoughtLegendary();
    /// Records a bought track of any level by its product id, as the store's restore delivers it; false when no
    /// level's table names the id. A track already recorded is not granted again.
    bool RecordPurchase(const std::string& productId);

    const TilePassLevelRewardsEntity& CurrentLevelRewards() const { return _currentLevelRewards; }
    bool Active() const { return _active; }
    bool RewardAvailable() const { return _rewardAvailable; }
    /// The completed tiles of the current level.
    int CompletedTiles() const;

    SceneEvent<> OnActive;
    SceneEvent<> OnCollectedRewards;
    SceneEvent<> OnSingleResourceCollected;
    SceneEvent<> OnPremiumBought;
    SceneEvent<> OnLegendaryBought;
    SceneEvent<> OnRewardAvailable;

    TilePassManager() { I = this; }
    ~TilePassManager() override;

private:
    void UpdateData();
    void UpdateBreadCrumbs();
    /// The reward as granted: an owned skin becomes its track's tokens or tickets.
    TilePassReward Payable(const TilePassReward& reward, ResourceType ownedSkinResource, int ownedSkinAmount) const;
    void Collect(const TilePassReward& reward) const;
    static std::vector<TilePassReward> SortForDisplay(const std::vector<TilePassReward>& collected);
    void OpenPopUps(const std::vector<TilePassReward>& sortedRewards);

    TilePassLevelRewardsEntity _currentLevelRewards;
    Shared<TilePassSave> _tilePassSave;
    std::unique_ptr<TilePassLevelRewardsRepository> _repository;
    std::string _levelId;
    bool _active = false;
    bool _rewardAvailable = false;
};

}  // namespace Qivra::TilePass
