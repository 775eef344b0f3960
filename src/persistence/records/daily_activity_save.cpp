/*
 * Stores the day's stamp card, the chest points and their epochs under short keys. Point changes
 * save themselves, whereas the plain setters leave that to the caller.
 */
#include "persistence/records/daily_activity_save.h"

#include "engine/data/fields.h"
#include "persistence/stored_values.h"
#include "shell/events/event_manager.h"

void DailyActivities::DailyActivitySaveEntity::Describe(Fields& fields) {
    fields("i", id);
    fields("p", progress).AtLeast(0);
    fields("ps", status);
}

void DailyActivities::DailyActivityStampCardSaveEntity::Describe(Fields& fields) {
    fields("i", id);
    fields("e", epoch);
    fields("a", activities);
}

void DailyActivitySave::Describe(Fields& fields) {
    SaveBase::Describe(fields);
    fields("a", _dailyActivityAvailable);
    // Spending a chest takes its points with no floor, so a count below 0 is a real state and is kept.
    fields("p", _points);
    fields("ri", _rewardIndex).AtLeast(-1);
    fields("ce", _prizeClaimedEpoch);
    fields("ae", _buttonActivationEpoch);
    fields("sc", _stampCard);
    fields("hp", _unlockedHomePrizes.Stored());
}

// Builds a fresh card with one entry per id, in the given order, each with progress 0 and the
// default status.
DailyActivities::DailyActivityStampCardSaveEntity::DailyActivityStampCardSaveEntity(
    std::string cardId, std::int64_t generatedAt, const std::vector<std::string>& activityIds)
    : id(std::move(cardId)), epoch(generatedAt) {
    for (const std::string& activityId : activityIds)
        activities.push_back(MakeShared<DailyActivitySaveEntity>(DailyActivitySaveEntity{activityId}));
}

// The event comes last, so its listeners already find the new total in Points.
void DailyActivitySave::AddPoints(int amount) {
    Increase(_points, amount);
    Save(true);
    EventManager::Events.OnDailyActivityPointsAdded.Raise(amount);
}

void DailyActivitySave::RemovePoints(int amount) {
    // The amount is widened before it is negated, because the negative of the smallest int does
    // not fit an int.
    Increase(_points, -std::int64_t{amount});
    Save(true);
}
