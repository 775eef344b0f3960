#pragma once

#include "engine/ui/layout/layout_source.h"
#include "engine/ui/ui_component.h"

/// Lays out what has changed, once a frame. A frame without changes costs nothing.
namespace Layout {

/// What the enabled sources on a node ask for; never negative.
LayoutSizes Measure(const RectTransform& rect, int axis);
float MinSize(Ref<RectTransform> rect, int axis);
float PreferredSize(Ref<RectTransform> rect, int axis);

/// Has the node, and the groups that it lies in, laid out at the end of the frame.
void MarkDirty(Ref<RectTransform> rect);
/// Lays a node out inside the call, also an inactive one, and then all else that is waiting.
void Rebuild(Ref<RectTransform> rect);
/// Lays out all that is waiting.
void Flush();

}  // namespace Layout

/// Base of the layout components: any change to one has its node laid out again.
class LayoutComponent : public UiComponent {
public:
    void OnFieldsChanged() override { MarkDirty(); }

protected:
    void OnActivated() override { MarkDirty(); }
    void OnDeactivated() override { MarkDirty(); }
    void MarkDirty();

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkDirty();
    }
};
