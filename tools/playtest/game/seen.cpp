// How much of the screen scenery takes up, and which way it turns, as the camera that draws the world sees it.

#include <algorithm>
#include <array>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "playtest/nodes.h"
#include "playtest/registry.h"
#include "playtest/session.h"

namespace Playtest {

namespace {

/// The share of the screen, from 0 to 1, that the rectangle round a box's outline covers. The part of the box behind
/// the near plane is cut off first, so that a box the camera stands in or beside covers as much as it hides.
float ScreenShare(const Camera& camera, const Bounds& box) {
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const Vector3 extent(i & 1 ? box.extents.x : -box.extents.x, i & 2 ? box.extents.y : -box.extents.y,
                             i & 4 ? box.extents.z : -box.extents.z);
        corners[i] = box.center + extent;
    }
    const float near = std::max(camera.nearClip, 0.01f);
    float left = 1, right = 0, bottom = 1, top = 0;
    const auto add = [&](Vector3 point) {
        const Vector3 view = camera.WorldToViewportPoint(point);
        left = std::min(left, view.x);
        right = std::max(right, view.x);
        bottom = std::min(bottom, view.y);
        top = std::max(top, view.y);
    };
    for (int i = 0; i < 8; ++i) {
        const float depth = camera.WorldToViewportPoint(corners[i]).z;
        if (depth >= near) add(corners[i]);
        // Where the box's edges from this corner cross the near plane.
        for (int axis : {1, 2, 4}) {
            const int j = i ^ axis;
            if (j < i) continue;
            const float other = camera.WorldToViewportPoint(corners[j]).z;
            if ((depth < near) == (other < near)) continue;
            add(corners[i] + (corners[j] - corners[i]) * ((near - depth) / (other - depth)));
        }
    }
    const float width = std::clamp(right, 0.0f, 1.0f) - std::clamp(left, 0.0f, 1.0f);
    const float height = std::clamp(top, 0.0f, 1.0f) - std::clamp(bottom, 0.0f, 1.0f);
    return width > 0 && height > 0 ? width * height : 0;
}

/// `seen.NODE`: the largest share of the screen, from 0 to 1, that one of the active nodes of that name covers with
/// the meshes that the world's camera draws of it and below it; the rectangles round them, not what hides them.
std::string ReadSeen(Session&, const std::string& path) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) throw Failure("no camera draws the world");
    float largest = 0;
    for (const Ref<SceneObject>& node : FindNodes(path)) {
        if (!node->ActiveInHierarchy()) continue;
        Bounds outline;
        bool drawn = false;
        for (const Ref<MeshRenderer>& mesh : node->GetComponentsInChildren<MeshRenderer>()) {
            if (!mesh->Enabled() || !mesh->GetObject()->ActiveInHierarchy() ||
                !camera->cullingMask.Contains(mesh->GetObject()->Layer()))
                continue;
            if (drawn) {
                outline.Encapsulate(mesh->GetBounds());
            } else {
                outline = mesh->GetBounds();
                drawn = true;
            }
        }
        if (drawn) largest = std::max(largest, ScreenShare(*camera, outline));
    }
    return Format("{0:F2}", largest);
}

/// `facing.NODE`: how far the node's rotation is from that of the world's camera, in whole degrees; 0 for a label
/// that stands square to the screen.
std::string ReadFacing(Session&, const std::string& path) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) throw Failure("no camera draws the world");
    return Format("{0:F0}", Quat::Angle(GetNode(path)->GetTransform()->Rotation(), camera->GetTransform()->Rotation()));
}

const RegisterProbe SEEN("seen", ReadSeen);
const RegisterProbe FACING("facing", ReadFacing);

}  // namespace

}  // namespace Playtest
