#pragma once

#include <array>

#include "engine/math/geometry.h"
#include "engine/scene/transform.h"

/// The transform of an interface node: a rectangle anchored in its parent's. Y is up; an axis is 0 for x and 1 for y.
/// Everything reads back current at once.
class RectTransform : public Transform {
public:
    /// Fractions of the parent's rectangle.
    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 anchor) { Change(anchorMin, anchor); }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 anchor) { Change(anchorMax, anchor); }
    /// The fraction of its own rectangle that lies at its position.
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 point) { Change(pivot, point); }
    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { Change(anchoredPosition, position); }
    /// How much larger it is than the span of its anchors.
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 delta) { Change(sizeDelta, delta); }
    /// From the low anchor to the low corner, and from the high anchor to the high corner.
    Vector2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    Vector2 OffsetMax() const { return anchoredPosition + sizeDelta * (Vec2::ONE - pivot); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }

    /// In its own space, with the pivot at the origin.
    Rect GetRect() const { return {-pivot.x * _size.x, -pivot.y * _size.y, _size.x, _size.y}; }
    Vector2 Size() const { return _size; }
    /// Sets the real size, whatever the anchors.
    void SetSize(Vector2 size) { SetSizeDelta(sizeDelta + size - _size); }
    void SetSizeAlong(int axis, float length);
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    /// Whether the anchors lie apart on an axis.
    bool Stretches(int axis) const { return anchorMin[axis] != anchorMax[axis]; }
    /// Covers the parent exactly.
    void FillParent();
    /// For layouts: puts it `inset` from the parent's left or top edge. Unless it stretches, it is anchored there.
    void PlaceAlong(int axis, float inset, float length);

    void SetLocalPosition(const Vector3& position) override;
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

protected:
    void OnLinked() override { Refresh(); }

private:
    void Change(Vector2& field, Vector2 value);
    void SetOffsets(Vector2 low, Vector2 high);
    Rect ParentRect() const;
    Vector2 AnchorPoint(const Rect& parent) const;
    void Refresh();

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    Vector2 _size{100, 100};
    Vector2 _appliedPivot{0.5f, 0.5f};
};

/// The rectangle of an object, or of a component's object; absent when it has a plain transform.
Ref<RectTransform> RectOf(Ref<SceneEntity> entity);
