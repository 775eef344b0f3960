/*
 * Maps world points to canvas positions and runs single layout passes on demand. The clamped
 * mapping builds on the plain one and asks the camera a second time for the depth, whose sign
 * tells whether the point is behind it.
 */
#include "foundation/utilities/canvas_ext.h"

#include "engine/render/camera.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"

namespace CanvasExt {

Vector2 WorldToCanvas(Vector3 target, Ref<Camera> camera, Ref<RectTransform> canvasRect) {
    const Vector3 viewport = camera->WorldToViewportPoint(target);
    // Viewport coordinates run from 0 to 1, so 0.5 is the middle: on a 1920 by 1080 canvas, (0.75,
    // 0.5) gives (480, 0).
    return canvasRect->Size() * (viewport.z < 0 ? Vector2(-100) : Vector2(viewport) - 0.5f);
}

Vector2 WorldToCanvasClamped(Vector3 target, Ref<Camera> camera, Ref<RectTransform> canvasRect,
                             Ref<RectTransform> rect) {
    const Vector2 position = WorldToCanvas(target, camera, canvasRect);
    if (camera->WorldToViewportPoint(target).z < 0) return position;
    // A rect 100 wide on a 1920 canvas may have its middle at most 910 from the centre.
    const Vector2 reach = (canvasRect->Size() - rect->Size()) / 2;
    return {Math::Clamp(position.x, -reach.x, reach.x), Math::Clamp(position.y, -reach.y, reach.y)};
}

}  // namespace CanvasExt

namespace LayoutGroupExt {

void Rebuild(Ref<Component> behaviour) {
    Rebuild(std::vector{behaviour});
}

void Rebuild(const std::vector<Ref<Component>>& behaviours) {
    // All are enabled before the first rebuild, so nested groups take part in each other's pass.
    // They end disabled, whatever their state before.
    for (const Ref<Component>& behaviour : behaviours) behaviour->SetEnabled(true);
    for (const Ref<Component>& behaviour : behaviours) Layout::Rebuild(RectOf(behaviour));
    for (const Ref<Component>& behaviour : behaviours) behaviour->SetEnabled(false);
}

}  // namespace LayoutGroupExt
