#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "daily/activities/daily_activity_types.h"
#include "persistence/records/home_prize_save.h"

namespace DailyActivities {

/// The progress of one activity of the stamp card.
struct DailyActivitySaveEntity {
    std::string id;                        ///< "i"
    int progress = 0;                      ///< "p"
    DailyActivityProgressStatus status{};  ///< "ps"

    void Describe(Fields& fields);
};

/// The stamp card of the day.
struct DailyActivityStampCardSaveEntity {
    std::string id;                                           ///< "i"
    std::int64_t epoch = 0;                                   ///< "e": when it was generated; 0 for none
    std::vector<Shared<DailyActivitySaveEntity>> activities;  ///< "a"

    DailyActivityStampCardSaveEntity() = default;
    DailyActivityStampCardSaveEntity(std::string cardId, std::int64_t generatedAt,
                                     const std::vector<std::string>& activityIds);

    void Describe(Fields& fields);
};

}  // namespace DailyActivities

/// The daily activities and their chest. Epochs are server Unix seconds; setters only store.
class DailyActivitySave : public HomePrizeSave {
public:
    static constexpr SaveFormat FORMAT{"DailyActivitySave", "", "DailyActivitySaveData", "1.0.1"};

    DailyActivitySave() : HomePrizeSave(FORMAT) {}

    void Describe(Fields& fields) override;

    void AddPoints(int amount);
    /// May go below 0.
    void RemovePoints(int amount);

    /// "a"
    bool DailyActivityAvailable() const { return _dailyActivityAvailable; }
    void SetDailyActivityAvailable(bool value) { _dailyActivityAvailable = value; }
    /// "p"
    int Points() const { return _points; }
    void SetPoints(int value) { _points = value; }
    /// "ri"
    int RewardIndex() const { return _rewardIndex; }
    void SetRewardIndex(int value) { _rewardIndex = value; }
    /// "ce"
    std::int64_t PrizeClaimedEpoch() const { return _prizeClaimedEpoch; }
    void SetPrizeClaimedEpoch(std::int64_t value) { _prizeClaimedEpoch = value; }
    /// "ae"
    std::int64_t ButtonActivationEpoch() const { return _buttonActivationEpoch; }
    void SetButtonActivationEpoch(std::int64_t value) { _buttonActivationEpoch = value; }
    /// "sc": absent before the first card
    const Shared<DailyActivities::DailyActivityStampCardSaveEntity>& StampCard() const { return _stampCard; }
    void SetStampCard(Shared<DailyActivities::DailyActivityStampCardSaveEntity> value) {
        _stampCard = std::move(value);
    }

private:
    bool _dailyActivityAvailable = false;
    int _points = 0;
    int _rewardIndex = 0;                     ///< Of the chest's reward pool; -1 for the tutorial's pool.
    std::int64_t _prizeClaimedEpoch = 0;      ///< Server epoch seconds; 0 for none.
    std::int64_t _buttonActivationEpoch = 0;  ///< Server epoch seconds; 0 for none.
    Shared<DailyActivities::DailyActivityStampCardSaveEntity> _stampCard;
};
