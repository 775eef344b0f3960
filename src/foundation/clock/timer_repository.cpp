/*
 * Converts timers to and from save records and serves them by id. A lookup tries the cache first,
 * then the records of the game save, and caches what it builds. From then on the cached object
 * answers for that id, so a record changed later does not alter it.
 */
#include "foundation/clock/timer_repository.h"

#include <algorithm>

#include "foundation/utilities/date_ext.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"

using Qivra::Storage::Objects::TimerStorageObject;
using Vornack::Clockwork::Timers::TimerSettings;
using Vornack::Clockwork::Timers::TimerSnapshot;
using Vornack::Utility::LongExt::FromUnixTimestamp;
using Vornack::Utility::LongExt::ToUnixTimestamp;

// The due time comes from completeAt; endTime is not read here.
TimerSnapshot StorageObjectExt::ToTimerSnapshot(const TimerStorageObject& record) {
    return {
        .Id = {record.id},
        .Settings = record.pausable ? TimerSettings::Pausable : TimerSettings::None,
        .StartTime = FromUnixTimestamp(record.startTime),
        .CompleteAt = FromUnixTimestamp(record.completeAt),
        .ScheduledAt = FromUnixTimestamp(record.scheduledAt),
        .StartedAt = FromUnixTimestamp(record.startedAt),
        .PausedAt = FromUnixTimestamp(record.pausedAt),
        .PauseDuration = TimeSpan::FromSeconds(static_cast<double>(record.pauseDuration)),
        .CompletedAt = FromUnixTimestamp(record.completedAt),
    };
}

// The division drops the fraction of a pause: 2.9 seconds are stored as 2. The due time goes into
// both endTime and completeAt.
TimerStorageObject StorageObjectExt::ToStorageObject(const TimerSnapshot& snapshot) {
    return {
        .id = snapshot.Id.Value,
        .startTime = snapshot.StartTime.ToUnixSeconds(),
        .endTime = snapshot.CompleteAt.ToUnixSeconds(),
        .pausable = snapshot.Settings == TimerSettings::Pausable,
        .scheduledAt = ToUnixTimestamp(snapshot.ScheduledAt),
        .startedAt = ToUnixTimestamp(snapshot.StartedAt),
        .pausedAt = ToUnixTimestamp(snapshot.PausedAt),
        .pauseDuration = snapshot.PauseDuration.Ticks() / TimeSpan::TICKS_PER_SECOND,
        .completeAt = ToUnixTimestamp(snapshot.CompleteAt),
        .completedAt = ToUnixTimestamp(snapshot.CompletedAt),
    };
}

namespace Qivra::Clockwork {

std::vector<Shared<TimerRepository::Timer>> TimerRepository::GetAll() {
    std::vector<Shared<Timer>> timers;
    for (const TimerStorageObject& record : Records()) timers.push_back(Get({record.id}));
    return timers;
}

Shared<TimerRepository::Timer> TimerRepository::Get(const TimerId& id) {
    if (const auto cached = _timerCache.find(id.Value); cached != _timerCache.end()) return cached->second;
    const auto record = std::ranges::find(Records(), id.Value, &TimerStorageObject::id);
    if (record == Records().end()) return nullptr;
    // Listeners are attached to the object itself, so later callers must get this same one.
    return _timerCache[id.Value] = MakeShared<Timer>(StorageObjectExt::ToTimerSnapshot(*record));
}

// Removing the old record first keeps the id unique. The new one goes to the end, so saving A in a
// list of A, B, C leaves B, C, A.
void TimerRepository::Save(const Timer& timer) {
    Delete(timer);
    Records().push_back(StorageObjectExt::ToStorageObject(timer.ToSnapshot()));
}

// Removes every record with the id, and accepts that there is none. The cache is left alone, so
// Get still returns an object handed out before.
void TimerRepository::Delete(const Timer& timer) {
    std::erase_if(Records(), [&](const TimerStorageObject& record) { return record.id == timer.Id().Value; });
    _saveManager->Game()->Save(true);
}

std::vector<TimerStorageObject>& TimerRepository::Records() const {
    return _saveManager->Game()->Timers();
}

}  // namespace Qivra::Clockwork
