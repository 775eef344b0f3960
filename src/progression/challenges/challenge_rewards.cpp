/*
 * Credits a challenge's rewards to the resource and prestige saves, and makes good on payments
 * that an earlier run still has due. PayChallengeRewards does the paying and returns the amounts;
 * PayDueChallengeRewards finds the saves with a payment due and calls it with the boost stored in
 * them. The due marker in the challenge save links the two, and paying clears it.
 */
#include "progression/challenges/challenge_rewards.h"

#include <cmath>

#include "persistence/records/challenge_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/repositories/repository_collection.h"

namespace {

using Data::Repositories::ChallengesRepository::ChallengeEntity;

constexpr char REWARD_SOURCE[] = "ChallengeReward";

}  // namespace

ChallengePayment PayChallengeRewards(const ChallengeEntity& entity, int boostIndex, bool refresh) {
    ChallengePayment paid;
    SaveManager& hub = *SaveManager::I;
    const float multiplier = ChallengeEntity::GetCompoundedRewardMultiplier(boostIndex);
    ResourceSave& resources = *hub.Resources();
    for (const ChallengeEntity::Reward& reward : entity.rewards) {
        // Rounded down after multiplying: with a multiplier of 1.5, a reward of 25 would pay 37.
        const int amount = static_cast<int>(std::floor(multiplier * static_cast<float>(reward.amount)));
        if (reward.prestige) {
            paid.prestige += amount;
            hub.Prestige()->AddPrestige(amount, true);
            continue;
        }
        paid.resources[reward.resource] = amount;
        Analytics::AnalyticsTracker::TrackResourceMovement(reward.resource, amount, REWARD_SOURCE);
        resources.AddResource(reward.resource, amount, {.refresh = refresh});
    }
    resources.Save(true);
    // The marker is cleared in the same call as the credit; left set, the next
    // PayDueChallengeRewards would pay this run again.
    if (const auto save = hub.Challenges()->GetChallenge(entity.Id()); save && save->RewardsDue()) {
        save->dueRewardBoost = ChallengeSave::ChallengeSaveData::NOT_DUE;
        hub.Challenges()->Save(true);
    }
    return paid;
}

void PayDueChallengeRewards() {
    for (const auto& challenge : SaveManager::I->Challenges()->Challenges()) {
        if (!challenge->RewardsDue()) continue;
        AssetManager::Repositories().challenge->Get(
            challenge->key, Action<Shared<const ChallengeEntity>>::Unowned([](Shared<const ChallengeEntity> entity) {
                // The entity may arrive later, so the save is looked up again by id and must still
                // be due, or a payment made in between would be repeated.
                if (!SaveManager::I || entity->Id().empty()) return;
                const auto save = SaveManager::I->Challenges()->GetChallenge(entity->Id());
                if (save && save->RewardsDue()) PayChallengeRewards(*entity, save->dueRewardBoost, true);
            }));
    }
}
