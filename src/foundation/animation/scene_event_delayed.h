#pragma once

#include "engine/core/routine.h"
#include "engine/core/scene_event.h"

class Component;
class Fields;

using SceneEventInt = SceneEvent<int>;

/// A wired event with a delay, as a field of another component.
struct SceneEventDelayed {
    /// At once without a delay; otherwise from a routine on the host.
    RoutineToken Raise(Ref<Component> host) const;
    void Describe(Fields& fields);

    float eventDelay = 0;  ///< Seconds of game time.
    SceneEvent<> action;
};
