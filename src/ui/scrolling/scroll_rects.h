#pragma once

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/widgets/scroll_view.h"

/// The scroll view of nested layouts: with `forwardUnusedEventsToContainer`, what it cannot use goes to the one above.
using BaseScrollRect = ScrollView;

/// Catches touches without drawing anything. Content calls it `HitArea`.
using EmptyUIRect = HitArea;

/// A scroll view that tells its owner of the start and end of drags.
class CustomScrollRect : public ScrollView {
public:
    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Action<> OnDragInitialize;
    Action<> OnDragBegin;
    Action<> OnDragEnd;
};

/// A scroll view whose content moves a multiple of the way that the finger does.
class MultipliableDragScrollRect : public ScrollView {
public:
    void Describe(Fields& fields) override;

    float scrollFactor = 1;

private:
    Vector2 DragDisplacement(Vector2 fingerDisplacement) const override { return fingerDisplacement * scrollFactor; }
};
