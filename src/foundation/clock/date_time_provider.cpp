/*
 * Syncs within the call by raising both events, and reports what `Guarded` returns.
 */
#include "foundation/clock/date_time_provider.h"

#include "engine/core/log.h"

void Vornack::Clockwork::LocalDateTimeProvider::Sync(Action<bool> onDone) {
    onDone(Guarded("A listener of the clock's sync", [this] {
        OnSync.Raise();
        OnSynced.Raise();
    }));
}
