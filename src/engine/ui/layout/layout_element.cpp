/*
 * Holds the sizes set by hand for a node and reports them per axis as a layout source. Unset
 * values stay negative, which leaves them to the node's other sources.
 */
#include "engine/ui/layout/layout_element.h"

#include "engine/data/fields.h"

REGISTER_COMPONENT(LayoutElement);

void LayoutElement::Describe(Fields& fields) {
    fields("ignoreLayout", ignoreLayout);
    fields("minWidth", minWidth);
    fields("minHeight", minHeight);
    fields("preferredWidth", preferredWidth);
    fields("preferredHeight", preferredHeight);
    fields("flexibleWidth", flexibleWidth);
    fields("flexibleHeight", flexibleHeight);
}

// Zero counts as a decision, so a preferred width of 0 does collapse the node.
bool LayoutElement::Decides(int axis) const {
    const LayoutSizes sizes = MeasureLayout(axis);
    return sizes.min >= 0 || sizes.preferred >= 0 || sizes.flexible >= 0;
}

LayoutSizes LayoutElement::MeasureLayout(int axis) const {
    if (axis == 0) return {minWidth, preferredWidth, flexibleWidth};
    return {minHeight, preferredHeight, flexibleHeight};
}
