/*
 * Binds a timer's values to keys spelled out in full; renaming a key would cut timers already
 * stored off from that value.
 */
#include "persistence/records/timer_storage_object.h"

#include "engine/data/fields.h"

void Qivra::Storage::Objects::TimerStorageObject::Describe(Fields& fields) {
    fields("id", id);
    fields("startTime", startTime);
    fields("endTime", endTime);
    fields("pausable", pausable);
    fields("scheduledAt", scheduledAt);
    fields("startedAt", startedAt);
    fields("pausedAt", pausedAt);
    fields("pauseDuration", pauseDuration);
    fields("completeAt", completeAt);
    fields("completedAt", completedAt);
}
