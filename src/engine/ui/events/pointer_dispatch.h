#pragma once

#include "engine/core/log.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/ui_component.h"

/// The nearest node, from this one upwards, with an enabled handler of a kind.
template <class Handler>
Ref<SceneObject> FindHandlerNode(Ref<Transform> node) {
    while (node && !EnabledComponent<Handler>(*node)) node = node->Parent();
    return node ? node->GetObject() : nullptr;
}

/// Gives an event to every active handler of its kind on a node, if that is still there.
template <class Handler>
void Dispatch(Ref<SceneObject> node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!node) return;
    for (const Ref<Handler>& handler : node->GetComponents<Handler>()) {
        if (!handler || !handler.template As<Component>()->ActiveAndEnabled()) continue;
        Guarded("A pointer handler", [&] { (handler.Get()->*method)(event); });
    }
}
