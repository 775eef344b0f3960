#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/math/vector.h"

class Camera;
class RectTransform;
class SceneObject;

/// One finger's doings. Positions are screen pixels from the bottom left.
struct PointerEvent {
    /// Where the finger is on a rectangle's plane, in that rectangle's space.
    std::optional<Vector2> LocalPoint(const RectTransform& rect) const;

    int fingerId = 0;
    Vector2 position;
    Vector2 delta;  ///< Since the last frame; at the start of a drag, since the press.
    Vector2 pressPosition;
    Vector2 scrollDelta;       ///< Notches of the mouse wheel.
    Ref<SceneObject> pressed;  ///< The node of the graphic that the press hit.
    Ref<Camera> camera;        ///< Through which it was hit.
    bool dragging = false;
};

// An event goes to the nearest node, from the hit graphic upwards, that has an active handler of its kind, and there
// to every such handler. To forward one, call the handler found above.

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) {}
    /// Also when another node's drag takes the finger over.
    virtual void OnPointerUp(const PointerEvent& event) {}
};

class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    /// The finger lifted over the node that it pressed, and dragged nothing.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// At the press.
    virtual void OnInitializePotentialDrag(const PointerEvent& event) {}
    virtual void OnBeginDrag(const PointerEvent& event) {}
    virtual void OnDrag(const PointerEvent& event) {}
    virtual void OnEndDrag(const PointerEvent& event) {}
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};
