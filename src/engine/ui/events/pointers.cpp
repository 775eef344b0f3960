/*
 * Turns the frame's touches and wheel into calls on pointer handlers. Follow keeps one Press per
 * finger in a process-wide map: Begin when the finger lands on a graphic, MoveTo on every later
 * touch and End when it lifts. The nodes that get the events are chosen at the press and kept,
 * wherever the finger goes. The wheel has no such state and is sent straight to what lies under
 * it.
 */
#include "engine/ui/events/pointers.h"

#include <algorithm>
#include <map>

#include "engine/core/immortal.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/pointer_dispatch.h"
#include "engine/ui/graphics/graphic.h"

namespace {

/// How far a finger moves before it drags, as a share of the screen's shorter side.
constexpr float DRAG_THRESHOLD = 0.02f;

template <class Handler>
Ref<SceneObject> HandlerNodeOf(const std::optional<PointerHit>& hit) {
    return hit ? FindHandlerNode<Handler>(hit->graphic->GetTransform()) : nullptr;
}

/// One finger that came down on the interface, until it lifts.
class Press {
public:
    // The three nodes are looked up separately and may differ: a button in a scrolling list can
    // get the press and click while the list gets the drag.
    Press(const Touch& touch, const PointerHit& hit)
        : _event{.fingerId = touch.fingerId,
                 .position = touch.position,
                 .pressPosition = touch.position,
                 .pressed = hit.graphic->GetObject(),
                 .camera = hit.camera},
          _pressNode(HandlerNodeOf<PressHandler>(hit)),
          _clickNode(HandlerNodeOf<ClickHandler>(hit)),
          _dragNode(HandlerNodeOf<DragHandler>(hit)) {}

    void Begin() {
        Dispatch(_pressNode, &PressHandler::OnPointerDown, _event);
        Dispatch(_dragNode, &DragHandler::OnInitializePotentialDrag, _event);
    }

    void MoveTo(Vector2 position) {
        // The exchange stores the new position and returns the old one, so moving from 100 to 112
        // gives 12.
        _event.delta = position - std::exchange(_event.position, position);
        if (!_dragNode || _event.delta == Vec2::ZERO) return;
        const float threshold = DRAG_THRESHOLD * static_cast<float>(Math::Min(Screen::Width(), Screen::Height()));
        // Measured straight from the press, not along the path. On a screen of 1080 by 1920 the
        // threshold is 21.6 pixels. The move that starts a drag also sends the first OnDrag.
        if (!_event.dragging && Distance(position, _event.pressPosition) >= threshold) BeginDrag();
        if (_event.dragging) Dispatch(_dragNode, &DragHandler::OnDrag, _event);
    }

    void End(bool canceled) {
        // Decided before any handler runs, since OnPointerUp may change the tree. Handler nodes
        // are compared, not graphics, so lifting over another part of the same button still
        // clicks.
        const bool clicks =
            !canceled && _clickNode && HandlerNodeOf<ClickHandler>(Pointers::Raycast(_event.position)) == _clickNode;
        Dispatch(_pressNode, &PressHandler::OnPointerUp, _event);
        if (clicks) Dispatch(_clickNode, &ClickHandler::OnPointerClick, _event);
        if (_event.dragging) Dispatch(_dragNode, &DragHandler::OnEndDrag, _event);
    }

private:
    void BeginDrag() {
        _event.dragging = true;
        // A finger that has dragged no longer clicks.
        _clickNode = nullptr;
        PointerEvent beginning = _event;
        beginning.delta = _event.position - _event.pressPosition;
        Dispatch(_dragNode, &DragHandler::OnBeginDrag, beginning);
        // Cleared as it is told, so that End does not send a second OnPointerUp. A node that
        // handles both press and drag stays pressed until the finger lifts.
        if (_pressNode != _dragNode) Dispatch(std::exchange(_pressNode, nullptr), &PressHandler::OnPointerUp, _event);
    }

    PointerEvent _event;
    Ref<SceneObject> _pressNode;
    Ref<SceneObject> _clickNode;
    Ref<SceneObject> _dragNode;
};

using PressesByFinger = std::map<int, Press>;

void Follow(const Touch& touch) {
    PressesByFinger& presses = ProcessWide<PressesByFinger>();
    if (touch.phase == TouchPhase::Began) {
        Canvas::UpdateAll();
        // A press left over under this finger id would keep try_emplace from storing the new one.
        presses.erase(touch.fingerId);
        const auto hit = Pointers::Raycast(touch.position);
        // A finger that lands on no graphic gets no press, so sliding onto a button later does
        // nothing.
        if (hit) presses.try_emplace(touch.fingerId, touch, *hit).first->second.Begin();
    } else if (const auto found = presses.find(touch.fingerId); found != presses.end()) {
        found->second.MoveTo(touch.position);
        // Taken out of the map before End, so handlers run with this finger already forgotten.
        if (touch.Lifted()) presses.extract(found).mapped().End(touch.phase == TouchPhase::Canceled);
    }
}

void DeliverWheel() {
    const auto hit = Pointers::Raycast(Input::WheelPosition());
    if (!hit) return;
    Dispatch(HandlerNodeOf<ScrollHandler>(hit), &ScrollHandler::OnScroll,
             {.position = Input::WheelPosition(), .scrollDelta = {0, Input::WheelNotches()}, .camera = hit->camera});
}

void DeliverEvents() {
    for (const Touch& touch : Input::Touches()) {
        if (!touch.fromWheel) Follow(touch);
    }
    if (Input::WheelNotches() != 0) DeliverWheel();
}

bool IsOver(const Touch& touch) {
    return Pointers::Raycast(touch.position).has_value();
}

const FrameHook deliver(FramePhase::Pointer, &DeliverEvents);
// Drops the presses without End, so handlers hear nothing at shutdown.
const FrameHook forget(FramePhase::Shutdown, [] { ProcessWide<PressesByFinger>().clear(); });

}  // namespace

bool Pointers::IsOverInterface(int fingerId) {
    // The id is compared first, as IsOver walks all canvases for each touch it is asked about.
    return std::ranges::any_of(Input::Touches(),
                               [&](const Touch& touch) { return touch.fingerId == fingerId && IsOver(touch); });
}

bool Pointers::IsOverInterface() {
    return std::ranges::any_of(Input::Touches(), IsOver);
}
