#pragma once

#include <map>
#include <optional>

#include "daily/activities/daily_activity_repository.h"
#include "engine/core/ref.h"

class HomeLevel;
namespace DailyActivities {
struct DailyActivitySaveEntity;
}

namespace Qivra::DailyActivities {

using ::DailyActivities::DailyActivityProgressStatus;
using ::Data::Repositories::DailyActivitiesRepository::DailyActivityEntity;
using ::Data::Repositories::DailyActivitiesRepository::DailyActivityStampCardEntity;
using ::Data::Repositories::DailyActivitiesRepository::DailyActivityType;

/// Turns game events into progress on the day's card: an event adds its amount to the activity of its type while
/// that is counting, and flags it reached at its requirement; the claim pays the activity's points.
class DailyActivityProgressTracker : public Tracked {
public:
    DailyActivityProgressTracker();
    ~DailyActivityProgressTracker() override;

    /// Takes the card's activities by type, with their saved entries.
    void SetActivityReferences(const DailyActivityStampCardEntity& card);
    /// 0 for a type that is not on the card.
    int GetActivityProgress(DailyActivityType type) const;
    /// `Completed` for a type that is not on the card.
    DailyActivityProgressStatus GetActivityProgressStatus(DailyActivityType type) const;
    void ProgressDailyActivity(DailyActivityType type, int amount);
    void OnActivityComplete(DailyActivityType type);

private:
    void OnLevelLoaded();
    void Unsubscribe();

    Ref<HomeLevel> _homeLevel;
    std::optional<std::map<DailyActivityType, DailyActivityEntity>> _activityCache;
    std::map<DailyActivityType, Shared<::DailyActivities::DailyActivitySaveEntity>> _activitySaveCache;
};

}  // namespace Qivra::DailyActivities
