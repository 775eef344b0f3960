/*
 * Looks up an event name and raises its callbacks; an unknown name does nothing.
 */
#include "foundation/animation/named_callbacks.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"

void NamedCallbacks::Call(const std::string& name) const {
    if (const auto found = _events.find(name); found != _events.end()) found->second.Raise();
}

void NamedCallbacks::CallNoTransition(const std::string& text, const Animator& animator) const {
    const std::vector<std::string> parts = Split(text, ';');
    // "Run;2" asks about layer 2, while "Run" and "Run;x" fall back to 0.
    const int layer = parts.size() > 1 ? ParseInt(parts[1]).value_or(0) : 0;
    if (!animator.InTransition(layer)) Call(parts[0]);
}
