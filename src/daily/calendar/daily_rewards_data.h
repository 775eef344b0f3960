#pragma once

#include <string>
#include <vector>

#include "characters/equipment/equipment_types.h"
#include "engine/assets/asset.h"
#include "shell/config/resource_info.h"

/// One day card's reward: tickets, else the next level of a tool or armor kind, else a resource amount.
struct DailyRewardData {
    DailyRewardData() = default;
    static DailyRewardData Tickets(int tickets);
    static DailyRewardData Item(ArmorType armor, ToolType tool);
    /// A key that names no resource gives 500 coins, as an empty one does.
    static DailyRewardData Resource(const std::string& key, int amount);

    void Describe(Fields& fields);

    int tickets = 0;
    ToolType tool = ToolType::None;
    ArmorType armor = ArmorType::None;
    ResourceInfo resource{ResourceType::Coin, 500};
};

/// The remote form of one card.
struct DailyRewardRemoteData {
    void Describe(Fields& fields);

    std::string r;  ///< Resource kind name.
    int c = 0;      ///< Resource amount.
    int a = 0;      ///< `ArmorType`.
    int t = 0;      ///< `ToolType`.
    int e = 0;      ///< Tickets.
};

struct DailyRewardsRemoteData {
    void Describe(Fields& fields);

    std::vector<DailyRewardRemoteData> dailyRewards;
};

/// The calendar's cards in day order, authored or from the remote configuration.
class DailyRewardsData : public AssetObject {
public:
    /// Takes the developer profile's text when it has one, else the remote one; an unreadable or empty list keeps the
    /// remote cards as they were.
    void ReadRemote();
    /// The remote cards when there are any, else the authored ones.
    const std::vector<DailyRewardData>& DailyRewards() const;
    /// The day cards that the calendar shows: as many as are authored.
    int CardCount() const { return static_cast<int>(dailyRewards.size()); }

    void Describe(Fields& fields) override;

    std::string title, description;
    std::vector<DailyRewardData> dailyRewards;
    std::vector<DailyRewardData> remoteDailyRewards;
};
