#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector.h"

class Camera;
class Component;
class RectTransform;

namespace CanvasExt {

/// Where a world point shows, from the middle of the canvas. A point behind the camera lands far outside.
Vector2 WorldToCanvas(Vector3 target, Ref<Camera> camera, Ref<RectTransform> canvasRect);
/// The same, moved so that `rect` stays inside the canvas there, unless the point is behind the camera.
Vector2 WorldToCanvasClamped(Vector3 target, Ref<Camera> camera, Ref<RectTransform> canvasRect,
                             Ref<RectTransform> rect);

}  // namespace CanvasExt

/// For layout components that are kept disabled: lets them lay their nodes out once.
namespace LayoutGroupExt {

void Rebuild(Ref<Component> behaviour);
void Rebuild(const std::vector<Ref<Component>>& behaviours);

}  // namespace LayoutGroupExt
