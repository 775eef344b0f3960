#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/scene_event.h"

class Animator;

/// Callbacks by the name of an animation event, each name's in the order added.
class NamedCallbacks {
public:
    void Add(const std::string& name, Action<> callback) { _events[name].Add(std::move(callback)); }
    void Remove(const std::string& name) { _events.erase(name); }
    void Clear() { _events.clear(); }

    void Call(const std::string& name) const;
    /// For "Name" or "Name;layer": calls unless that layer, 0 by default, is in a transition.
    void CallNoTransition(const std::string& text, const Animator& animator) const;

private:
    std::unordered_map<std::string, SceneEvent<>> _events;
};
