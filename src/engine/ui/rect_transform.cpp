/*
 * Keeps a rectangle's local position and cached size in step with its anchors, pivot, anchored
 * position and size delta. Changes to those fields end in `Refresh`, which derives both from the
 * parent's rectangle and, if the size or pivot differs, carries on to the child rectangles, the
 * layout and the components. `SetLocalPosition` goes the other way and works the anchored position
 * out from the position it is given.
 */
#include "engine/ui/rect_transform.h"

#include "engine/data/fields.h"
#include "engine/ui/layout/layout.h"

REGISTER_COMPONENT(RectTransform);

void RectTransform::Describe(Fields& fields) {
    Transform::Describe(fields);
    fields("anchorMin", anchorMin);
    fields("anchorMax", anchorMax);
    fields("pivot", pivot);
    fields("anchoredPosition", anchoredPosition);
    fields("sizeDelta", sizeDelta);
}

void RectTransform::OnFieldsChanged() {
    Transform::OnFieldsChanged();
    Refresh();
}

void RectTransform::SetSizeAlong(int axis, float length) {
    Vector2 size = _size;
    size[axis] = length;
    SetSize(size);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect rect = GetRect();
    return {TransformPoint({rect.x, rect.y, 0}), TransformPoint({rect.x, rect.YMax(), 0}),
            TransformPoint({rect.XMax(), rect.YMax(), 0}), TransformPoint({rect.XMax(), rect.y, 0})};
}

void RectTransform::FillParent() {
    anchorMin = Vec2::ZERO;
    anchorMax = Vec2::ONE;
    SetOffsets(Vec2::ZERO, Vec2::ZERO);
}

void RectTransform::PlaceAlong(int axis, float inset, float length) {
    if (!Stretches(axis)) anchorMin[axis] = anchorMax[axis] = axis == 0 ? 0 : 1;
    const Rect parent = ParentRect();
    // The inset runs down from the top on y although y points up: in a parent whose top is at 100,
    // an inset of 10 and a length of 30 put the low edge at 60.
    const float low = axis == 0 ? parent.x + inset : parent.YMax() - inset - length;
    sizeDelta[axis] = length - (anchorMax - anchorMin)[axis] * parent.Size()[axis];
    anchoredPosition[axis] = low + length * pivot[axis] - AnchorPoint(parent)[axis];
    Refresh();
}

void RectTransform::SetLocalPosition(const Vector3& position) {
    anchoredPosition = Vector2(position) - AnchorPoint(ParentRect());
    Transform::SetLocalPosition(position);
}

void RectTransform::Change(Vector2& field, Vector2 value) {
    if (field == value) return;
    field = value;
    Refresh();
}

void RectTransform::SetOffsets(Vector2 low, Vector2 high) {
    sizeDelta = high - low;
    anchoredPosition = low + sizeDelta * pivot;
    Refresh();
}

Rect RectTransform::ParentRect() const {
    const auto* parent = dynamic_cast<const RectTransform*>(Parent().Get());
    return parent ? parent->GetRect() : Rect{};
}

Vector2 RectTransform::AnchorPoint(const Rect& parent) const {
    // With anchors at 0 and 1 and a pivot of 0.25, a parent 200 wide has this point 50 from its
    // low edge.
    return parent.Min() + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::Refresh() {
    const Rect parent = ParentRect();
    const Vector3 position(AnchorPoint(parent) + anchoredPosition, LocalPosition().z);
    // The base version is called on purpose: the override would rewrite the anchored position that
    // this was derived from.
    if (position != LocalPosition()) Transform::SetLocalPosition(position);

    const Vector2 size = parent.Size() * (anchorMax - anchorMin) + sizeDelta;
    // A mere move stops here, since children depend on this rectangle only through its size and
    // pivot.
    if (size == _size && pivot == _appliedPivot) return;
    _size = size;
    _appliedPivot = pivot;
    for (Transform* child : ChildList()) {
        if (auto* rect = dynamic_cast<RectTransform*>(child)) rect->Refresh();
    }
    if (!ActiveInHierarchy()) return;
    Layout::MarkDirty(this);
    for (const Ref<UiComponent>& component : GetComponents<UiComponent>()) {
        if (component && component->ActiveAndEnabled()) component->OnRectChanged();
    }
}

Ref<RectTransform> RectOf(Ref<SceneEntity> entity) {
    return entity ? entity->GetTransform().As<RectTransform>() : nullptr;
}
