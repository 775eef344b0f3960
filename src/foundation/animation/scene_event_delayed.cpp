/*
 * Raises an event at once or through a delayed routine.
 */
#include "foundation/animation/scene_event_delayed.h"

#include "engine/data/fields.h"
#include "engine/scene/component.h"
#include "foundation/processes/routine_ext.h"

RoutineToken SceneEventDelayed::Raise(Ref<Component> host) const {
    // The routine captures its own copy of the event, so it does not reach back into this struct
    // when the delay ends.
    if (eventDelay > 0) return RoutineExt::StartDelayed(host, {host, [event = action] { event.Raise(); }}, eventDelay);
    action.Raise();
    return {};
}

void SceneEventDelayed::Describe(Fields& fields) {
    fields("eventDelay", eventDelay);
    fields("action", action);
}
