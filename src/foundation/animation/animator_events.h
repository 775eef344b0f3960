#pragma once

#include "engine/animation/animator.h"
#include "foundation/animation/named_callbacks.h"

namespace Vornack::Utility {

/// Follows the animator state that carries its key. Each callback is called once and then dropped.
class AnimatorStateEvents : public StateBehaviour {
public:
    explicit AnimatorStateEvents(std::string key) : Key(std::move(key)) {}

    const std::string Key;
    SceneEvent<> OnEntered;
    SceneEvent<> OnExited;

private:
    void OnStateEnter() override { std::exchange(OnEntered, {}).Raise(); }
    void OnStateExit() override { std::exchange(OnExited, {}).Raise(); }
};

/// Relays the named events of an animator's clips, and the entering and leaving of its keyed states.
class AnimatorEvents : public Component, public AnimationEventListener {
public:
    void Add(const std::string& name, Action<> callback) { _events.Add(name, std::move(callback)); }
    void Remove(const std::string& name) { _events.Remove(name); }
    void Clear() { _events.Clear(); }
    void Call(const std::string& name) { _events.Call(name); }
    /// For "Name" or "Name;layer": calls unless that layer is in a transition.
    void CallNoTransition(const std::string& text) { _events.CallNoTransition(text, *animator); }

    /// Empty for an unknown key, and until the component is created.
    Shared<AnimatorStateEvents> TryGetStateHandler(const std::string& key) const;

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnAnimationEvent(const std::string& name) override { Call(name); }

    Ref<Animator> animator;

    NamedCallbacks _events;
    std::unordered_map<std::string, Shared<AnimatorStateEvents>> _stateEvents;
};

}  // namespace Vornack::Utility
