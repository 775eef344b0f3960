#pragma once

#include <string>
#include <utility>

#include "engine/core/shared.h"
#include "engine/core/tracked.h"
#include "season_events/catalogue/season_event_data.h"

class SeasonEventManager;
class SeasonEventSave;
struct PassRewardsSave;

/// Turns collected event currency into pass levels and pass levels into rewards: one record per reward key and level
/// in each track, made when the level is reached and marked taken when collected.
class SeasonEventPassManager : public Tracked {
public:
    explicit SeasonEventPassManager(SeasonEventManager& manager) : _manager(manager) {}

    void Initialize(Shared<SeasonEventSave> seasonSave, Shared<SeasonEventData> eventData);

    /// `r` / `resourcesForLevel`; 0 when that is 0.
    int CurrentLevel() const;
    int TotalAmount() const;
    /// The reward of a level, that of position tl for every overlevel; none for a position the track lacks.
    const EventReward* GetPassReward(bool premium, int level) const;
    const EventReward* GetPassRewardByKey(const std::string& key) const;
    const EventReward* GetSpecialTypePassReward(SeasonEventRewardType type) const;
    /// -1 when the reward of that level has no record.
    int GetAmountOnPassReward(const std::string& rewardKey, int level, bool isPremium) const;
    void AddUnlockedReward(const std::string& key, bool premium, int level, int amountOnUnlock);
    void CollectPassReward(const std::string& key, bool premium, int level);
    void TakePassReward(const std::string& key, bool premium, int level);
    bool PassRewardTaken(int level, bool isPremium, const std::string& key) const;
    std::string GetTakenRewardKey(int level, bool premium) const;
    /// Untaken overlevel records of a track.
    std::pair<bool, int> AreOverlevelRewardsUncollected(bool premium) const;
    std::pair<std::string, bool> GetAvailablePassReward(const EventReward& reward, bool isTaken) const;
    /// Pass buffs grant nothing.
    void GivePassBuff(const EventReward&) {}
    /// What unlocking fixes as the reward's amount.
    static int SetupAmounOnUnlock(const EventReward& reward, bool premium);

    /// Unlocks the rewards of every level reached since the last call.
    void ChangeLevel();
    void BuyPremium();
    void BuyGolden();

    /// The notification-dot path of a reward.
    std::string DotPath(const std::string& key, bool premium, int level) const;

    /// The records of one track, in the order they were made.
    const std::vector<Shared<PassRewardsSave>>& Records(bool premium) const { return Track(premium); }

private:
    std::vector<Shared<PassRewardsSave>>& Track(bool premium) const;
    Shared<PassRewardsSave> FindRecord(bool premium, const std::string& key, int level) const;
    void Grant(const EventReward& reward, bool premium, int level, int amount);
    static void GrantBuilding(const EventReward& reward, int amount);
    int TotalMainLevels() const;

    SeasonEventManager& _manager;
    Shared<SeasonEventSave> _seasonSave;
    Shared<SeasonEventData> _currentEventData;
};
