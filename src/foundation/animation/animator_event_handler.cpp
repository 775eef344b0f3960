/*
 * Runs one routine for each pending state or clip event and keeps custom events in a separate
 * table. A wait first looks for its state or clip in each frame, then watches the progress, and
 * ends after a single call. Custom callbacks stay until they are removed or reset.
 */
#include "foundation/animation/animator_event_handler.h"

#include "engine/data/fields.h"

REGISTER_COMPONENT(AnimatorEventHandler);

void AnimatorEventHandler::Describe(Fields& fields) {
    fields("animator", animator);
    fields.Method("CallCustomEvent", &AnimatorEventHandler::CallCustomEvent);
    fields.Method("CallCustomEventNoTransition", &AnimatorEventHandler::CallCustomEventNoTransition);
}

void AnimatorEventHandler::AddStateEvent(AnimatorId stateName, Action<> callback, float normalizedTime, int layer,
                                         bool executeOnStateChange) {
    if (!callback) return;
    StartRoutine(WaitForState(stateName, std::move(callback), normalizedTime, layer, executeOnStateChange));
}

void AnimatorEventHandler::AddClipEvent(std::string clipName, Action<> callback, float normalizedTime, int layer,
                                        bool executeOnClipChange) {
    if (!callback) return;
    StartRoutine(WaitForClip(std::move(clipName), std::move(callback), normalizedTime, layer, executeOnClipChange));
}

void AnimatorEventHandler::AddCustomEvent(const std::string& eventName, Action<> callback) {
    _customEvents.Add(eventName, std::move(callback));
}

void AnimatorEventHandler::ResetEvents() {
    StopAllRoutines();
    _customEvents.Clear();
}

// The arguments are taken by value because the routine outlives the call that started it. Both
// loops test the animator, so the wait ends without a call once it is gone.
Routine AnimatorEventHandler::WaitForState(AnimatorId stateName, Action<> callback, float normalizedTime, int layer,
                                           bool executeOnChange) {
    while (animator && !animator->CurrentState(layer).IsName(stateName)) co_yield Wait::NextFrame();
    while (animator) {
        const AnimatorStateInfo state = animator->CurrentState(layer);
        const bool changed = !state.IsName(stateName);
        // Frames can skip the exact point: with 0.5 asked for, progress going from 0.45 to 0.55
        // calls back at 0.55.
        if (changed || state.normalizedTime >= normalizedTime) {
            if (!changed || executeOnChange) callback();
            co_return;
        }
        co_yield Wait::NextFrame();
    }
}

Routine AnimatorEventHandler::WaitForClip(std::string clipName, Action<> callback, float normalizedTime, int layer,
                                          bool executeOnChange) {
    while (animator && animator->CurrentClipName(layer) != clipName) co_yield Wait::NextFrame();
    while (animator) {
        // Without executeOnChange another clip is simply not due, so the wait goes on and can
        // still finish when the named clip returns.
        const bool due = animator->CurrentClipName(layer) == clipName
                             ? animator->CurrentState(layer).normalizedTime >= normalizedTime
                             : executeOnChange;
        // While the layer has no clip at all, nothing is called, not even for a change.
        if (due && animator->CurrentClip(layer)) {
            callback();
            co_return;
        }
        co_yield Wait::NextFrame();
    }
}
