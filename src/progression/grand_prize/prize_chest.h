#pragma once

#include <functional>
#include <string>

#include "engine/assets/asset.h"
#include "engine/core/tracked.h"
#include "progression/grand_prize/grand_reward.h"

namespace Qivra::Data::Quests {
class GrandPrizeRewardCollection;
class GrandPrizeRewardPoolData;
}  // namespace Qivra::Data::Quests

namespace Qivra::QuestSystem {

/// What the chests that draw from grand-prize pools (the quest chest, the daily-activities chest and the daily-puzzle
/// chests) do differently when they draw and grant.
struct PrizeChestOptions {
    GrandPrizeType prizeType = GrandPrizeType::Quests;
    /// How the log names the chest, as the start of a sentence.
    std::string name;
    /// The source of the resource-movement events of granted lines; empty sends none.
    std::string analyticsSource;
    /// Prestige and the home item are granted only while the home planet is active.
    bool homeGrantsNeedActiveHome = false;
    /// Prestige is drawn only while the home planet is active; the puzzle chests draw it always.
    bool prestigeNeedsActiveHome = true;
};

/// Draws, grants and boosts the chests of one prize type. A home item goes to the home save under the second
/// "/"-separated component of its address; an address without one grants nothing.
class PrizeChest {
public:
    using PoolData = Data::Quests::GrandPrizeRewardPoolData;

    explicit PrizeChest(PrizeChestOptions options) : _options(std::move(options)) {}

    const PrizeChestOptions& Options() const { return _options; }

    /// The contents of one chest of a pool: each resource line drawn within its range and kept when above 0, the home
    /// item, and the prestige (while the home planet is active, unless the options say otherwise). Grants nothing.
    GrandReward Draw(const PoolData& pool) const;
    /// Grants the prestige, the home item and the resource lines, and marks the resource save once.
    void Grant(const GrandReward& reward) const;
    /// Draws one card of the reward, grants it once more and stores its place in `BoostRewardIndex`: prestige first,
    /// then the home item, then the resource lines. Nothing for a reward without cards.
    void Boost(GrandReward& reward) const;

private:
    void GrantPrestige(const GrandReward& reward) const;
    void GrantHomeItem(const GrandReward& reward) const;
    void GrantResource(const ResourceInfo& line, bool save) const;

    PrizeChestOptions _options;
};

/// Where a chest that is kept between claims stores what it keeps.
struct PrizeChestStore {
    /// Server epoch seconds of the last claim; below 1 before the first.
    std::function<int()> claimedEpoch;
    /// The stored pool index; -1 for the tutorial pool.
    std::function<int()> poolIndex;
    /// Stores a pool index and marks its save.
    std::function<void(int)> setPoolIndex;
    /// Stores the moment of a claim of this chest and marks its save.
    std::function<void(const GrandReward& claimed)> markClaimed;
};

/// A chest that always holds the next one, drawn from a collection's pools, and the one claimed last. Only the pool's
/// index is stored, so the amounts are drawn anew at every start.
class PrizeChestController : public Tracked {
public:
    using PoolData = Data::Quests::GrandPrizeRewardPoolData;
    using Collection = Data::Quests::GrandPrizeRewardCollection;

    /// Draws the tutorial pool before the first claim, else the pool of the stored index.
    PrizeChestController(Asset<Collection> rewardCollection, PrizeChestOptions options, PrizeChestStore store);
    ~PrizeChestController() override;

    const PrizeChest& Chest() const { return _chest; }
    const GrandReward& CurrentReward() const { return _currentReward; }
    const Asset<PoolData>& CurrentRewardPool() const { return _currentRewardPool; }
    const GrandReward& GeneratedReward() const { return _generatedReward; }
    const Asset<PoolData>& GeneratedRewardPool() const { return _generatedRewardPool; }
    /// The pool of the stored index: that of the next chest.
    Asset<PoolData> GetCurrentRewardPoolData() const;

    void GenerateNewReward(bool tutorial);
    void LoadReward();
    /// Releases the chest graphics of the pools before, then draws the next chest from this pool.
    void SetupGeneratedReward(Asset<PoolData> rewardPool);
    /// Makes the next chest the claimed one, stores the claim and grants everything, all marked in the same frame.
    void ClaimReward();
    /// Grants one card of the claimed chest again; nothing for a chest without cards.
    void BoostReward();

private:
    Asset<Collection> _rewardCollection;
    PrizeChest _chest;
    PrizeChestStore _store;
    GrandReward _currentReward;
    Asset<PoolData> _currentRewardPool;
    GrandReward _generatedReward;
    Asset<PoolData> _generatedRewardPool;
};

}  // namespace Qivra::QuestSystem
