/*
 * Runs a countdown as a routine and raises an event at its end. The token `_timer` keeps a second
 * countdown from starting and lets teardown cancel the first.
 */
#include "foundation/animation/timer_event.h"

#include "engine/data/fields.h"
#include "foundation/processes/routine_ext.h"
#include "shell/levels/level_manager.h"

REGISTER_COMPONENT(TimerEvent);

void TimerEvent::Describe(Fields& fields) {
    fields("duration", duration);
    fields("looping", looping);
    fields("playOnCreate", playOnCreate);
    fields("eventOnCreate", eventOnCreate);
    fields("timerEvent", timerEvent);
    fields.Method("StartTimer", &TimerEvent::StartTimer);
    fields.Method("StopTimer", &TimerEvent::StopTimer);
}

void TimerEvent::StartTimer() {
    // The level manager hosts the routine, so deactivating this object does not end it and
    // `Teardown` has to.
    if (!_timer.Running()) RoutineExt::Start(_timer, LevelManager::I, Count());
}

void TimerEvent::StopTimer() {
    RoutineExt::Stop(_timer);
}

void TimerEvent::OnCreated() {
    if (playOnCreate) StartTimer();
    // Does not wait for the countdown: with both flags set, listeners hear this raise and another
    // after `duration`.
    if (eventOnCreate) timerEvent.Raise();
}

Routine TimerEvent::Count() {
    do {
        co_yield Wait::Seconds(duration);
        timerEvent.Raise();
    } while (looping);
}
