/*
 * Runs a controller's layers of states and turns them into one pose. `Advance` lets each layer
 * follow an order from `Request` or else look for a transition, then moves its playbacks on and
 * gathers events and state changes. `Sample` reads those playbacks and lays the layers over the
 * rest pose in order. The layers share the parameter values, so a trigger spent by one is gone for
 * those after it. While only time can pass, `Advance` merely adds it up and leaves the layers
 * untouched.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>

#include "engine/animation/pose.h"

StateMachine::StateMachine(const AnimatorController& controller) : _controller(&controller) {
    for (const AnimatorParameter& parameter : controller.parameters) _values.push_back(parameter.initial);
    for (const AnimatorLayer& definition : controller.layers) {
        Layer& layer = _layers.emplace_back();
        layer.definition = &definition;
        layer.current.state = &definition.states[definition.startState];
    }
}

float StateMachine::Parameter(AnimatorId id) const {
    const auto index = _controller->FindParameter(id);
    return index ? _values[*index] : 0;
}

void StateMachine::SetParameter(AnimatorId id, float value) {
    const auto index = _controller->FindParameter(id);
    if (!index || _values[*index] == value) return;
    _values[*index] = value;
    ++_changes;
    _blendChanged |= _controller->parameters[*index].kind == AnimatorParameter::Kind::Float;
    _resting = false;
}

const StateMachine::Layer* StateMachine::FindLayer(int index) const {
    return index >= 0 && index < std::ssize(_layers) ? &_layers[index] : nullptr;
}

AnimatorStateInfo StateMachine::InfoOf(const Playback& playback) const {
    const Mix mix = MixOf(*playback.state);
    // Adds the time spent resting, which the playbacks have not received yet. A playback at 1.0
    // with a rate of 0.5 that has rested for 2 seconds reports 2.0.
    const auto time = static_cast<float>(playback.time + _restedTime * playback.rate);
    return {playback.state->id, playback.state->tag, time, mix.Length(), mix.Stronger().loops};
}

AnimatorStateInfo StateMachine::Current(int layer) const {
    return FindLayer(layer) ? InfoOf(_layers[layer].current) : AnimatorStateInfo{};
}

AnimatorStateInfo StateMachine::Next(int layer) const {
    return InTransition(layer) ? InfoOf(*_layers[layer].next) : AnimatorStateInfo{};
}

bool StateMachine::InTransition(int layer) const {
    return FindLayer(layer) && _layers[layer].next;
}

const AnimationClip* StateMachine::CurrentClip(int layer) const {
    return FindLayer(layer) ? &MixOf(*_layers[layer].current.state).Stronger() : nullptr;
}

void StateMachine::Request(AnimatorId state, int layer, float fade, float normalizedTime) {
    for (int i = 0; i < std::ssize(_layers); ++i) {
        const auto index = _layers[i].definition->FindState(state);
        if (!index || (layer >= 0 && layer != i)) continue;
        _layers[i].order = Order{*index, fade, normalizedTime};
        _resting = false;
        return;
    }
}

// Picks the motions on either side of the blend value, so a state needs at least one motion, with
// thresholds in ascending order. Thresholds 0, 1 and 3 with a value of 2 give the motions at 1 and
// 3 and a share of 0.5. Outside the thresholds both clips are the same one.
StateMachine::Mix StateMachine::MixOf(const AnimatorState& state) const {
    const auto& motions = state.motions;
    const float value = state.blendParameter ? _values[*state.blendParameter] : 0;
    const auto above = std::ranges::upper_bound(motions, value, {}, &AnimatorState::Motion::threshold);
    const auto& low = above == motions.begin() ? *above : *(above - 1);
    const auto& high = above == motions.end() ? low : *above;
    return {low.clip.get(), high.clip.get(), Math::InverseLerp(low.threshold, high.threshold, value)};
}

bool StateMachine::Still(const Playback& playback) const {
    const Mix mix = MixOf(*playback.state);
    return mix.first->StillFrom(playback.time) && (mix.share == 0 || mix.second->StillFrom(playback.time));
}

/// Whether the mere passing of time may yet raise an event or start a transition.
bool StateMachine::Waiting(const Playback& playback) const {
    const AnimationClip& clip = MixOf(*playback.state).Stronger();
    // Only the stronger clip raises events, and one that does not loop has none left after its
    // end.
    if (!clip.events.empty() && (clip.loops || playback.time < 1)) return true;
    return std::ranges::any_of(playback.state->transitions, [this](const auto& way) { return ConditionsHold(way); });
}

bool StateMachine::ConditionsHold(const AnimatorTransition& transition) const {
    return std::ranges::all_of(transition.conditions, [this](const AnimatorCondition& condition) {
        return condition.Holds(_values[condition.parameter]);
    });
}

// The conditions read only the values, so a state none of whose ways out has its conditions met stays so, whatever
// the time, until a value changes.
std::optional<StateMachine::Order> StateMachine::TakeTransition(Layer& layer) {
    // During a fade the incoming state decides, so a fade can be cut short by a way out of the
    // state it leads to.
    const Playback& source = layer.Newest();
    if (layer.quietState == source.state && layer.quietChanges == _changes) return std::nullopt;
    bool anyMet = false;
    for (const AnimatorTransition& transition : source.state->transitions) {
        if (!ConditionsHold(transition)) continue;
        anyMet = true;
        if (transition.exitTime && source.time < *transition.exitTime) continue;
        // Triggers are spent only by the transition that is taken; one that still waits for its
        // exit time leaves them set.
        for (const AnimatorCondition& condition : transition.conditions) {
            const bool trigger = _controller->parameters[condition.parameter].kind == AnimatorParameter::Kind::Trigger;
            if (trigger) _values[condition.parameter] = 0;
        }
        ++_changes;
        return Order{transition.target, transition.fade};
    }
    if (!anyMet) {
        layer.quietState = source.state;
        layer.quietChanges = _changes;
    }
    return std::nullopt;
}

void StateMachine::Begin(Layer& layer, Order order, Report& report) {
    if (layer.next) {
        // Closing the running fade clears `frozen`, so the last shown pose can be stored there
        // only afterwards. The new fade then starts from that pose without a jump.
        EndFade(layer, report);
        layer.frozen = layer.shown;
    }
    // From the very start, -1 leaves events at time 0 still to be raised; a start at 0.3 counts
    // those up to 0.3 as done.
    layer.next = Playback{&layer.definition->states[order.state], order.time, order.time > 0 ? order.time : -1};
    layer.fadeLength = order.fade;
    layer.fadeTime = 0;
    report.changes.push_back({layer.next->state, true});
    // Ending here also keeps `Sample` from dividing by a fade length of 0.
    if (order.fade <= 0) EndFade(layer, report);
}

void StateMachine::EndFade(Layer& layer, Report& report) {
    report.changes.push_back({layer.current.state, false});
    layer.current = *layer.next;
    layer.next.reset();
    layer.frozen.clear();
}

void StateMachine::Play(Playback& playback, float deltaTime, Report& report) const {
    const AnimatorState& state = *playback.state;
    const Mix mix = MixOf(state);
    // Both clips of a blend share one normalised time, so the rate comes from their mixed length.
    // At speed 2 and a length of 4 seconds it is 0.5, and 0.1 seconds add 0.05.
    playback.rate = state.speed * (state.speedParameter ? _values[*state.speedParameter] : 1) / mix.Length();
    playback.time += static_cast<double>(deltaTime) * playback.rate;
    mix.Stronger().CollectEvents(playback.eventTime, playback.time, report.events);
    playback.eventTime = playback.time;
}

bool StateMachine::AdvanceLayer(Layer& layer, float deltaTime, Report& report) {
    if (!_started) report.changes.push_back({layer.current.state, true});
    // Applies the rest at the rate that held during it, before `Play` sets a new one. Event time
    // jumps along, as a layer rests only when it has no events left to raise.
    if (_restedTime > 0) layer.current.eventTime = layer.current.time += _restedTime * layer.current.rate;

    // Transitions come before time, so that a state's end can be seen for one frame before the state is left.
    std::optional<Order> order = std::exchange(layer.order, std::nullopt);
    if (!order) order = TakeTransition(layer);
    if (order) Begin(layer, *order, report);

    // Judged before time passes, so the step on which a clip reaches its last pose still counts.
    // An order without a fade leaves no `next` and must count by itself.
    const bool moving = order || layer.next || !Still(layer.current);
    Play(layer.current, deltaTime, report);
    if (layer.next) {
        Play(*layer.next, deltaTime, report);
        layer.fadeTime += deltaTime;
        if (layer.fadeTime >= layer.fadeLength) EndFade(layer, report);
    }
    return moving || (_blendChanged && layer.current.state->blendParameter);
}

bool StateMachine::Advance(float deltaTime, Report& report) {
    if (_resting) {
        _restedTime += deltaTime;
        return false;
    }
    bool moving = !_started;
    for (Layer& layer : _layers) moving |= AdvanceLayer(layer, deltaTime, report);
    _started = true;
    _blendChanged = false;
    _restedTime = 0;
    _resting = !moving && std::ranges::none_of(_layers, [this](const Layer& layer) { return Waiting(layer.current); });
    return moving;
}

void StateMachine::SampleState(const Playback& playback, const Pose& pose, std::vector<Vector4>& values) const {
    const Mix mix = MixOf(*playback.state);
    if (mix.share == 0) return pose.Sample(*mix.first, playback.time, values);

    thread_local std::vector<Vector4> second;
    // Both clips must start from the pose of the layers below, so it is copied before the first
    // clip is laid over it.
    second = values;
    pose.Sample(*mix.first, playback.time, values);
    pose.Sample(*mix.second, playback.time, second);
    pose.Blend(values, second, mix.share);
}

void StateMachine::Sample(Pose& pose) {
    thread_local std::vector<Vector4> values;
    thread_local std::vector<Vector4> incoming;
    values = pose.Rest();
    for (Layer& layer : _layers) {
        if (!layer.next) {
            SampleState(layer.current, pose, values);
            continue;
        }
        incoming = values;
        SampleState(*layer.next, pose, incoming);
        if (layer.frozen.empty()) {
            SampleState(layer.current, pose, values);
        } else {
            values = layer.frozen;
        }
        // A fade that reaches its length is over before sampling, so the share stays below 1: 0.1
        // of 0.4 seconds gives 0.25.
        pose.Blend(values, incoming, layer.fadeTime / layer.fadeLength);
        layer.shown = values;
    }
    pose.Write(values);
}
