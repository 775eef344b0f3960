/*
 * Looks for the rectangle in the node's transform, and adds the component when that transform is
 * of another kind.
 */
#include "engine/ui/ui_component.h"

Ref<RectTransform> UiComponent::GetRectTransform() const {
    const Ref<RectTransform> rect = GetTransform().As<RectTransform>();
    return rect ? rect : GetObject()->AddComponent<RectTransform>();
}
