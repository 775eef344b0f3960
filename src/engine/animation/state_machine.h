#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"

class Pose;

/// The running state of one controller, which must outlive it: parameter values and each layer's place.
class StateMachine {
public:
    /// What happened, for the owner to pass on once the pose is written.
    struct Report {
        struct Change {
            const AnimatorState* state = nullptr;
            bool entered = false;
        };

        bool Empty() const { return changes.empty() && events.empty(); }

        std::vector<Change> changes;
        std::vector<std::string> events;
    };

    explicit StateMachine(const AnimatorController& controller);

    float Parameter(AnimatorId id) const;
    void SetParameter(AnimatorId id, float value);

    AnimatorStateInfo Current(int layer) const;
    AnimatorStateInfo Next(int layer) const;
    bool InTransition(int layer) const;
    const AnimationClip* CurrentClip(int layer) const;

    /// Heads for a state at the next advance, on the first layer that has it when `layer` is negative.
    void Request(AnimatorId state, int layer, float fade, float normalizedTime);

    /// Takes at most one transition a layer, then lets time pass. Answers whether the pose may have changed.
    bool Advance(float deltaTime, Report& report);

    /// Lays all layers over the rest pose.
    void Sample(Pose& pose);

private:
    struct Playback {
        const AnimatorState* state = nullptr;
        double time = 0;        ///< Normalised.
        double eventTime = -1;  ///< Events up to here have been raised.
        float rate = 0;         ///< Plays per second at the last advance.
    };

    struct Order {
        int state = 0;
        float fade = 0;
        float time = 0;  ///< Seconds into the state, on the animator's clock.
    };

    struct Layer {
        const Playback& Newest() const { return next ? *next : current; }

        const AnimatorLayer* definition = nullptr;
        Playback current;
        std::optional<Playback> next;
        float fadeLength = 0;
        float fadeTime = 0;  ///< Seconds into the cross-fade, on the animator's clock.
        std::optional<Order> order;
        std::vector<Vector4> shown;   ///< The pose during the last fade.
        std::vector<Vector4> frozen;  ///< Stands in for the current state after a fade was cut short.
        /// A state none of whose ways out had their conditions met at the change count beside it.
        const AnimatorState* quietState = nullptr;
        std::uint64_t quietChanges = 0;
    };

    /// The one or two clips that a state shows now.
    struct Mix {
        const AnimationClip& Stronger() const { return share > 0.5f ? *second : *first; }
        float Length() const { return Math::Lerp(first->length, second->length, share); }

        const AnimationClip* first = nullptr;
        const AnimationClip* second = nullptr;
        float share = 0;
    };

    const Layer* FindLayer(int index) const;
    Mix MixOf(const AnimatorState& state) const;
    AnimatorStateInfo InfoOf(const Playback& playback) const;
    bool Still(const Playback& playback) const;
    bool Waiting(const Playback& playback) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    std::optional<Order> TakeTransition(Layer& layer);
    void Begin(Layer& layer, Order order, Report& report);
    void EndFade(Layer& layer, Report& report);
    void Play(Playback& playback, float deltaTime, Report& report) const;
    bool AdvanceLayer(Layer& layer, float deltaTime, Report& report);
    void SampleState(const Playback& playback, const Pose& pose, std::vector<Vector4>& values) const;

    const AnimatorController* _controller;
    std::vector<float> _values;
    std::uint64_t _changes = 0;  ///< Of the values.
    std::vector<Layer> _layers;
    bool _started = false;
    bool _blendChanged = false;
    bool _resting = false;   ///< Nothing but the time can change until the machine is told something.
    double _restedTime = 0;  ///< Seconds on the animator's clock not yet applied to its layers.
};
