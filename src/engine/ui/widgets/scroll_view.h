#pragma once

#include "engine/core/enum.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/ui_component.h"

class Scrollbar;

/// Moves a content rectangle that lies below a viewport by drag and wheel, with elastic edges, inertia and scrollbars.
class ScrollView : public UiComponent, public DragHandler, public ScrollHandler {
public:
    NESTED_ENUM(MovementType, Unrestricted, Elastic, Clamped);
    NESTED_ENUM(ScrollbarVisibility, Permanent, AutoHide, AutoHideAndExpandViewport);

    Ref<RectTransform> GetContent() const { return content; }
    void SetContent(Ref<RectTransform> rect) { content = rect; }
    /// The viewport, or without one its own rectangle.
    Ref<RectTransform> ViewRect() const { return viewport ? viewport : GetRectTransform(); }
    void SetViewport(Ref<RectTransform> rect) { viewport = rect; }
    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool scrolls) { horizontal = scrolls; }
    bool Vertical() const { return vertical; }
    void SetVertical(bool scrolls) { vertical = scrolls; }
    Ref<Scrollbar> GetScrollbar(int axis) const { return axis == 0 ? horizontalScrollbar : verticalScrollbar; }
    void SetScrollbar(int axis, Ref<Scrollbar> scrollbar);

    /// Content units a second.
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    virtual void StopMovement() { _velocity = Vec2::ZERO; }
    bool Dragging() const { return _dragging; }
    bool ScrollingNeeded(int axis) const;

    /// 0 shows the content's left or bottom end, 1 its right or top end.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionAlong(0, value); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionAlong(1, value); }
    /// Moves the content the least along its scrolling axes so that `child`, which lies below it, is in view; a
    /// child larger than the view shows its top or left end.
    void BringIntoView(const RectTransform& child);
    /// Carries the normalised position whenever the view or the content has moved.
    SceneEvent<Vector2>& OnValueChanged() { return onValueChanged; }

    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  ///< Smooth time of the spring back, in seconds.
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< The share of the velocity that is left after a second.
    float scrollSensitivity = 1;      ///< Content units for each notch of the wheel.
    ScrollbarVisibility horizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
    ScrollbarVisibility verticalScrollbarVisibility = ScrollbarVisibility::Permanent;
    float horizontalScrollbarSpacing = 0;
    float verticalScrollbarSpacing = 0;
    /// Hands a gesture across its axis, or against an end that it has reached, to the nearest handler above.
    bool forwardUnusedEventsToContainer = false;

protected:
    /// How far the content follows a finger that has moved this far, in the view's units.
    virtual Vector2 DragDisplacement(Vector2 fingerDisplacement) const { return fingerDisplacement; }
    /// Leaves an axis that does not scroll as it is.
    virtual void SetContentAnchoredPosition(Vector2 position);
    virtual void SetNormalizedPositionAlong(int axis, float value);

    void OnActivated() override;
    void OnDeactivated() override;
    void OnLateFrame() override;

private:
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    /// In the view's space; grown to the view's size around its pivot where it is smaller.
    Rect ContentBounds() const;
    /// How far the content, moved by `delta`, would have to move back to be in bounds.
    Vector2 CalculateOffset(Vector2 delta) const;
    /// Whether it can use a gesture that pushes the content this way.
    bool Keeps(Vector2 push) const;
    void Coast(Vector2 offset, float deltaTime);
    void ReportMovement();
    void ListenToScrollbars(bool listen);
    void UpdateScrollbars();
    void UpdateScrollbarVisibility();
    void MakeRoomForScrollbars(Vector2 taken);

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    SceneEvent<Vector2> onValueChanged;

    Vector2 _velocity;
    bool _dragging = false;
    bool _routeToParent = false;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    Vector2 _previousPosition;
    Rect _previousView;
    Rect _previousContent;
};
