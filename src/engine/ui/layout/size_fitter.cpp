/*
 * Sizes a node from its measured content, or scales it to fit its first child. SizeFitter runs as
 * a controller within the layout pass, while ScaleToFit works in the late frame.
 */
#include "engine/ui/layout/size_fitter.h"

#include "engine/data/fields.h"

REGISTER_COMPONENT(SizeFitter);
REGISTER_COMPONENT(ScaleToFit);

void SizeFitter::Describe(Fields& fields) {
    fields("horizontalFit", horizontalFit);
    fields("verticalFit", verticalFit);
    fields("maxSize", maxSize);
}

float SizeFitter::FittedLength(int axis) const {
    const Ref<RectTransform> rect = GetRectTransform();
    if (Fit(axis) == FitMode::Unconstrained) return rect->Size()[axis];
    const LayoutSizes sizes = Layout::Measure(*rect, axis);
    const float length = Fit(axis) == FitMode::MinSize ? sizes.min : sizes.preferred;
    return maxSize[axis] > 0 ? Math::Min(length, maxSize[axis]) : length;
}

void SizeFitter::ArrangeLayout(int axis) {
    GetRectTransform()->SetSizeAlong(axis, FittedLength(axis));
}

void ScaleToFit::Describe(Fields& fields) {
    fields("clearance", clearance);
}

void ScaleToFit::OnLateFrame() {
    const Ref<RectTransform> rect = GetRectTransform();
    const Ref<RectTransform> child = rect->ChildCount() > 0 ? RectOf(rect->Child(0)) : nullptr;
    if (!child) return;
    // The child may have a layout waiting, and its old size would give a wrong scale.
    Layout::Flush();
    // The floor of 1 prevents division by zero. A room of 300 by 600 and a child of 400 by 500
    // without clearance give 0.75 and 1.2, so the scale is 0.75.
    const Vector2 room = rect->Size() / ComponentMax(child->Size() + clearance, Vec2::ONE);
    const Vector3 scale = Vec3::ONE * Math::Clamp01(Math::Min(room.x, room.y));
    if (scale != rect->LocalScale()) rect->SetLocalScale(scale);
}
