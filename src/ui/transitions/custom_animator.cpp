/*
 * Starts a transition on a component, first stopping the one that the caller's token holds.
 */
#include "ui/transitions/custom_animator.h"

#include "engine/scene/component.h"
#include "ui/transitions/custom_transition.h"

void CustomAnimator::Play(Ref<Component> behaviour, const CustomTransition& transition, bool unscaledTime) {
    RoutineToken untracked;
    Play(behaviour, transition, untracked, unscaledTime);
}

void CustomAnimator::Play(Ref<Component> behaviour, const CustomTransition& transition, RoutineToken& running,
                          bool unscaledTime) {
    // Returns before the token is touched, so a transition already in it is not stopped.
    if (!behaviour || !behaviour->ActiveInHierarchy()) return;
    running.Stop();
    running = behaviour->StartRoutine(transition.GetTransition(unscaledTime));
}
