/*
 * Turns a table of remote text into day rewards and chooses between that list and the authored
 * one. ReadRemote parses the text, converts its entries one by one through the DailyRewardData
 * factories and stores them in remoteDailyRewards. DailyRewards then prefers that list for as long
 * as it holds anything, so the authored cards are served until a read has succeeded.
 */
#include "daily/calendar/daily_rewards_data.h"
#include "foundation/utilities/developer_hook.h"

#include "engine/assets/assets.h"
#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "shell/config/resource_data.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/remote_table.h"

REGISTER_ASSET(DailyRewardsData);

namespace {

const ResourceInfo FALLBACK{ResourceType::Coin, 500};

}  // namespace

DailyRewardData DailyRewardData::Tickets(int tickets) {
    DailyRewardData data;
    data.tickets = tickets;
    return data;
}

DailyRewardData DailyRewardData::Item(ArmorType armor, ToolType tool) {
    DailyRewardData data;
    data.armor = armor;
    data.tool = tool;
    return data;
}

DailyRewardData DailyRewardData::Resource(const std::string& key, int amount) {
    DailyRewardData data;
    const std::optional<ResourceType> type = ParseEnum<ResourceType>(key);
    // The key has to parse to a kind other than None and also have its asset. Failing either test
    // drops the given amount too, because the whole fallback is returned.
    const bool known =
        type && *type != ResourceType::None && Assets::Exists("LevelResources/ResourceData" + key + ".asset");
    data.resource = known ? ResourceInfo{*type, amount} : FALLBACK;
    return data;
}

void DailyRewardData::Describe(Fields& fields) {
    fields("tickets", tickets);
    fields("tool", tool);
    fields("armor", armor);
    fields("resource", resource);
}

void DailyRewardRemoteData::Describe(Fields& fields) {
    fields("r", r);
    fields("c", c);
    fields("a", a);
    fields("t", t);
    fields("e", e);
}

void DailyRewardsRemoteData::Describe(Fields& fields) {
    fields("dailyRewards", dailyRewards);
}

void DailyRewardsData::Describe(Fields& fields) {
    fields("title", title);
    fields("description", description);
    fields("dailyRewards", dailyRewards);
}

void DailyRewardsData::ReadRemote() {
    const std::string& text =
        DeveloperHook::Tools().TableText(DeveloperTable::DailyRewards, Remotes::Config().rewardDailyData);
    if (text.empty()) return;
    const Parsed<DailyRewardsRemoteData> parsed = Data::Repositories::ParseRemoteObject<DailyRewardsRemoteData>(text);
    if (!parsed) {
        Data::Repositories::LogUnreadableRemote(parsed.error);
        return;
    }
    if (parsed->dailyRewards.empty()) return;
    // Cleared only once the text has parsed and holds an entry, so the returns above keep the
    // earlier cards. Without it, a second read would append the same days again.
    remoteDailyRewards.clear();
    for (const DailyRewardRemoteData& remote : parsed->dailyRewards) {
        // The first matching kind wins: an entry with e = 2 and a = 1 becomes two tickets, and its
        // armor is ignored.
        if (remote.e >= 1) {
            remoteDailyRewards.push_back(DailyRewardData::Tickets(remote.e));
        } else if (remote.a > 0 || remote.t > 0) {
            // A kind that does not exist stands for none, so that the card still holds something.
            const auto armor =
                remote.a <= static_cast<int>(ArmorType::Helmet) ? static_cast<ArmorType>(remote.a) : ArmorType::None;
            const auto tool =
                remote.t <= static_cast<int>(ToolType::Sword) ? static_cast<ToolType>(remote.t) : ToolType::None;
            // One valid kind is enough for an item: a number past Helmet beside a valid tool gives
            // the tool alone.
            remoteDailyRewards.push_back(armor == ArmorType::None && tool == ToolType::None
                                             ? DailyRewardData::Resource("", 0)
                                             : DailyRewardData::Item(armor, tool));
        } else {
            remoteDailyRewards.push_back(DailyRewardData::Resource(remote.r, remote.c));
        }
    }
}

const std::vector<DailyRewardData>& DailyRewardsData::DailyRewards() const {
    return remoteDailyRewards.empty() ? dailyRewards : remoteDailyRewards;
}
