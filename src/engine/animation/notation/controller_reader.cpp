/*
 * Turns parsed animation notation into the parameters, clips and layers of one AnimatorController.
 * Parameters have to be read before layers, because blends, speeds and conditions look them up by
 * name and keep their index. Within a layer the states come first, since transitions and the start
 * state are stored as indices into them. Most values are taken word by word through Words, and a
 * NotationError thrown on the way ends just the entry that ReadEntry is reading, which is then
 * reported.
 */
#include "engine/animation/notation/controller_reader.h"

#include <algorithm>

#include "engine/animation/notation/clip_reader.h"
#include "engine/animation/notation/words.h"
#include "engine/core/text.h"

namespace {

using Kind = AnimatorParameter::Kind;
using Test = AnimatorCondition::Test;

// Ends a chain of borrowed clips, so that states which borrow from each other in a circle raise an
// error instead of recursing forever. Depth counts from 0 and 8 may still borrow, so nine loans in
// a row pass and the tenth throws.
constexpr int DEEPEST_BORROWING = 8;
// These keys belong to the state itself. ClipData holds them back and passes any other key on to
// the clip reader, so a new key of states has to be listed here as well.
constexpr std::string_view STATE_KEYS[] = {"clip", "blend", "clips", "speed", "tag", "key"};
constexpr std::pair<std::string_view, Kind> KINDS[] = {
    {"bool", Kind::Bool}, {"int", Kind::Int}, {"float", Kind::Float}, {"trigger", Kind::Trigger}};
// Operators are compared with whole words, so "<" cannot match the start of "<=" and the order is
// free. It also means that the notation needs blanks around them.
constexpr std::pair<std::string_view, Test> TESTS[] = {{"==", Test::Equal},  {"!=", Test::NotEqual},
                                                       {"<", Test::Less},    {"<=", Test::LessOrEqual},
                                                       {">", Test::Greater}, {">=", Test::GreaterOrEqual}};

// A parameter is given by a start value or by the name of its kind: `lives: 3` is an Int that
// starts at 3, `jump: trigger` a Trigger. Only a number of kind Real makes a Float; other numbers
// make an Int.
AnimatorParameter ReadParameter(const std::string& name, const DataNode& value) {
    if (value.IsBool()) return {name, name, Kind::Bool, value.Bool() ? 1.0f : 0.0f};
    if (value.IsNumber()) {
        return {name, name, value.GetKind() == DataNode::Kind::Real ? Kind::Float : Kind::Int, value.Float()};
    }
    for (const auto& [word, kind] : KINDS) {
        if (value.Text() == word) return {name, name, kind};
    }
    throw NotationError("expected bool, int, float, trigger or a start value");
}

int StateNamed(const AnimatorLayer& layer, const std::string& name) {
    const auto index = layer.FindState(name);
    if (!index) throw NotationError("unknown state '" + name + "'");
    return *index;
}

}  // namespace

void ControllerReader::ReadParameters(const DataNode& parameters) {
    for (const DataNode::Entry& entry : parameters.Entries()) {
        ReadEntry(entry, [&] { _controller.parameters.push_back(ReadParameter(entry.key, entry.value)); });
    }
}

void ControllerReader::ReadLayer(const DataNode& states, const DataNode& transitions, const DataNode& start) {
    AnimatorLayer layer;
    // All states are registered before the first is read, so that a state can borrow the clip of
    // one written further down.
    for (const auto& [name, state] : states.Entries()) _knownStates.Set(name, state);
    for (const DataNode::Entry& entry : states.Entries()) {
        ReadEntry(entry, [&] { layer.states.push_back(ReadState(entry)); });
    }
    // If no state could be read, the layer still gets one, with a clip read from an empty map, so
    // no layer is stored without states.
    if (layer.states.empty()) layer.states.push_back(ReadState({"Empty", DataNode::Map()}));

    if (transitions.IsList()) Content::ReportError(transitions.location, "expected {From -> To: conditions}");
    for (const DataNode::Entry& entry : transitions.Entries()) ReadEntry(entry, [&] { ReadTransitions(entry, layer); });
    // A null start is skipped by ReadEntry, and startState then keeps its default.
    ReadEntry({"start", start}, [&] { layer.startState = StateNamed(layer, start.Text()); });
    _controller.layers.push_back(std::move(layer));
}

void ControllerReader::ReadUpperLayers(const DataNode& layers) {
    if (layers.IsList()) Content::ReportError(layers.location, "expected layers by name");
    for (const auto& [name, layer] : layers.Entries()) {
        for (const auto& [key, value] : layer.Entries()) {
            if (key != "states" && key != "transitions" && key != "start") {
                Content::ReportError(value.location, Format("unknown key '{0}' in the layer {1}", key, name));
            }
        }
        // An unknown key is only reported; the layer is read all the same.
        if (!layer.IsNull()) ReadLayer(layer["states"], layer["transitions"], layer["start"]);
    }
}

int ControllerReader::ParameterNamed(const std::string& name) const {
    const auto index = _controller.FindParameter(name);
    if (!index) throw NotationError("unknown parameter '" + name + "'");
    return *index;
}

/// The keys of a state that describe its clip, laid over those of the clip that it borrows.
DataNode ControllerReader::ClipData(const DataNode& state, int depth) const {
    DataNode clip = DataNode::Map();
    // A state that is not a map is itself the name of the lender, as in the `1: Run` of a blend.
    // In a map the name stands under "clip", and without it the state's own keys are the whole
    // clip.
    if (const DataNode& lender = state.IsMap() ? state["clip"] : state; !lender.IsNull()) {
        const DataNode& lent = _knownStates[lender.Text()];
        if (!lent.IsMap() || depth > DEEPEST_BORROWING) throw NotationError("no clip '" + lender.Text() + "'");
        clip = ClipData(lent, depth + 1);
        // The lender's events are dropped for a reversed clip. This has to come before the state's
        // own keys are laid over, so that events written in the state itself stay.
        if (state["reverse"].Bool()) clip.Take("events");
    }
    for (const auto& [key, value] : state.Entries()) {
        // For `{clip: Walk, speed: 2, reverse: true}` the result is the clip keys of Walk plus
        // reverse. The lender went through the same filter, so its speed and tag are not borrowed.
        if (std::ranges::count(STATE_KEYS, key) == 0) clip.Set(key, value);
    }
    return clip;
}

// Builds a new clip for each use, even a borrowed one. The controller and the motion share its
// ownership, and all clips add to the same property list, which their channels index.
std::shared_ptr<const AnimationClip> ControllerReader::ReadClip(const std::string& name, const DataNode& state) {
    return _controller.clips.emplace_back(
        std::make_shared<AnimationClip>(ClipReader::Read(name, ClipData(state), _controller.properties)));
}

AnimatorState ControllerReader::ReadState(const DataNode::Entry& entry) {
    const DataNode& data = entry.value;
    AnimatorState state{.name = entry.key, .id = entry.key, .key = data["key"].Text()};
    if (data.Has("tag")) state.tag = data["tag"].Text();
    if (!data["speed"].IsNull()) ReadSpeed(data["speed"], state);
    if (data["blend"].IsNull()) {
        state.motions.push_back({0, ReadClip(entry.key, data)});
    } else {
        ReadBlend(data, state);
    }
    return state;
}

void ControllerReader::ReadBlend(const DataNode& data, AnimatorState& state) {
    state.blendParameter = ParameterNamed(data["blend"].Text());
    for (const auto& [threshold, clip] : data["clips"].Entries()) {
        if (clip.IsNull()) continue;
        // A map describes the clip in place and goes by the state's name; a plain word names the
        // state to borrow from.
        state.motions.push_back(
            {Words(threshold).TakeNumber(), ReadClip(clip.IsMap() ? state.name : clip.Text(), clip)});
    }
    if (state.motions.empty()) throw NotationError("a blend needs clips: {value: clip}");
    // The notation may list thresholds in any order: `{1: Run, 0: Walk}` is stored as Walk, Run.
    std::ranges::sort(state.motions, {}, &AnimatorState::Motion::threshold);
}

void ControllerReader::ReadSpeed(const DataNode& speed, AnimatorState& state) const {
    Words words = Words::Of(speed);
    // Three forms are accepted: `1.5` sets the speed, `pace` sets the parameter and leaves the
    // speed at its default, and `pace * 2` sets both.
    if (!words.AtNumber()) state.speedParameter = ParameterNamed(words.Take());
    if (!state.speedParameter || words.Take("*")) state.speed = words.TakeNumber();
    words.ExpectEnd();
    if (state.speed < 0) throw NotationError("a speed cannot be negative; use reverse");
}

void ControllerReader::ReadTransitions(const DataNode::Entry& entry, AnimatorLayer& layer) const {
    const std::vector<std::string> ends = Split(entry.key, "->");
    if (ends.size() != 2) throw NotationError("expected From -> To");
    const std::string sources = Trim(ends[0]);
    const int target = StateNamed(layer, Trim(ends[1]));

    // Each alternative becomes a transition of its own, copied to each source: `Idle | Walk ->
    // Run: a or b` adds two to Idle and two to Walk.
    for (const AnimatorTransition& transition : ReadAlternatives(Words::Of(entry.value), target)) {
        if (sources != "any") {
            for (const std::string& source : Split(sources, '|')) {
                layer.states[StateNamed(layer, Trim(source))].transitions.push_back(transition);
            }
            continue;
        }
        for (int source = 0; source < std::ssize(layer.states); ++source) {
            // With "any", the target is normally left out as a source, as a condition that stays
            // true would make it enter itself again and again. A transition that waits for a
            // trigger may restart it.
            if (source != target || UsesTrigger(transition)) layer.states[source].transitions.push_back(transition);
        }
    }
}

// "and" binds tighter than "or", and one fade at the end serves all alternatives. `a and b or end
// fade 0.2` gives one transition with two conditions and one with exit time 1, both with a fade of
// 0.2.
std::vector<AnimatorTransition> ControllerReader::ReadAlternatives(Words words, int target) const {
    std::vector<AnimatorTransition> alternatives;
    do {
        AnimatorTransition& transition = alternatives.emplace_back();
        do {
            ReadCondition(words, transition);
        } while (words.Take("and"));
    } while (words.Take("or"));

    const float fade = words.Take("fade") ? words.TakeNumber() : _defaultFade;
    words.ExpectEnd();
    for (AnimatorTransition& transition : alternatives) {
        transition.target = target;
        transition.fade = fade;
    }
    return alternatives;
}

void ControllerReader::ReadCondition(Words& words, AnimatorTransition& transition) const {
    // The keywords are tried before parameter names, so a parameter called "end", "after" or "not"
    // cannot open a condition.
    if (words.Take("end")) {
        transition.exitTime = 1;
    } else if (words.Take("after")) {
        transition.exitTime = words.TakeNumber();
    } else if (words.Take("not")) {
        transition.conditions.push_back({ParameterNamed(words.Take()), Test::Equal});
    } else {
        AnimatorCondition condition{ParameterNamed(words.Take())};
        // The search also consumes: Take moves on only when the operator matches, and find_if
        // stops there, so at most one word is used. Without an operator the condition keeps its
        // default test.
        const auto test = std::ranges::find_if(TESTS, [&](const auto& known) { return words.Take(known.first); });
        if (test != std::end(TESTS)) condition = {condition.parameter, test->second, words.TakeNumber()};
        transition.conditions.push_back(condition);
    }
}

bool ControllerReader::UsesTrigger(const AnimatorTransition& transition) const {
    return std::ranges::any_of(transition.conditions, [this](const AnimatorCondition& condition) {
        // Testing with 1, the value of a set trigger, leaves out conditions that hold only while
        // the trigger is not set.
        return _controller.parameters[condition.parameter].kind == Kind::Trigger && condition.Holds(1);
    });
}
