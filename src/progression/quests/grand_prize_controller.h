#pragma once

#include <cstdint>
#include <functional>

#include "engine/assets/asset.h"
#include "engine/core/tracked.h"
#include "progression/grand_prize/grand_reward.h"

namespace Qivra::Data::Quests {
class GrandPrizeRewardCollection;
class GrandPrizeRewardPoolData;
}  // namespace Qivra::Data::Quests

namespace Qivra::QuestSystem {

/// The quest chest: claimed quests add their difficulty as points, and once the points reach the pool's requirement
/// and the cool-down since the last claim has run out, the chest can be claimed. Only its pool's index is stored, so
/// its amounts are drawn anew at every start.
class GrandPrizeController : public Tracked {
public:
    using PoolData = Data::Quests::GrandPrizeRewardPoolData;

    explicit GrandPrizeController(Asset<Data::Quests::GrandPrizeRewardCollection> rewardCollection);
    ~GrandPrizeController() override;

    const GrandReward& CurrentReward() const { return _currentReward; }
    const Asset<PoolData>& CurrentRewardPool() const { return _currentRewardPool; }
    const GrandReward& GeneratedReward() const { return _generatedReward; }
    const Asset<PoolData>& GeneratedRewardPool() const { return _generatedRewardPool; }
    /// The points before the last change.
    int PreviousPointCount() const { return _previousPointCount; }
    /// The pool of the stored index.
    Asset<PoolData> GetCurrentRewardPoolData() const;

    /// The cool-down since the last claim has run out.
    bool GrandPrizeAvailable() const;
    /// Seconds of server time.
    std::int64_t TimeLeft() const;
    /// Available, online and the points reached.
    bool Claimable() const;

    void AddPoints(int amount);
    void GenerateNewReward(bool tutorial);
    void LoadReward();
    void SetupGeneratedReward(Asset<PoolData> rewardPool);
    /// Spends the points, starts the cool-down and grants everything, all marked in the same frame.
    void ClaimReward();
    /// Grants one line of the claimed chest again; nothing for a chest without any line.
    void BoostReward();
    void CheckConditionsMet();

private:
    void GrantHomeItem(const GrandReward& reward) const;

    Asset<Data::Quests::GrandPrizeRewardCollection> _rewardCollection;
    GrandReward _currentReward;
    Asset<PoolData> _currentRewardPool;
    GrandReward _generatedReward;
    Asset<PoolData> _generatedRewardPool;
    int _previousPointCount = 0;
};

/// The contents of one chest of a pool: each resource line drawn within its range and kept when above 0, the home
/// item, and the prestige while the home planet is active.
GrandReward DrawGrandReward(const Data::Quests::GrandPrizeRewardPoolData& pool, GrandPrizeType grandPrizeType);
/// Draws the item that a boost gives again and stores its card index in the reward: below 0 the special items
/// (prestige first, then the home item), else a resource line. Call only for a reward with items.
int DrawBoostIndex(GrandReward& reward);
/// Draws the boosted card of a reward and grants it once more: the prestige, the home item through `grantHomeItem` or
/// a resource line through `grantResource`. Nothing for a reward without cards.
void BoostGrandReward(GrandReward& reward, const std::function<void()>& grantHomeItem,
                      const std::function<void(const ResourceInfo&)>& grantResource);

/// Claims a chest through its controller and shows it: boosts at once for a VIP player, opens the reward popup with
/// what was claimed and draws the next chest.
void RunGrandPrizeClaimSequence(GrandPrizeController& controller);

}  // namespace Qivra::QuestSystem
