/*
 * Delivers a clip's events: text ending in ")" is wired and called as a method, anything else goes
 * to the listeners on the object. Validation wires the same calls without raising them.
 */
#include "engine/animation/clip_events.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_event.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"

namespace {

bool IsCall(const std::string& text) {
    return text.ends_with(')');
}

/// A call is a wired listener whose node may be left out.
SceneEvent<> Wire(std::string call, SceneObject& object) {
    // A dot that comes after the bracket belongs to an argument. "Play(0.5)" becomes
    // "self.Play(0.5)", as does a call with no dot at all, while "Door.Open()" keeps its node and
    // only loses the empty brackets.
    if (call.find('.') > call.find('(')) call = "self." + call;
    if (call.ends_with("()")) call.resize(call.size() - 2);
    Reader reader;
    reader.scope = &object;
    SceneEvent<> event;
    ReadData(event, DataNode::List({call}), reader);
    return event;
}

}  // namespace

void RaiseClipEvent(const std::string& text, SceneObject& object) {
    Guarded(text, [&] {
        if (IsCall(text)) return Wire(text, object).Raise();
        for (const auto& listener : object.GetComponents<AnimationEventListener>()) {
            if (listener) listener->OnAnimationEvent(text);
        }
    });
}

void ValidateClipEvents(const AnimationClip& clip, SceneObject& object, std::vector<std::string>& problems) {
    for (const AnimationEvent& event : clip.events) {
        if (IsCall(event.text) && Wire(event.text, object).WiredCount() == 0) {
            problems.push_back("the clip " + clip.name + " cannot call " + event.text);
        }
    }
}
