/*
 * Passes drag events on to an owner's actions, and offers a drag factor with which, at 2, a
 * finger's 30 units move the content 60.
 */
#include "ui/scrolling/scroll_rects.h"

#include "engine/data/fields.h"

REGISTER_COMPONENT(CustomScrollRect);
REGISTER_COMPONENT(MultipliableDragScrollRect);

void CustomScrollRect::OnInitializePotentialDrag(const PointerEvent& event) {
    ScrollView::OnInitializePotentialDrag(event);
    // ScrollView handles the event first, so the owner's action meets a view that has already
    // reacted.
    OnDragInitialize();
}

void CustomScrollRect::OnBeginDrag(const PointerEvent& event) {
    ScrollView::OnBeginDrag(event);
    OnDragBegin();
}

void CustomScrollRect::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    OnDragEnd();
}

void MultipliableDragScrollRect::Describe(Fields& fields) {
    ScrollView::Describe(fields);
    fields("scrollFactor", scrollFactor);
}
