/*
 * Reacts to a fall in prestige by walking the reward track downwards from the previous level,
 * taking back claimed rewards that are no longer covered. The claim flags in the save are cleared
 * only where a withdrawal succeeds, and the save is written once at the end.
 */
#include "progression/prestige/prestige_decrease_tracker.h"

#include <algorithm>

#include "persistence/records/prestige_save.h"
#include "persistence/save_manager.h"
#include "progression/prestige/prestige_rewards_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"

using Data::PrestigeRewards::PrestigeRewardCollection;

PrestigeDecreaseTracker::PrestigeDecreaseTracker() {
    EventManager::Events.OnPrestigeDecreased.Add(this, &PrestigeDecreaseTracker::PrestigeDecreased);
}

PrestigeDecreaseTracker::~PrestigeDecreaseTracker() {
    EventManager::Events.OnPrestigeDecreased.Remove(this, &PrestigeDecreaseTracker::PrestigeDecreased);
}

namespace {

/// Whether the walk goes on with this level's next reward: false once a reward is still covered.
bool Withdraw(PrestigeRewardCollection& slot, std::vector<bool>& flags, int position, bool paid) {
    // An unclaimed reward has nothing to take back, so the walk goes on. The flags need an entry
    // for each position, since at throws past the end.
    if (!flags.at(position)) return true;
    if (!slot.ShouldWithdrawReward()) return false;
    // When the withdrawal reports false the flag stays set, and the walk still goes on.
    if (paid ? slot.WithdrawPaidReward() : slot.WithdrawFreeReward()) flags.at(position) = false;
    return true;
}

}  // namespace

void PrestigeDecreaseTracker::PrestigeDecreased(int previousLevel) {
    const auto save = SaveManager::I->Prestige();
    const auto& data = AssetManager::Assets().prestigeRewardsData;
    if (data) {
        auto& track = data->PrestigeRewards();
        auto& progression = save->PrestigeRewardProgression();
        // Clamped to both lists: previous level 12, 10 track levels and 8 saved ones start at
        // index 7. An empty list gives -1, and the loop is skipped.
        const int start = std::min({previousLevel, data->LevelCount() - 1, static_cast<int>(progression.size()) - 1});
        for (int level = start; level >= 0; --level) {
            auto& claims = progression[level];
            auto& rewards = track[level];
            if (claims.rewardClaimed) {
                // A level reward that is still covered covers everything below it too.
                if (!rewards.LevelReward().ShouldWithdrawReward()) break;
                if (rewards.LevelReward().WithdrawFreeReward()) claims.rewardClaimed = false;
            }
            auto& intermediates = rewards.IntermediateRewards();
            for (int position = 0; position < static_cast<int>(intermediates.size()); ++position) {
                // A covered reward ends this level's intermediates, the paid one at the same
                // position included, but lower levels are still visited.
                if (!Withdraw(intermediates[position], claims.freeIntermediateClaimed, position, false)) break;
                if (!Withdraw(intermediates[position], claims.paidIntermediateClaimed, position, true)) break;
            }
        }
    }
    save->Save(true);
}
