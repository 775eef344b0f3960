#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

/// Base of the components that work on their node's rectangle.
class UiComponent : public Component {
public:
    /// Gives the node a rectangle if it has none yet.
    Ref<RectTransform> GetRectTransform() const;

protected:
    /// The rectangle's size or pivot changed while the component was active.
    virtual void OnRectChanged() {}

private:
    friend class RectTransform;
};

/// The first enabled component of a class or interface on an entity's node, or null.
template <class T>
T* EnabledComponent(const SceneEntity& entity) {
    for (const auto& component : entity.GetObject()->Components()) {
        if (!component->Enabled() || component->Destroyed()) continue;
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}
