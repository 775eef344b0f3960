/*
 * Binds a rectangle's placement to named data fields and copies it onto a live rectangle.
 */
#include "ui/orientation/rect_transform_data.h"

#include "engine/data/fields.h"
#include "engine/ui/rect_transform.h"

void RectTransformData::Describe(Fields& fields) {
    fields("anchoredPosition", anchoredPosition);
    fields("anchorsMin", anchorsMin);
    fields("anchorsMax", anchorsMax);
    fields("pivot", pivot);
    fields("sizeDelta", sizeDelta);
    fields("eulerAngles", eulerAngles);
}

// Writes all six values even if few differ, so nothing of the other orientation's placement is
// left behind.
void RectTransformData::ApplyTo(RectTransform& rect) const {
    rect.SetAnchoredPosition(anchoredPosition);
    rect.SetAnchorMin(anchorsMin);
    rect.SetAnchorMax(anchorsMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(sizeDelta);
    rect.SetEulerAngles(eulerAngles);
}
