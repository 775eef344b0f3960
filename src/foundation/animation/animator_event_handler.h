#pragma once

#include "engine/animation/animator.h"
#include "foundation/animation/named_callbacks.h"

/// Calls back when its animator reaches a point of a state or a clip, or when a clip raises a named event.
/// Pending waits end when the object is deactivated.
class AnimatorEventHandler : public Component, public AnimationEventListener {
public:
    Ref<Animator> GetAnimator() const { return animator; }

    /// Waits for the state, and then for that share of it to have played. May call back inside this call.
    /// If the state is left early the wait ends, with a call only when `executeOnStateChange` is set.
    void AddStateEvent(AnimatorId stateName, Action<> callback, float normalizedTime = 1, int layer = 0,
                       bool executeOnStateChange = false);
    /// The same for a clip, but without `executeOnClipChange` the wait outlasts other clips.
    void AddClipEvent(std::string clipName, Action<> callback, float normalizedTime = 1, int layer = 0,
                      bool executeOnClipChange = false);

    void AddCustomEvent(const std::string& eventName, Action<> callback);
    void RemoveCustomEvent(const std::string& eventName) { _customEvents.Remove(eventName); }
    void CallCustomEvent(const std::string& eventName) { _customEvents.Call(eventName); }
    /// For "Name" or "Name;layer": calls unless that layer is in a transition.
    void CallCustomEventNoTransition(const std::string& text) { _customEvents.CallNoTransition(text, *animator); }

    /// Forgets all waits and custom events.
    void ResetEvents();

    void Describe(Fields& fields) override;

private:
    void OnAnimationEvent(const std::string& name) override { CallCustomEvent(name); }

    Routine WaitForState(AnimatorId stateName, Action<> callback, float normalizedTime, int layer,
                         bool executeOnChange);
    Routine WaitForClip(std::string clipName, Action<> callback, float normalizedTime, int layer, bool executeOnChange);

    Ref<Animator> animator;

    NamedCallbacks _customEvents;
};
