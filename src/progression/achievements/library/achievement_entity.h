#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/scene_event.h"
#include "engine/data/described.h"

namespace Vornack::Achievements {

class AchievementRecord;

/// An amount by which an update request advances the achievements that list its id; negative takes away.
struct UpdateAchievementValueRequest {
    UpdateAchievementValueRequest() = default;
    UpdateAchievementValueRequest(std::string id, float value) : id(std::move(id)), value(value) {}

    const std::string& Id() const { return id; }
    void Describe(Fields& fields);

    std::string id;
    float value = 0;
};

/// Binds one update-request id to one entity.
class AchievementAction : public Tracked {
public:
    explicit AchievementAction(std::string id) : _id(std::move(id)) {}

    const std::string& Id() const { return _id; }
    /// Passes the request on when it names this action's id.
    void Call(const UpdateAchievementValueRequest& request) const;

    SceneEvent<const UpdateAchievementValueRequest&> OnCall;

private:
    std::string _id;
};

/// The live state of one achievement: open, completed, or completed and claimed.
class AchievementEntity : public Tracked {
public:
    using Event = SceneEvent<AchievementEntity&>;

    AchievementEntity(float value, bool completed, DateTime completedAt, bool claimed);
    ~AchievementEntity() override = default;

    const std::string& Id() const;
    /// Absent until `Initialize`.
    const Asset<AchievementRecord>& Record() const { return _record; }
    float Value() const { return _value; }
    void SetValue(float value) { _value = value; }
    float MaxValue() const;
    bool Completed() const { return _completed; }
    void SetCompleted(bool value) { _completed = value; }
    /// The device's UTC moment of completion; year 1 (0 ticks) while open.
    DateTime CompletedAt() const { return _completedAt; }
    void SetCompletedAt(DateTime value) { _completedAt = value; }
    bool Claimed() const { return _claimed; }
    void SetClaimed(bool value) { _claimed = value; }
    const std::vector<Shared<AchievementAction>>& Actions() const { return _actions; }

    /// Attaches the record and makes one action for each of its update-request ids, duplicates included.
    void Initialize(Asset<AchievementRecord> record);
    /// Detaches the entity from its actions.
    void Remove();
    /// Adds the request's value within 0 and the maximum. A value that falls below the maximum reopens the
    /// achievement; one that reaches it raises `OnMaxValueReached`.
    void Update(const UpdateAchievementValueRequest& request);
    void Complete(DateTime at);
    /// Only a completed achievement that is not claimed yet.
    void Claim();

    Event OnUpdated;
    Event OnMaxValueReached;
    Event OnCompleted;
    Event OnClaimed;

private:
    Asset<AchievementRecord> _record;
    float _value = 0;
    bool _completed = false;
    DateTime _completedAt;
    bool _claimed = false;
    std::vector<Shared<AchievementAction>> _actions;
};

}  // namespace Vornack::Achievements
