/*
 * Starts, stops and combines routines on a component. The starters leave the running to the
 * component and give the caller a token or tracker to stop it with. Parallel steps two routines by
 * hand inside one, so it has to limit what they may wait for.
 */
#include "foundation/processes/routine_ext.h"

#include <stdexcept>

#include "engine/scene/component.h"

Routine TrackableRoutine::GetWaiterForEnded() const {
    while (CurrentState != State::Ended) co_yield Wait::NextFrame();
}

namespace RoutineExt {
namespace {

Routine ActionAfterFrames(Action<> action, int frames) {
    // With 2 frames the action runs after two waits; with 0 or less, in the routine's first step.
    for (int frame = 0; frame < frames; ++frame) co_yield Wait::NextFrame();
    action();
}

Routine Track(Shared<TrackableRoutine> tracker, Routine routine) {
    tracker->CurrentState = TrackableRoutine::State::Started;
    co_yield std::move(routine);
    // Set only when the routine runs to its end; one stopped earlier leaves the state at Started.
    tracker->CurrentState = TrackableRoutine::State::Ended;
}

/// False once the branch has ended.
bool StepBranch(Routine& branch) {
    if (!branch.Step()) return false;
    // Parallel waits one frame for both branches, so a longer wait asked for by one would be lost.
    const Wait::Kind kind = branch.Current().GetKind();
    if (kind != Wait::Kind::NextFrame && kind != Wait::Kind::EndOfFrame) {
        throw std::logic_error("This yield is not allowed: only the next frame and the frame-end wait can be used");
    }
    return true;
}

}  // namespace

void Start(RoutineToken& token, Ref<Component> component, Routine routine) {
    token = component->StartRoutine(std::move(routine));
}

void Restart(RoutineToken& token, Ref<Component> component, Routine routine) {
    Stop(token);
    Start(token, component, std::move(routine));
}

void Stop(Shared<TrackableRoutine>& tracker) {
    if (const auto stopped = std::exchange(tracker, nullptr)) Stop(stopped->RunningRoutine);
}

RoutineToken StartDelayed(Ref<Component> component, Action<> action, float delay, bool unscaled) {
    return component->StartRoutine(DelayedAction(std::move(action), delay, unscaled));
}

RoutineToken StartAfterFrames(Ref<Component> component, Action<> action, int frames) {
    return component->StartRoutine(ActionAfterFrames(std::move(action), frames));
}

Shared<TrackableRoutine> StartTrackableRoutine(Ref<Component> component, Routine routine) {
    const auto tracker = MakeShared<TrackableRoutine>();
    Start(tracker->RunningRoutine, component, Track(tracker, std::move(routine)));
    return tracker;
}

Routine DelayedAction(Action<> action, float delay, bool unscaled) {
    if (delay > 0) co_yield unscaled ? Wait::UnscaledSeconds(delay) : Wait::Seconds(delay);
    action();
}

Routine WaitForNextFrame() {
    co_yield FrameEndWait;
}

Routine Parallel(Routine first, Routine second) {
    if (!first || !second) {
        // A lone routine is yielded whole, so it may use other waits too.
        if (first || second) co_yield std::move(first ? first : second);
        co_return;
    }
    bool firstAlive = true;
    bool secondAlive = true;
    while (firstAlive || secondAlive) {
        // An ended branch is not stepped again. The wait follows even the last step, so two
        // branches that end at once still take a frame.
        firstAlive = firstAlive && StepBranch(first);
        secondAlive = secondAlive && StepBranch(second);
        co_yield Wait::NextFrame();
    }
}

}  // namespace RoutineExt

Routine Vornack::Utility::RoutineWaitExt::WaitForPhysicsStep() {
    co_yield RoutineExt::PhysicsStepWait;
}
