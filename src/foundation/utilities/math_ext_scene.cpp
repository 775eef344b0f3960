/*
 * Holds the helpers that need live engine objects: the screen size, transforms and a camera, whose
 * frustum is handed to the plane-based test.
 */
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/transform.h"
#include "foundation/utilities/collection_ext.h"
#include "foundation/utilities/math_ext.h"

namespace MathExt {

Vector2 PixelToScreenPercentage(Vector2 vector, ScreenAxisType axis) {
    const Vector2 screen = Screen::Size();
    const auto share = [](float pixels, float whole) { return whole < Math::EPSILON ? 0 : pixels / whole; };
    // Height divides both components by the screen's height, and Width both by its width. On a
    // 1920 by 1080 screen, (540, 540) by Height gives (0.5, 0.5).
    return {share(vector.x, axis == ScreenAxisType::Height ? screen.y : screen.x),
            share(vector.y, axis == ScreenAxisType::Width ? screen.x : screen.y)};
}

Vector3 AveragePosition(const std::vector<Ref<Transform>>& transforms) {
    return transforms.empty() ? Vec3::ZERO : CollectionExt::Average(transforms, &Transform::Position);
}

bool IsInsideFrustum(Vector3 pos, Vector3 boundSize, const Camera& camera) {
    return IsInsideFrustum(pos, boundSize, camera.GetFrustum());
}

}  // namespace MathExt
