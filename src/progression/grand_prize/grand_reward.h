#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/utilities/optional.h"
#include "progression/quests/quest_type.h"
#include "shell/config/resource_info.h"

namespace Qivra::QuestSystem {

/// The contents of one chest, drawn from a pool. Cards, boosts and the info popup list them in one order: prestige
/// (when at least 1), the home item (when enabled), then the resource lines.
struct GrandReward {
    GrandPrizeType grandPrizeType = GrandPrizeType::Quests;
    int PointRequirement = 0;
    int PrestigeAmount = 0;
    Optional<std::pair<std::string, int>> HomeItem;  ///< Blueprint address and amount.
    std::vector<ResourceInfo> Resources;
    int BoostRewardIndex = 0;  ///< In the card order.

    bool HasPrestige() const { return PrestigeAmount >= 1; }
    bool HasHomeItem() const { return HomeItem.Enabled(); }
    /// The number of cards.
    int ItemCount() const { return (HasPrestige() ? 1 : 0) + (HasHomeItem() ? 1 : 0) + std::ssize(Resources); }
};

}  // namespace Qivra::QuestSystem
