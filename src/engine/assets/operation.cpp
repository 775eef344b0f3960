/*
 * Holds callbacks until `Finish` sets the final state and runs them.
 */
#include "engine/assets/operation.h"

#include "engine/core/log.h"

void Operation::OnCompleted(Action<> callback) {
    if (_done) {
        callback();
    } else {
        _callbacks.push_back(std::move(callback));
    }
}

Wait Operation::Completion() {
    // The wait shares ownership, so the operation must be held by a `shared_ptr`.
    return Wait::Until([self = shared_from_this()] { return self->Done(); });
}

void Operation::Finish(bool succeeded) {
    _done = true;
    _failed = !succeeded;
    _progress = 1;
    // The list is emptied first, so callbacks may call `OnCompleted` during the loop.
    for (const Action<>& callback : std::exchange(_callbacks, {})) Guarded("An operation's callback", callback);
}
