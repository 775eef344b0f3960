/*
 * Finds the graphic under a screen point. The constructor gathers the hittable graphics of all
 * root canvases once and sorts them back to front; Raycast then tries them from the front.
 * Pointers::Raycast builds a new tester on each call, so it sees the current tree but pays for a
 * full walk. Rectangles and clips are both tested through ScreenToLocal, which meets the
 * rectangle's plane with a ray from the camera.
 */
#include "engine/ui/events/hit_tester.h"

#include <algorithm>
#include <ranges>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/graphics/graphic.h"

HitTester::HitTester() {
    for (const Canvas* canvas : Canvas::Roots()) {
        const Ref<Camera> camera = canvas->ViewCamera();
        if (!camera || !camera->ActiveAndEnabled()) continue;
        const bool onScreen = canvas->GetMode() == Canvas::Mode::ScreenSpace;
        const float distance =
            onScreen ? 0 : Distance(camera->GetTransform()->Position(), canvas->GetTransform()->Position());
        for (ShownGraphic& shown : CollectGraphics(*canvas, WalkPurpose::Touching)) {
            if (shown.hittable) _targets.push_back({std::move(shown), camera, onScreen, distance});
        }
    }
    // Screen canvases come after world ones, then a higher camera depth, a higher order and a
    // shorter distance. The distance is negated for that: -8 sorts before -3, so the canvas 3 away
    // is tried first.
    std::ranges::stable_sort(_targets, {}, [](const Target& target) {
        return std::tuple(target.onScreen, target.camera->depth, target.shown.sortingOrder, -target.distance);
    });
}

std::optional<PointerHit> HitTester::Raycast(Vector2 screenPoint) const {
    for (const Target& target : _targets | std::views::reverse) {
        Graphic* graphic = target.shown.graphic;
        const auto point = Pointers::ScreenToLocal(*graphic->GetRectTransform(), screenPoint, target.camera);
        // The hit rectangle includes the padding, while the clips below are tested at their plain
        // size.
        if (!point || !graphic->HitRect().Contains(*point)) continue;
        const auto inside = [&](const RectTransform* clip) {
            return Pointers::RectContains(*clip, screenPoint, target.camera);
        };
        // A graphic clipped away at this point does not stop the search; the one behind it is
        // tried next.
        if (std::ranges::all_of(target.shown.clips, inside)) return PointerHit{graphic, target.camera};
    }
    return std::nullopt;
}

std::optional<PointerHit> Pointers::Raycast(Vector2 screenPoint) {
    return HitTester().Raycast(screenPoint);
}

std::optional<Vector2> Pointers::ScreenToLocal(const RectTransform& rect, Vector2 screenPoint, Ref<Camera> camera) {
    if (!camera) {
        const Ref<Canvas> canvas = Canvas::RootOf(rect.GetObject());
        camera = canvas ? canvas->ViewCamera() : nullptr;
    }
    const Vector3 scale = rect.LossyScale();
    // A rectangle flattened to nothing has no local space to convert to, so it cannot be hit.
    if (!camera || scale.x == 0 || scale.y == 0) return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const auto distance = Plane(rect.Forward(), rect.Position()).Raycast(ray);
    if (!distance) return std::nullopt;
    return Vector2(rect.InverseTransformPoint(ray.GetPoint(*distance)));
}

bool Pointers::RectContains(const RectTransform& rect, Vector2 screenPoint, Ref<Camera> camera) {
    const auto point = ScreenToLocal(rect, screenPoint, camera);
    return point && rect.GetRect().Contains(*point);
}

// Goes through the camera of the hit, so a drag stays in the same view after the finger has left
// the graphic.
std::optional<Vector2> PointerEvent::LocalPoint(const RectTransform& rect) const {
    return Pointers::ScreenToLocal(rect, position, camera);
}
