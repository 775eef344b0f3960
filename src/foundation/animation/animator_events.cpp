/*
 * Gives each keyed state of the animator its own handler when the component is created, so that
 * callers can look one up by key and attach callbacks.
 */
#include "foundation/animation/animator_events.h"

#include <stdexcept>

#include "engine/data/fields.h"

namespace Vornack::Utility {

REGISTER_COMPONENT(AnimatorEvents);

void AnimatorEvents::Describe(Fields& fields) {
    fields("animator", animator);
    fields.Method("Call", &AnimatorEvents::Call);
    fields.Method("CallNoTransition", &AnimatorEvents::CallNoTransition);
}

Shared<AnimatorStateEvents> AnimatorEvents::TryGetStateHandler(const std::string& key) const {
    const auto found = _stateEvents.find(key);
    return found == _stateEvents.end() ? nullptr : found->second;
}

void AnimatorEvents::OnCreated() {
    for (const std::string& key : animator->StateKeys()) {
        const auto handler = MakeShared<AnimatorStateEvents>(key);
        // Keys must be unique, since the map could not hand out a second handler.
        if (!_stateEvents.emplace(key, handler).second) {
            throw std::logic_error("Animator state handler with key (" + key + ") already exists");
        }
        // The map's shared reference keeps the handler alive for lookups.
        animator->AddStateBehaviour(key, handler.Pointer());
    }
}

}  // namespace Vornack::Utility
