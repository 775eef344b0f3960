#pragma once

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
