#pragma once

#include "engine/core/action.h"
#include "engine/core/routine.h"

class Component;

/// A routine whose progress can be read and awaited.
class TrackableRoutine : public Tracked {
public:
    enum class State { Waiting, Started, Ended };

    /// Never ends if the routine is stopped.
    Routine GetWaiterForEnded() const;

    RoutineToken RunningRoutine;
    State CurrentState = State::Waiting;
};

/// Routines that are started directly on a component, and so end when its object is deactivated.
namespace RoutineExt {

inline const Wait FrameEndWait = Wait::EndOfFrame();
inline const Wait PhysicsStepWait = Wait::PhysicsStep();

void Start(RoutineToken& token, Ref<Component> component, Routine routine);
void Restart(RoutineToken& token, Ref<Component> component, Routine routine);
/// Both forget what they stop. A stopped tracker keeps its state.
inline void Stop(RoutineToken& token) {
    token.Stop();
}
void Stop(Shared<TrackableRoutine>& tracker);

/// A delay of 0 or less, or no frames, runs the action inside the call.
RoutineToken StartDelayed(Ref<Component> component, Action<> action, float delay, bool unscaled = false);
RoutineToken StartAfterFrames(Ref<Component> component, Action<> action, int frames);
Shared<TrackableRoutine> StartTrackableRoutine(Ref<Component> component, Routine routine);

Routine DelayedAction(Action<> action, float delay, bool unscaled = false);
/// Ends at the end of the current frame.
Routine WaitForNextFrame();
/// Steps both once a frame. They may wait only for the next frame or its end; either may be empty.
Routine Parallel(Routine first, Routine second);

}  // namespace RoutineExt

namespace Vornack::Utility::RoutineWaitExt {

inline Routine WaitForFrameEnd() {
    return RoutineExt::WaitForNextFrame();
}
Routine WaitForPhysicsStep();

}  // namespace Vornack::Utility::RoutineWaitExt
