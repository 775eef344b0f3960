#include "world/resources/resource_sway.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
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
    /// The node's own, kept so that a look at a node that is out of sight reads as little as it can.
    Ref<Transform> transform;
    Ref<SceneObject> object;
    float start = 0;   ///< Game time at which the curve began.
    int nextLook = 0;  ///< The frame from which it is looked at again.
};

std::vector<Swayer>& Swayers() {
    return ProcessWide<std::vector<Swayer>>();
}

/// What one camera that draws the world to the screen sees.
struct Eye {
    Vector3 position;
    Frustum frustum;
    LayerMask layers;
};

/// Without a camera, as in tests of the game's rules, every node counts as seen.
std::optional<std::vector<Eye>> CurrentEyes() {
    std::vector<Camera*> cameras = Camera::Active();
    if (cameras.empty()) return std::nullopt;
    std::vector<Eye> eyes;
    for (const Camera* camera : cameras) {
        if (!camera->targetTexture) {
            eyes.push_back({camera->GetTransform()->Position(), camera->GetFrustum(), camera->cullingMask});
        }
    }
    return eyes;
}

/// Above the node's horizon, and with the node in its field.
bool Sees(const Eye& eye, const Transform& node, int layer) {
    const Vector3 position = node.Position();
    return eye.layers.Contains(layer) && Dot(eye.position - position, node.Up()) >= -HORIZON_MARGIN &&
           eye.frustum.IntersectsSphere(position, CROWN_RADIUS);
}

bool InView(const std::optional<std::vector<Eye>>& eyes, const Transform& transform, const SceneObject& object) {
    if (!eyes) return true;
    const int layer = object.Layer();
    return std::ranges::any_of(*eyes, [&](const Eye& eye) { return Sees(eye, transform, layer); });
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
    const Swayer swayer{&node, content, node.GetTransform(), node.GetObject(), Time::Now(), 0};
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
    const std::optional<std::vector<Eye>> eyes = CurrentEyes();
    float angleStart = 0;
    std::optional<float> angle;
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
        // A node keeps its object and, but for a change of its kind, its transform.
        if (!swayer.transform) swayer.transform = node->GetTransform();
        ++slot;
        if (!InView(eyes, *swayer.transform, *swayer.object)) {
            swayer.nextLook = frame + OUT_OF_VIEW_FRAMES;
            continue;
        }
        // The nodes of a level mostly began together, and so share their angle.
        if (swayer.start != angleStart || !angle) {
            angleStart = swayer.start;
            angle = curve.Evaluate(length > 0 ? std::fmod(now - swayer.start, length) : 0);
        }
        Vector3 angles = content->LocalEulerAngles();
        angles.z = *angle;
        content->SetLocalEulerAngles(angles);
    }
}
