#pragma once

#include <cstdint>

#include "progression/grand_prize/prize_chest.h"

namespace Qivra::QuestSystem {

/// The quest chest: claimed quests add their difficulty as points, and once the points reach the pool's requirement
/// and the cool-down since the last claim has run out, the chest can be claimed.
class GrandPrizeController : public PrizeChestController {
public:
    explicit GrandPrizeController(Asset<Data::Quests::GrandPrizeRewardCollection> rewardCollection);

    /// The points before the last change.
    int PreviousPointCount() const { return _previousPointCount; }

    /// The cool-down since the last claim has run out.
    bool GrandPrizeAvailable() const;
    /// Seconds of server time.
    std::int64_t TimeLeft() const;
    /// Available, online and the points reached.
    bool Claimable() const;

    void AddPoints(int amount);
    void CheckConditionsMet();

private:
    /// Spends the claimed chest's points and starts the cool-down.
    void MarkClaimed(const GrandReward& claimed);

    int _previousPointCount = 0;
};

/// Claims a chest through its controller and shows it: boosts at once for a VIP player, opens the reward popup with
/// what was claimed and draws the next chest.
void RunGrandPrizeClaimSequence(GrandPrizeController& controller);

}  // namespace Qivra::QuestSystem
