/*
 * Scrolls by moving the content's anchored position, whether a drag, the wheel, a scrollbar, a
 * call or leftover speed asks for it. `ContentBounds` measures the content in the viewport's
 * space, and `CalculateOffset` tells how far a move must be corrected for the content to cover the
 * view again. The gesture handlers first decide whether the gesture belongs to this view or to a
 * container above it. `OnLateFrame` then settles the bars, coasts or samples the speed, and
 * reports movement by comparing with the previous frame's state.
 */
#include "engine/ui/widgets/scroll_view.h"

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/ui/events/pointer_dispatch.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/widgets/scrollbar.h"

REGISTER_COMPONENT(ScrollView);

namespace {

/// Lengths below this, in content units, count as none.
constexpr float NEGLIGIBLE = 0.01f;

/// How much of an overshoot shows: ever less, and never a whole view.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // Dragged 100 too far in a view of 100, the content shows 1 - 1 / 1.55 of the view, about
    // 35.5. The sign follows the overshoot.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * Math::Sign(overStretching);
}

/// Goes up the tree and not through the world, so that it is exact however the view itself is scaled, even to nothing.
std::array<Vector2, 4> CornersIn(const RectTransform& view, const RectTransform& content) {
    const Rect rect = content.GetRect();
    std::array corners{rect.Min(), Vector2(rect.x, rect.YMax()), rect.Max(), Vector2(rect.XMax(), rect.y)};
    // Applies scale, rotation and position of one node after another, from the content up to but
    // without the view. The view must be an ancestor, or the climb runs on to the root and the
    // corners are in another space.
    for (const Transform* node = &content; node && node != &view; node = node->Parent().Get()) {
        for (Vector2& corner : corners) {
            corner = node->LocalPosition() + node->LocalRotation() * (node->LocalScale() * ToVector3(corner));
        }
    }
    return corners;
}

/// False when no node above the view handles this kind of event.
template <class Handler>
bool Forward(const ScrollView& view, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    // The search starts at the parent, as the view would otherwise find itself.
    const Ref<SceneObject> container = FindHandlerNode<Handler>(view.GetTransform()->Parent());
    Dispatch(container, method, event);
    return static_cast<bool>(container);
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields.Optional("content", content);
    fields.Optional("viewport", viewport);
    fields("horizontal", horizontal);
    fields("vertical", vertical);
    fields("movementType", movementType);
    fields("elasticity", elasticity);
    fields("inertia", inertia);
    fields("decelerationRate", decelerationRate);
    fields("scrollSensitivity", scrollSensitivity);
    fields.Optional("horizontalScrollbar", horizontalScrollbar);
    fields.Optional("verticalScrollbar", verticalScrollbar);
    fields("horizontalScrollbarVisibility", horizontalScrollbarVisibility);
    fields("verticalScrollbarVisibility", verticalScrollbarVisibility);
    fields("horizontalScrollbarSpacing", horizontalScrollbarSpacing);
    fields("verticalScrollbarSpacing", verticalScrollbarSpacing);
    fields("forwardUnusedEventsToContainer", forwardUnusedEventsToContainer);
    fields("onValueChanged", onValueChanged);
}

void ScrollView::OnActivated() {
    ListenToScrollbars(true);
}

void ScrollView::OnDeactivated() {
    ListenToScrollbars(false);
    _velocity = Vec2::ZERO;
    _dragging = false;
    _routeToParent = false;
}

// Bounds

Rect ScrollView::ContentBounds() const {
    const Ref<RectTransform> view = ViewRect();
    if (!content) return view->GetRect();
    Vector2 low(Math::INFINITE);
    Vector2 high(-Math::INFINITE);
    for (const Vector2& corner : CornersIn(*view, *content)) {
        low = ComponentMin(low, corner);
        high = ComponentMax(high, corner);
    }
    // Content smaller than the view is padded to the view's size, with the padding shared out by
    // the pivot. At a height of 60 in a view of 100 and a pivot of 1, all 40 go below, so the
    // content rests at the top.
    const Vector2 lack = ComponentMax(view->Size() - (high - low), Vec2::ZERO);
    return Rect::FromMinMax(low - lack * content->Pivot(), high + lack * (Vec2::ONE - content->Pivot()));
}

Vector2 ScrollView::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Rect view = ViewRect()->GetRect();
    const Rect bounds = ContentBounds();
    for (int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        // A positive gap is empty space at that end of the view. With a view from 0 to 100 and
        // bounds from 10 to 150, the low gap is 10 and the offset -10. The bounds are at least as
        // large as the view, so the two ends cannot both have a gap.
        const float lowGap = (bounds.Min() + delta - view.Min())[axis];
        const float highGap = (view.Max() - bounds.Max() - delta)[axis];
        if (lowGap > NEGLIGIBLE) offset[axis] = -lowGap;
        if (highGap > NEGLIGIBLE) offset[axis] = highGap;
    }
    return offset;
}

bool ScrollView::ScrollingNeeded(int axis) const {
    return ContentBounds().Size()[axis] > ViewRect()->Size()[axis] + NEGLIGIBLE;
}

Vector2 ScrollView::NormalizedPosition() const {
    const Rect view = ViewRect()->GetRect();
    const Rect bounds = ContentBounds();
    Vector2 position;
    for (int axis : {0, 1}) {
        const float passed = (view.Min() - bounds.Min())[axis];
        const float hidden = (bounds.Size() - view.Size())[axis];
        // 0 shows the low end, left or bottom, and 1 the high end. Bounds from -50 to 150 in a
        // view from 0 to 100 give 50 / 100 = 0.5. When nothing is hidden there is no length to
        // divide by, and the result is 0 or 1.
        position[axis] = hidden > NEGLIGIBLE ? passed / hidden : static_cast<float>(passed > NEGLIGIBLE);
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPositionAlong(0, position.x);
    SetNormalizedPositionAlong(1, position.y);
}

void ScrollView::SetNormalizedPositionAlong(int axis, float value) {
    if (!content) return;
    // Pending layout could still change the sizes measured below.
    Layout::Flush();
    const Rect view = ViewRect()->GetRect();
    const Rect bounds = ContentBounds();
    Vector2 shift;
    // The reverse of `NormalizedPosition`: with 100 hidden and a value of 0.25, the low end of the
    // bounds goes 25 below that of the view.
    shift[axis] = (view.Min() - (bounds.Size() - view.Size()) * value - bounds.Min())[axis];
    if (std::abs(shift[axis]) <= NEGLIGIBLE) return;
    content->SetAnchoredPosition(content->AnchoredPosition() + shift);
    // Stops this axis alone, so that coasting does not carry the content away from the place just
    // set.
    _velocity[axis] = 0;
}

void ScrollView::BringIntoView(const RectTransform& child) {
    if (!content) return;
    Layout::Flush();
    const Rect view = ViewRect()->GetRect();
    Vector2 low(Math::INFINITE);
    Vector2 high(-Math::INFINITE);
    for (const Vector2& corner : CornersIn(*ViewRect(), child)) {
        low = ComponentMin(low, corner);
        high = ComponentMax(high, corner);
    }
    Vector2 shift;
    // The end that must show when the child is larger than the view comes last: the top, and the left.
    if (horizontal) {
        // In a view from 0 to 100, a child from 80 to 230 first gets a shift of -130, which puts
        // its left edge at -50. The next line makes the shift -80, and the left edge lands on 0.
        if (high.x > view.XMax()) shift.x = view.XMax() - high.x;
        if (low.x + shift.x < view.x) shift.x = view.x - low.x;
    }
    if (vertical) {
        if (low.y < view.y) shift.y = view.y - low.y;
        if (high.y + shift.y > view.YMax()) shift.y = view.YMax() - high.y;
    }
    if (shift == Vec2::ZERO) return;
    content->SetAnchoredPosition(content->AnchoredPosition() + shift);
    _velocity = Vec2::ZERO;
}

void ScrollView::SetContentAnchoredPosition(Vector2 position) {
    // An axis that does not scroll keeps its present coordinate, whatever the caller worked out
    // for it.
    const Vector2 present = content->AnchoredPosition();
    content->SetAnchoredPosition({horizontal ? position.x : present.x, vertical ? position.y : present.y});
}

// Gestures

bool ScrollView::Keeps(Vector2 push) const {
    // A push without a larger axis, including none at all, stays with this view.
    if (!forwardUnusedEventsToContainer || std::abs(push.x) == std::abs(push.y)) return true;
    const int axis = std::abs(push.x) > std::abs(push.y) ? 0 : 1;
    if (!Scrolls(axis) || !ScrollingNeeded(axis)) return false;
    const Rect view = ViewRect()->GetRect();
    const Rect bounds = ContentBounds();
    // A positive push moves the content right or up and uncovers its low end, so what counts is
    // the length still hidden there. With one unit or less to come, the push may go to a
    // container.
    const Vector2 toCome = push[axis] > 0 ? view.Min() - bounds.Min() : bounds.Max() - view.Max();
    return toCome[axis] > 1;
}

void ScrollView::OnInitializePotentialDrag(const PointerEvent& event) {
    // A touch stops the coasting before it is known whether it becomes a drag. Containers hear of
    // it too, since `OnBeginDrag` may yet route the drag to them.
    _velocity = Vec2::ZERO;
    if (forwardUnusedEventsToContainer) Forward(*this, &DragHandler::OnInitializePotentialDrag, event);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // Decided once for the whole drag. When no container handles drags, `Forward` returns false
    // and this view takes the drag after all.
    _routeToParent = !Keeps(event.delta) && Forward(*this, &DragHandler::OnBeginDrag, event);
    if (_routeToParent || !content) return;
    _pointerStart = event.LocalPoint(*ViewRect()).value_or(Vec2::ZERO);
    // `_previousPosition` starts here as well, so that the first speed sample holds nothing from
    // before the drag.
    _contentStart = _previousPosition = content->AnchoredPosition();
    _dragging = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (_routeToParent && Forward(*this, &DragHandler::OnDrag, event)) return;
    const auto pointer = event.LocalPoint(*ViewRect());
    if (!_dragging || !content || !pointer) return;

    // Measured from where the drag began and not from the last event, so corrections made on the
    // way do not add up.
    Vector2 position = _contentStart + DragDisplacement(*pointer - _pointerStart);
    const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The offset has brought the content back to the edge, and this gives part of the
        // overshoot back. For an offset of -100 in a view of 100 it subtracts about -35.5, which
        // leaves the content 35.5 past the edge.
        for (int axis : {0, 1}) position[axis] -= RubberDelta(offset[axis], ViewRect()->Size()[axis]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    // The flag is cleared before the event goes up, so the route ends with this drag.
    if (std::exchange(_routeToParent, false)) Forward(*this, &DragHandler::OnEndDrag, event);
    _dragging = false;
}

void ScrollView::OnScroll(const PointerEvent& event) {
    Vector2 push(event.scrollDelta.x, -event.scrollDelta.y);
    if (!Keeps(push) && Forward(*this, &ScrollHandler::OnScroll, event)) return;
    if (!content) return;
    Layout::Flush();
    // A view with one axis takes the wheel whichever way it turns.
    if (horizontal != vertical) push = Vector2(std::abs(push.x) > std::abs(push.y) ? push.x : push.y);
    // Both components may hold the same push by now. `SetContentAnchoredPosition` drops the one
    // for the axis that does not scroll.
    push *= scrollSensitivity;
    // A clamped view is corrected at once. An elastic one may overshoot here, and `Coast` pulls it
    // back over the next frames.
    if (movementType == MovementType::Clamped) push += CalculateOffset(push);
    SetContentAnchoredPosition(content->AnchoredPosition() + push);
}

// Every frame

void ScrollView::OnLateFrame() {
    if (!content) return;
    Layout::Flush();
    // Comes before the offsets are worked out, because showing or hiding a bar can resize the
    // viewport.
    UpdateScrollbarVisibility();
    const float deltaTime = Time::UnscaledDelta();
    // The speed below is a distance divided by this time, so a frame without time is left out.
    if (deltaTime <= 0) return;
    if (!_dragging) {
        Coast(CalculateOffset(Vec2::ZERO), deltaTime);
    } else if (inertia) {
        // Blends the newest speed in, with a weight of 0.2 for a frame of 0.02 seconds.
        // `_previousPosition` must still be that of the last report, so `ReportMovement` has to
        // come afterwards.
        _velocity = Lerp(_velocity, (content->AnchoredPosition() - _previousPosition) / deltaTime, deltaTime * 10);
    }
    ReportMovement();
}

void ScrollView::Coast(Vector2 offset, float deltaTime) {
    if (offset == Vec2::ZERO && _velocity == Vec2::ZERO) return;
    Vector2 position = content->AnchoredPosition();
    for (int axis : {0, 1}) {
        float& speed = _velocity[axis];
        if (movementType == MovementType::Elastic && offset[axis] != 0) {
            // `SmoothDamp` takes the speed by reference, so a fling past the edge runs straight on
            // into the pull back.
            position[axis] = Math::SmoothDamp(position[axis], (position + offset)[axis], speed, elasticity, deltaTime);
        } else {
            // `decelerationRate` is the share of the speed left after one second: at 0.25, a speed
            // of 1000 is down to 500 after half a second. Without inertia the content stops at
            // once.
            speed *= inertia ? std::pow(decelerationRate, deltaTime) : 0;
            // Decay alone would never reach zero, and the early return above needs an exact zero.
            if (std::abs(speed) < 1) speed = 0;
            position[axis] += speed * deltaTime;
        }
    }
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollView::ReportMovement() {
    const Rect view = ViewRect()->GetRect();
    const Rect bounds = ContentBounds();
    // Compares sizes as well as the position, so a resized view or content also updates the bars
    // and raises the event.
    if (view == _previousView && bounds == _previousContent && content->AnchoredPosition() == _previousPosition) return;
    _previousView = view;
    _previousContent = bounds;
    _previousPosition = content->AnchoredPosition();
    UpdateScrollbars();
    onValueChanged.Raise(NormalizedPosition());
}

// Scrollbars

void ScrollView::SetScrollbar(int axis, Ref<Scrollbar> scrollbar) {
    // Must come before the exchange: afterwards `GetScrollbar` no longer finds the old bar, which
    // would go on moving this view.
    ListenToScrollbars(false);
    (axis == 0 ? horizontalScrollbar : verticalScrollbar) = scrollbar;
    ListenToScrollbars(ActiveAndEnabled());
    UpdateScrollbars();
}

void ScrollView::ListenToScrollbars(bool listen) {
    for (int axis : {0, 1}) {
        if (!GetScrollbar(axis)) continue;
        SceneEvent<float>& moved = GetScrollbar(axis)->OnValueChanged();
        // Removed first even when listening, so that repeated calls leave a single handler on the
        // bar.
        moved.RemoveOwner(this);
        if (listen) moved.Add(this, [this, axis](float value) { SetNormalizedPositionAlong(axis, value); });
    }
}

void ScrollView::UpdateScrollbars() {
    for (int axis : {0, 1}) {
        const Ref<Scrollbar> scrollbar = GetScrollbar(axis);
        if (!scrollbar) continue;
        const float length = ContentBounds().Size()[axis];
        // An overshoot shortens the handle: 100 shown of 400 gives 0.25, but with an overshoot of
        // 20 it is 80 / 400 = 0.2.
        const float shown = ViewRect()->Size()[axis] - std::abs(CalculateOffset(Vec2::ZERO)[axis]);
        scrollbar->SetSize(length > 0 ? shown / length : 1);
        // Notifying would call the handler from `ListenToScrollbars`, which moves the content and
        // stops its speed.
        scrollbar->SetValueWithoutNotify(NormalizedPosition()[axis]);
    }
}

void ScrollView::UpdateScrollbarVisibility() {
    bool expands = false;
    Vector2 taken;  // By the bars that the viewport makes room for.
    for (int axis : {0, 1}) {
        const Ref<Scrollbar> scrollbar = GetScrollbar(axis);
        const ScrollbarVisibility visibility = axis == 0 ? horizontalScrollbarVisibility : verticalScrollbarVisibility;
        if (!scrollbar || visibility == ScrollbarVisibility::Permanent) continue;
        scrollbar->SetActive(ScrollingNeeded(axis));
        if (visibility != ScrollbarVisibility::AutoHideAndExpandViewport) continue;
        expands = true;
        const float spacing = axis == 0 ? horizontalScrollbarSpacing : verticalScrollbarSpacing;
        // A bar takes room across its own direction: the horizontal one takes height, the vertical
        // one width. A hidden bar takes none.
        if (scrollbar->IsActive()) taken[1 - axis] = scrollbar->GetRectTransform()->Size()[1 - axis] + spacing;
    }
    // The room is worked out from this node's own size, so it fits a viewport that is a direct
    // child.
    if (expands && viewport && viewport->Parent() == GetTransform()) MakeRoomForScrollbars(taken);
}

void ScrollView::MakeRoomForScrollbars(Vector2 taken) {
    const Vector2 room = GetRectTransform()->Size() - taken;
    for (int axis : {0, 1}) {
        viewport->PlaceAlong(axis, 0, room[axis]);
        const Ref<RectTransform> bar = RectOf(GetScrollbar(axis));
        // The bars are shortened along with the viewport, so they do not meet in the corner. In a
        // node of 300 by 200 where the vertical bar takes 20, the viewport and the horizontal bar
        // are both 280 wide.
        if (bar && bar->Parent() == GetTransform()) bar->PlaceAlong(axis, 0, room[axis]);
    }
}
