#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_driver.h"
#include "engine/animation/animator_id.h"
#include "engine/core/shared.h"

class AnimatorController;
class Pose;
class StateMachine;
struct AnimationClip;

/// A component that hears the named events of the clips that play on its object.
class AnimationEventListener {
public:
    virtual ~AnimationEventListener() = default;
    virtual void OnAnimationEvent(const std::string& name) = 0;
};

/// Code that follows the states which carry one `key`.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    /// When the fade into the state begins.
    virtual void OnStateEnter() {}
    /// When the fade out of it ends.
    virtual void OnStateExit() {}
};

/// Runs a controller's state machine and poses the objects below it. See docs/engine/animation.md.
///
/// Deactivating the object resets states and parameters; disabling the component only pauses it. With `keepState` the
/// states survive deactivation, and the pose of the kept state is written again on reactivation. Unknown parameters,
/// states and layers are ignored and read as zero.
class Animator : public AnimationDriver {
public:
    Animator();
    ~Animator() override;

    const Asset<AnimatorController>& Controller() const { return controller; }
    /// Starts afresh from the rest pose.
    void SetController(Asset<AnimatorController> value);

    bool GetBool(AnimatorId id) const { return GetFloat(id) != 0; }
    int GetInteger(AnimatorId id) const { return static_cast<int>(GetFloat(id)); }
    float GetFloat(AnimatorId id) const;
    void SetBool(AnimatorId id, bool value) { SetFloat(id, value ? 1 : 0); }
    void SetInteger(AnimatorId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetFloat(AnimatorId id, float value);
    /// A trigger stays set until a transition uses it.
    void SetTrigger(AnimatorId id) { SetFloat(id, 1); }
    void ResetTrigger(AnimatorId id) { SetFloat(id, 0); }

    /// During a transition the current state is still the one being left.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    AnimatorStateInfo NextState(int layer = 0) const;
    bool InTransition(int layer = 0) const;
    /// The strongest clip of the current state, or null.
    const AnimationClip* CurrentClip(int layer = 0) const;
    std::string CurrentClipName(int layer = 0) const;
    /// Seconds; none when the controller has no such clip.
    std::optional<float> ClipLength(std::string_view clipName) const;

    /// These take effect at the next update. A negative layer means the first that has the state.
    void Play(AnimatorId state, int layer = -1, float normalizedTime = 0);
    void CrossFade(AnimatorId state, float seconds, int layer = -1, float normalizedTime = 0);
    /// Advances now. With 0 it takes the transitions that are due and writes the pose.
    void Update(float deltaTime);
    /// Returns to the start and looks the animated nodes up again, after the hierarchy has changed.
    void Rebind();

    void SetKeepStateWhenInactive(bool value) { keepState = value; }

    /// The `key` of every state that has one, in authored order.
    std::vector<std::string> StateKeys() const;
    void AddStateBehaviour(std::string key, std::shared_ptr<StateBehaviour> behaviour);

    /// For `Component::Validate`: adds a problem for each name that the controller lacks.
    void RequireStates(std::initializer_list<std::string_view> names, std::vector<std::string>& problems) const;
    void RequireParameters(std::initializer_list<std::string_view> names, std::vector<std::string>& problems) const;
    void RequireEvents(std::initializer_list<std::string_view> names, std::vector<std::string>& problems) const;

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;
    void Validate(std::vector<std::string>& problems) override;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void Advance(float deltaTime) override;
    StateMachine* Machine() const;
    void NotifyBehaviours(const std::string& key, bool entered);
    void SetNamedTrigger(const std::string& name) { SetTrigger(name); }
    void SetNamedValue(const std::string& name, float value) { SetFloat(name, value); }
    void SetNamedBool(const std::string& name, bool value) { SetBool(name, value); }
    void PlayNamed(const std::string& name) { Play(name); }

    Asset<AnimatorController> controller;
    bool keepState = false;

    mutable std::unique_ptr<StateMachine> _machine;
    std::unique_ptr<Pose> _pose;
    std::vector<std::pair<std::string, std::shared_ptr<StateBehaviour>>> _behaviours;
    bool _reposeDue = false;  ///< A kept state is written again at the first update after reactivation.
};
