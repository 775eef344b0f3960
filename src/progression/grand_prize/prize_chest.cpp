/*
 * Draws the contents of a prize chest from a pool, pays them into the saves and pays one card
 * again as a boost. PrizeChest draws and pays and keeps nothing but its options; the controller
 * adds two rewards, the next one and the claimed one. SetupGeneratedReward draws the next one,
 * ClaimReward copies and grants it, and BoostReward works on that copy. The controller's
 * constructor already uses the store's callbacks, so they must be ready by then.
 */
#include "progression/grand_prize/prize_chest.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "persistence/records/home_prize_save.h"
#include "persistence/records/home_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "progression/grand_prize/grand_prize_pool.h"
#include "shell/analytics/analytics_tracker.h"

namespace Qivra::QuestSystem {

namespace {

using Data::Quests::GrandPrizeMainRewardPool;

bool HomePlanetActive() {
    return SaveManager::I->Home()->Activated();
}

}  // namespace

GrandReward PrizeChest::Draw(const PoolData& pool) const {
    GrandReward reward;
    reward.grandPrizeType = _options.prizeType;
    for (const Data::Quests::GrandPrizeResourceReward& line : pool.ResourceRewards()) {
        const int amount = line.Amount.GetRandom();
        if (amount > 0) reward.Resources.emplace_back(line.ResourceType, amount);
    }
    reward.HomeItem = pool.GetMainReward(_options.prizeType);
    if (!_options.prestigeNeedsActiveHome || HomePlanetActive())
        reward.PrestigeAmount = pool.PrestigeAmountRange().GetRandom();
    reward.PointRequirement = pool.PointRequirement();
    return reward;
}

void PrizeChest::Grant(const GrandReward& reward) const {
    if (!_options.homeGrantsNeedActiveHome || HomePlanetActive()) {
        GrantPrestige(reward);
        if (reward.HasHomeItem()) GrantHomeItem(reward);
    }
    // Each line is passed save = false because the Save below covers them all; Boost adds a single
    // line without such a call and passes true.
    for (const ResourceInfo& line : reward.Resources) GrantResource(line, false);
    SaveManager::I->Resources()->Save(true);
}

void PrizeChest::Boost(GrandReward& reward) const {
    if (reward.ItemCount() == 0) return;
    // Below 0 are the special cards, prestige first; the index stored counts the cards from the first.
    const int lowest = -(reward.HasHomeItem() ? 1 : 0) - (reward.PrestigeAmount > 0 ? 1 : 0);
    // With prestige, a home item and three lines, lowest is -2: a draw of -2 is the prestige
    // (stored as 0), -1 the home item (stored as 1) and 0 the first line (stored as 2).
    const int index = Random::Range(lowest, std::ssize(reward.Resources));
    reward.BoostRewardIndex = index - lowest;
    if (index >= 0) return GrantResource(reward.Resources.at(index), true);
    // Without prestige the home item is stored as 0 too, so the place alone cannot tell the two
    // apart and the amount is tested as well.
    if (reward.BoostRewardIndex == 0 && reward.PrestigeAmount > 0) {
        GrantPrestige(reward);
    } else {
        GrantHomeItem(reward);
    }
}

void PrizeChest::GrantPrestige(const GrandReward& reward) const {
    if (reward.PrestigeAmount > 0) SaveManager::I->Prestige()->AddPrestige(reward.PrestigeAmount, true);
}

void PrizeChest::GrantHomeItem(const GrandReward& reward) const {
    // Needs an enabled home item: Grant tests for one, and Boost gets here only when one has
    // widened its range below 0.
    const auto& [address, amount] = reward.HomeItem.Value();
    const std::string key = GrandPrizeMainRewardPool::HomeItemKey(address);
    if (key.empty()) {
        Log::Error("{0} names a home item without a key: {1}", _options.name, address);
        return;
    }
    SaveManager::I->Home()->AddItemAdditionalSupply(key, amount);
    if (const Shared<HomePrizeSave> save = GrandPrizeMainRewardPool::SaveOf(_options.prizeType)) {
        save->AddUnlockedHomeReward(address, amount);
    }
}

void PrizeChest::GrantResource(const ResourceInfo& line, bool save) const {
    if (!_options.analyticsSource.empty()) {
        Analytics::AnalyticsTracker::TrackResourceMovement(line.resourceType, line.amount, _options.analyticsSource);
    }
    SaveManager::I->Resources()->AddResource(line.resourceType, line.amount, {.save = save, .refresh = true});
}

PrizeChestController::PrizeChestController(Asset<Collection> rewardCollection, PrizeChestOptions options,
                                           PrizeChestStore store)
    : _rewardCollection(std::move(rewardCollection)), _chest(std::move(options)), _store(std::move(store)) {
    // GenerateNewReward returns early without a collection, so the type is set here first for
    // readers of GeneratedReward.
    _generatedReward.grandPrizeType = _chest.Options().prizeType;
    if (_store.claimedEpoch() < 1) {
        GenerateNewReward(true);
    } else {
        LoadReward();
    }
}

PrizeChestController::~PrizeChestController() {
    if (_generatedRewardPool) _generatedRewardPool->UnloadChest();
    // After a claim both members name the same pool, which must be unloaded once.
    if (_currentRewardPool && _currentRewardPool != _generatedRewardPool) _currentRewardPool->UnloadChest();
}

Asset<PrizeChestController::PoolData> PrizeChestController::GetCurrentRewardPoolData() const {
    return _rewardCollection ? _rewardCollection->GetRewardByIndex(_store.poolIndex()) : nullptr;
}

void PrizeChestController::GenerateNewReward(bool tutorial) {
    if (!_rewardCollection) return;
    int index = -1;
    Asset<PoolData> pool =
        tutorial ? _rewardCollection->GetTutorialReward(index) : _rewardCollection->GetRandomReward(index);
    _store.setPoolIndex(index);
    SetupGeneratedReward(std::move(pool));
}

void PrizeChestController::LoadReward() {
    SetupGeneratedReward(GetCurrentRewardPoolData());
}

void PrizeChestController::SetupGeneratedReward(Asset<PoolData> rewardPool) {
    // The tests compare with the old members, so both unloads come before the assignment below.
    // After a claim the current and the generated pool are the same: the first test releases it
    // and the second skips it.
    if (_generatedRewardPool && _generatedRewardPool != rewardPool) _generatedRewardPool->UnloadChest();
    if (_currentRewardPool && _currentRewardPool != rewardPool && _currentRewardPool != _generatedRewardPool) {
        _currentRewardPool->UnloadChest();
    }
    _generatedRewardPool = std::move(rewardPool);
    // Cleared before the pool is tested, so without a pool the next chest has no cards instead of
    // the old contents.
    _generatedReward = GrandReward{};
    _generatedReward.grandPrizeType = _chest.Options().prizeType;
    if (!_generatedRewardPool) {
        Log::Warning("{0} has no pool to draw from", _chest.Options().name);
        return;
    }
    _generatedRewardPool->LoadChestMesh();
    _generatedReward = _chest.Draw(*_generatedRewardPool);
}

// The next chest is not drawn here: until a new one is set up, the generated reward is still the
// one just claimed.
void PrizeChestController::ClaimReward() {
    _currentReward = _generatedReward;
    _currentRewardPool = _generatedRewardPool;
    _store.markClaimed(_currentReward);
    _chest.Grant(_currentReward);
}

void PrizeChestController::BoostReward() {
    _chest.Boost(_currentReward);
}

}  // namespace Qivra::QuestSystem
