/*
 * Measures and places children in a row or a column. Demand turns each child into a minimum, a
 * preferred length and a share of spare room, and both measuring and arranging rely on it, so that
 * they agree. Along the main axis the demands add up with the gaps; across it the largest one
 * counts and each child is placed by itself.
 */
#include <algorithm>

#include "engine/data/fields.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/size_fitter.h"

REGISTER_COMPONENT(HorizontalLayout);
REGISTER_COMPONENT(VerticalLayout);

namespace {

// A size fitter comes first, then a layout element that decides the axis, then the child's own
// anchors. A fitted length is fixed, and its minimum is lowered to a maxSize that is smaller.
LayoutSizes Demand(const RectTransform& child, int axis) {
    const auto* fitter = EnabledComponent<SizeFitter>(child);
    if (fitter && fitter->Fit(axis) != FitMode::Unconstrained) {
        const float length = fitter->FittedLength(axis);
        return {Math::Min(Layout::Measure(child, axis).min, length), length, 0};
    }
    const auto* element = EnabledComponent<LayoutElement>(child);
    if (element && element->Decides(axis)) {
        LayoutSizes sizes = Layout::Measure(child, axis);
        const LayoutSizes given = element->MeasureLayout(axis);
        // An element that sets only a minimum does not stop a stretching child from taking its
        // share of spare room.
        if (child.Stretches(axis) && given.preferred < 0 && given.flexible < 0) sizes.flexible = 1;
        return sizes;
    }
    if (!child.Stretches(axis)) return {child.Size()[axis], child.Size()[axis], 0};
    const LayoutSizes sizes = Layout::Measure(child, axis);
    return {sizes.min, sizes.preferred, 1};
}

}  // namespace

void LinearLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", spacing);
    fields("reverse", reverse);
}

LayoutSizes LinearLayout::MeasureLayout(int axis) const {
    const std::vector<RectTransform*> members = Members();
    const bool along = axis == _mainAxis;
    float min = 0;
    float preferred = 0;
    for (const RectTransform* member : members) {
        const LayoutSizes demand = Demand(*member, axis);
        min = along ? min + demand.min : Math::Max(min, demand.min);
        preferred = along ? preferred + demand.preferred : Math::Max(preferred, demand.preferred);
    }
    // The check for no members matters because the size is unsigned and would wrap around below
    // zero.
    const float gaps = along && !members.empty() ? spacing * static_cast<float>(members.size() - 1) : 0;
    return {min + gaps + Padding().Total(axis), preferred + gaps + Padding().Total(axis)};
}

void LinearLayout::ArrangeLayout(int axis) {
    axis == _mainAxis ? ArrangeAlong() : ArrangeAcross();
}

void LinearLayout::ArrangeAlong() {
    std::vector<RectTransform*> members = Members();
    if (members.empty()) return;
    if (reverse) std::ranges::reverse(members);

    const float gaps = spacing * static_cast<float>(members.size() - 1);
    std::vector<LayoutSizes> demands;
    // The gaps count in the minimum as well as in the preferred total, since they do not shrink.
    LayoutSizes total{gaps, gaps, 0};
    for (const RectTransform* member : members) {
        const LayoutSizes& demand = demands.emplace_back(Demand(*member, _mainAxis));
        total = {total.min + demand.min, total.preferred + demand.preferred, total.flexible + demand.flexible};
    }

    const float room = InnerLength(_mainAxis);
    // How far the room reaches from the minimum to the preferred total. Two children of minimum 50
    // and preferred 100 with a gap of 10 total 110 and 210; a room of 160 gives 0.5, so each gets
    // 75.
    const float comfort = Math::InverseLerp(total.min, total.preferred, room);
    // Room beyond the preferred total is split by flexible share: 310 in the same example leaves
    // 100, 50 for each child of share 1. When no child is flexible, it stays empty and the
    // alignment decides where.
    const float spare = total.flexible > 0 ? Math::Max(0, room - total.preferred) : 0;
    float inset = AlignedInset(_mainAxis, Math::Lerp(total.min, total.preferred, comfort) + spare);
    for (size_t at = 0; at < members.size(); ++at) {
        float length = Math::Lerp(demands[at].min, demands[at].preferred, comfort);
        if (spare > 0) length += spare * demands[at].flexible / total.flexible;
        members[at]->PlaceAlong(_mainAxis, inset, length);
        inset += length + spacing;
    }
}

void LinearLayout::ArrangeAcross() {
    const int axis = 1 - _mainAxis;
    for (RectTransform* member : Members()) {
        const LayoutSizes demand = Demand(*member, axis);
        // A flexible child fills the inner length; another stops at its preferred one. Either
        // keeps its minimum even where that overflows the padding.
        const float longest = demand.flexible > 0 ? Math::INFINITE : demand.preferred;
        const float length = Math::Clamp(InnerLength(axis), demand.min, longest);
        member->PlaceAlong(axis, AlignedInset(axis, length), length);
    }
}
