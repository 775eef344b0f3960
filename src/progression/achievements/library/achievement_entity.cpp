/*
 * Holds an achievement's progress and raises events as it changes. A request enters through an
 * action, which passes it to Update if the id matches; reaching the maximum there only raises
 * OnMaxValueReached, and Complete must be called before Claim has any effect.
 */
#include "progression/achievements/library/achievement_entity.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "progression/achievements/library/achievement_record.h"

namespace Vornack::Achievements {

void UpdateAchievementValueRequest::Describe(Fields& fields) {
    fields("Id", id);
    fields("Value", value);
}

void AchievementAction::Call(const UpdateAchievementValueRequest& request) const {
    if (request.id == _id) OnCall.Raise(request);
}

AchievementEntity::AchievementEntity(float value, bool completed, DateTime completedAt, bool claimed) {
    SetValue(value);
    SetCompleted(completed);
    SetCompletedAt(completedAt);
    SetClaimed(claimed);
}

const std::string& AchievementEntity::Id() const {
    return _record->Id();
}

float AchievementEntity::MaxValue() const {
    return _record->MaxValue();
}

void AchievementEntity::Initialize(Asset<AchievementRecord> record) {
    _record = std::move(record);
    // Actions are appended, so a second Initialize would add to the first set.
    for (const std::string& id : _record->UpdateValueRequestIds())
        _actions.push_back(MakeShared<AchievementAction>(id));
    for (const auto& action : _actions) action->OnCall.Add(this, &AchievementEntity::Update);
}

void AchievementEntity::Remove() {
    for (const auto& action : _actions) action->OnCall.Remove(this, &AchievementEntity::Update);
}

void AchievementEntity::Update(const UpdateAchievementValueRequest& request) {
    const float delta = request.value;
    if (delta == 0) return;
    const float next = std::max(_value + delta, 0.0f);
    // At the maximum a further gain is dropped without an event, while a loss still goes through.
    if (next > _value && _value >= MaxValue()) return;
    _value = next < MaxValue() ? next : MaxValue();
    // Dropping from 10 of 10 to 9 clears completion and claim, so the achievement can be completed
    // and claimed again.
    if (_value < MaxValue()) {
        _completedAt = DateTime();
        _completed = false;
        _claimed = false;
    }
    OnUpdated.Raise(*this);
    if (_value >= MaxValue()) OnMaxValueReached.Raise(*this);
}

void AchievementEntity::Complete(DateTime at) {
    _completedAt = at;
    _completed = true;
    OnCompleted.Raise(*this);
}

void AchievementEntity::Claim() {
    // The claimed flag keeps a repeated call from raising OnClaimed twice.
    if (!_completed || _claimed) return;
    _claimed = true;
    OnClaimed.Raise(*this);
}

}  // namespace Vornack::Achievements
