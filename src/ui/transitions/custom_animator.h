#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"

class Component;
class CustomTransition;

/// Runs a transition as a routine of a component. Nothing happens while that component's object is inactive.
namespace CustomAnimator {

void Play(Ref<Component> behaviour, const CustomTransition& transition, bool unscaledTime = false);
/// Replaces the transition in `running`; keep one token for each animated part.
void Play(Ref<Component> behaviour, const CustomTransition& transition, RoutineToken& running,
          bool unscaledTime = false);
inline void Stop(RoutineToken& running) {
    running.Stop();
}

}  // namespace CustomAnimator
