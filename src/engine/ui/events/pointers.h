#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/math/vector.h"

class Camera;
class Graphic;
class RectTransform;

struct PointerHit {
    Ref<Graphic> graphic;
    Ref<Camera> camera;
};

/// Hit-testing, and the delivery of touches to the interface early in each frame.
namespace Pointers {

/// The topmost graphic that catches a touch at a screen point, on the screen or in the world.
std::optional<PointerHit> Raycast(Vector2 screenPoint);
/// Whether a finger of this frame is over such a graphic.
bool IsOverInterface(int fingerId);
/// Whether any finger is.
bool IsOverInterface();

/// Where a screen point lies on a rectangle's plane, in its space. Without a camera, that of its canvas is used.
std::optional<Vector2> ScreenToLocal(const RectTransform& rect, Vector2 screenPoint, Ref<Camera> camera = nullptr);
bool RectContains(const RectTransform& rect, Vector2 screenPoint, Ref<Camera> camera = nullptr);

}  // namespace Pointers
