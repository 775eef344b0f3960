/*
 * Reads and writes margins and gives the layout groups their shared geometry: which children take
 * part, the length inside the padding and where aligned content starts.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/data/fields.h"
#include "engine/ui/layout/layout_element.h"

// Four items are left, top, right and bottom; anything else is read as a pair for the sides and
// for top and bottom. The margins stay untouched when reading fails.
bool ReadValue(Margins& margins, const DataNode& node, Reader& reader) {
    if (node.Items().size() == 4) {
        Vector4 sides;
        if (!ReadValue(sides, node, reader)) return false;
        margins = {sides.x, sides.y, sides.z, sides.w};
    } else {
        Vector2 pairs;
        if (!ReadValue(pairs, node, reader)) return false;
        margins = {pairs.x, pairs.y, pairs.x, pairs.y};
    }
    return true;
}

DataNode WriteValue(const Margins& margins) {
    return DataNode::List({margins.left, margins.top, margins.right, margins.bottom});
}

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", padding);
    fields("childAlignment", childAlignment);
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (Transform* child : GetTransform()->ChildList()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (!rect || !rect->IsActive() || rect->AwaitingDestruction()) continue;
        const auto* element = EnabledComponent<LayoutElement>(*rect);
        if (!element || !element->IgnoreLayout()) members.push_back(rect);
    }
    return members;
}

float LayoutGroup::InnerLength(int axis) const {
    return GetRectTransform()->Size()[axis] - padding.Total(axis);
}

float LayoutGroup::AlignedInset(int axis, float length) const {
    // Insets count from the top but the alignment from the bottom, hence the flip. With 300
    // inside, a length of 100, alignment 0.5 and padding 10, the inset is 110.
    const float share = axis == 0 ? childAlignment.x : 1 - childAlignment.y;
    return padding.Leading(axis) + (InnerLength(axis) - length) * share;
}
