/*
 * Runs a call at once when no window is open, and otherwise holds the newest until the window
 * ends.
 */
#include "foundation/processes/first_last_call_batcher.h"

#include <utility>

#include "engine/core/time.h"

void FirstLastCallBatcher::BatchExecute(Action<> action) {
    if (Time::Now() < _pendingActionTime) {
        _pendingAction = std::move(action);
        return;
    }
    // An overdue held action gives way to this newer call.
    _pendingAction = {};
    _pendingActionTime = Time::Now() + _batchTime;
    action();
}

void FirstLastCallBatcher::OnUpdate() {
    if (_pendingAction && Time::Now() >= _pendingActionTime) std::exchange(_pendingAction, {})();
}
