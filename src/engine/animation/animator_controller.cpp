/*
 * Holds the shared data behind animators and answers lookups by hashed id or by text. The fields
 * are first loaded as raw nodes, then turned once into parameters, layers and clips.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include "engine/animation/notation/controller_reader.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

REGISTER_ASSET(AnimatorController);

namespace {

template <typename Item>
std::optional<int> IndexOf(const std::vector<Item>& items, AnimatorId id) {
    // The first match wins, also when two names share a hash. Indices are returned because
    // conditions and transitions refer to parameters and states by position.
    const auto found = std::ranges::find(items, id, &Item::id);
    if (found == items.end()) return std::nullopt;
    return static_cast<int>(found - items.begin());
}

}  // namespace

bool AnimatorCondition::Holds(float actual) const {
    switch (test) {
        case Test::Equal: return actual == value;
        case Test::NotEqual: return actual != value;
        case Test::Less: return actual < value;
        case Test::LessOrEqual: return actual <= value;
        case Test::Greater: return actual > value;
        case Test::GreaterOrEqual: return actual >= value;
    }
    return false;
}

std::optional<int> AnimatorLayer::FindState(AnimatorId id) const {
    return IndexOf(states, id);
}

std::optional<int> AnimatorController::FindParameter(AnimatorId id) const {
    return IndexOf(parameters, id);
}

const AnimationClip* AnimatorController::FindClip(std::string_view clipName) const {
    const auto found = std::ranges::find_if(clips, [clipName](const auto& clip) { return clip->name == clipName; });
    return found == clips.end() ? nullptr : found->get();
}

bool AnimatorController::HasState(AnimatorId id, int layer) const {
    // Any layer out of range, negative ones included, gives false. The optional itself is tested,
    // not the index in it, so state 0 counts as found.
    return layer >= 0 && layer < std::ssize(layers) && layers[layer].FindState(id);
}

bool AnimatorController::HasEvent(std::string_view text) const {
    return std::ranges::any_of(clips, [text](const auto& clip) {
        return std::ranges::find(clip->events, text, &AnimationEvent::text) != clip->events.end();
    });
}

void AnimatorController::Describe(Fields& fields) {
    fields("parameters", _source.parameters);
    fields("states", _source.states);
    fields("transitions", _source.transitions);
    fields("start", _source.start);
    fields("layers", _source.layers);
    fields("fade", _source.fade);
    fields("unscaled", unscaled);
}

void AnimatorController::OnFieldsChanged() {
    // Existing layers mean the source has been read already; a second pass would add everything
    // again from emptied nodes.
    if (!layers.empty()) return;
    const Source source = std::exchange(_source, {});
    ControllerReader reader(*this, source.fade.Float());
    // Parameters come first because the conditions of the transitions refer to them by index.
    reader.ReadParameters(source.parameters);
    reader.ReadLayer(source.states, source.transitions, source.start);
    reader.ReadUpperLayers(source.layers);
}
