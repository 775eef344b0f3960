#include "world/resources/resource_sway.h"

#include <cmath>
#include <optional>
#include <vector>

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "engine/core/immortal.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/curve_data.h"
#include "world/resources/resource.h"

namespace {

/// How often a node out of sight looks whether it has come into view.
constexpr int OUT_OF_VIEW_FRAMES = 15;
/// How far below a node's ground plane the camera may be and still see its crown over the horizon.
constexpr float HORIZON_MARGIN = 3;
/// A sphere about a node's origin that holds what it sways.
constexpr float CROWN_RADIUS = 4;

struct Swayer {
    Ref<Resource> node;
    Ref<Transform> content;
    float start = 0;   ///< Game time at which the curve began.
    int nextLook = 0;  ///< The frame from which it is looked at again.
};

std::vector<Swayer>& Swayers() {
    return ProcessWide<std::vector<Swayer>>();
}

/// What the world camera saw after its last move.
struct WorldView {
    bool known = false;
    Vector3 position;
    std::optional<Frustum> frustum;
};

WorldView CurrentWorldView() {
    WorldView view;
    if (!CameraManager::I) return view;
    view.known = true;
    view.position = CameraManager::I->WorldCameraPosition();
    const Ref<GameCamera> world = CameraManager::I->WorldCamera();
    if (const Ref<Camera> camera = world ? world->GetCamera() : nullptr) view.frustum = camera->GetFrustum();
    return view;
}

bool InView(const WorldView& view, const Resource& node) {
    if (!view.known) return true;
    const Transform& transform = *node.GetTransform();
    const Vector3 position = transform.Position();
    if (Dot(view.position - position, transform.Up()) < -HORIZON_MARGIN) return false;
    return !view.frustum || view.frustum->IntersectsSphere(position, CROWN_RADIUS);
}

}  // namespace

void ResourceSway::RemoveAt(std::size_t slot) {
    std::vector<Swayer>& swayers = Swayers();
    if (Resource* node = swayers[slot].node.Get()) node->_swaySlot = -1;
    if (slot + 1 < swayers.size()) {
        swayers[slot] = std::move(swayers.back());
        if (Resource* moved = swayers[slot].node.Get()) moved->_swaySlot = static_cast<int>(slot);
    }
    swayers.pop_back();
}

namespace {

const FrameHook STEP(FramePhase::Animation, &ResourceSway::StepAll);
const FrameHook FORGET(FramePhase::Shutdown, [] { Swayers() = {}; });

}  // namespace

void ResourceSway::Start(Resource& node, Ref<Transform> content) {
    const Swayer swayer{&node, content, Time::Now(), 0};
    std::vector<Swayer>& swayers = Swayers();
    if (Swaying(node)) {
        swayers[node._swaySlot] = swayer;
        return;
    }
    node._swaySlot = static_cast<int>(swayers.size());
    swayers.push_back(swayer);
}

void ResourceSway::Stop(Resource& node) {
    if (Swaying(node)) RemoveAt(node._swaySlot);
}

bool ResourceSway::Swaying(const Resource& node) {
    const std::vector<Swayer>& swayers = Swayers();
    return node._swaySlot >= 0 && node._swaySlot < std::ssize(swayers) && swayers[node._swaySlot].node == &node;
}

void ResourceSway::StepAll() {
    std::vector<Swayer>& swayers = Swayers();
    if (swayers.empty()) return;
    const Curve& curve = AssetManager::Curves().resourceWoodIdleRotationZ;
    const float length = curve.Duration();
    const int frame = Time::Frame();
    const float now = Time::Now();
    const WorldView view = CurrentWorldView();
    for (std::size_t slot = 0; slot < swayers.size();) {
        Swayer& swayer = swayers[slot];
        // One out of sight is not even touched until its next look, which also finds it gone.
        if (frame < swayer.nextLook) {
            ++slot;
            continue;
        }
        const Resource* node = swayer.node.Get();
        Transform* content = swayer.content.Get();
        if (!node || !content) {
            RemoveAt(slot);
            continue;
        }
        ++slot;
        if (!InView(view, *node)) {
            swayer.nextLook = frame + OUT_OF_VIEW_FRAMES;
            continue;
        }
        Vector3 angles = content->LocalEulerAngles();
        angles.z = curve.Evaluate(length > 0 ? std::fmod(now - swayer.start, length) : 0);
        content->SetLocalEulerAngles(angles);
    }
}
