#include "world/resources/resource_sway.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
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

/// Learns that the world pose of the node's transform has changed, and tells the swayer in its slot.
class PoseWatch : public TransformObserver {
public:
    PoseWatch(Ref<Transform> transform, std::size_t slot) : slot(slot), _watched(transform) {
        if (Transform* watched = _watched.Get()) watched->AddObserver(this);
    }
    PoseWatch(const PoseWatch&) = delete;
    PoseWatch& operator=(const PoseWatch&) = delete;
    ~PoseWatch() override {
        if (Transform* watched = _watched.Get()) watched->RemoveObserver(this);
    }

    void OnTransformChanged() override;

    std::size_t slot;

private:
    Ref<Transform> _watched;
};

struct Swayer {
    Ref<Resource> node;
    Ref<Transform> content;
    /// The node's own, kept so that a look at a node that is out of sight reads as little as it can.
    Ref<Transform> transform;
    Ref<SceneObject> object;
    float start = 0;  ///< Game time at which the curve began.
    /// Whether the eyes of `Sight::seen` saw the node when it was last looked at. The answer holds while the eyes
    /// stay the same and `held` stays set: it is cleared when the node's world pose or its layer changes.
    bool seen = false;
    bool held = false;
    std::uint64_t seenBy = 0;
    std::unique_ptr<PoseWatch> watch;
};

std::vector<Swayer>& Swayers() {
    return ProcessWide<std::vector<Swayer>>();
}

// A transform tells its observers once, and again only after its pose has been worked out, as a look does.
void PoseWatch::OnTransformChanged() {
    Swayers()[slot].held = false;
}

/// Watches the transform that the swayer now keeps.
void Watch(Swayer& swayer, std::size_t slot) {
    swayer.held = false;
    swayer.watch = std::make_unique<PoseWatch>(swayer.transform, slot);
}

/// By the slot of each swayer, the frame from which it is looked at again: apart from the swayers, as most of them
/// are passed over in a frame by this alone.
std::vector<int>& NextLooks() {
    return ProcessWide<std::vector<int>>();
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

bool SameEyes(const std::optional<std::vector<Eye>>& one, const std::optional<std::vector<Eye>>& other) {
    if (!one || !other) return !one && !other;
    return std::ranges::equal(*one, *other, [](const Eye& a, const Eye& b) {
        return std::memcmp(&a.position, &b.position, sizeof a.position) == 0 &&
               std::memcmp(&a.frustum, &b.frustum, sizeof a.frustum) == 0 && a.layers == b.layers;
    });
}

/// The eyes of the last frame, and a count of the frames in which they differed from those of the frame before.
struct Sight {
    std::optional<std::vector<Eye>> eyes;
    std::uint64_t seen = 1;
};

Sight& LastSight() {
    return ProcessWide<Sight>();
}

bool InView(const std::optional<std::vector<Eye>>& eyes, Swayer& swayer) {
    if (!eyes) return true;
    // The trees stand still before a camera that mostly does too: what it saw of one holds until either moves, and
    // the look reads nothing of the node until then.
    if (swayer.held && swayer.seenBy == LastSight().seen) return swayer.seen;
    const Transform& transform = *swayer.transform;
    const int layer = swayer.object->Layer();
    swayer.seen = std::ranges::any_of(*eyes, [&](const Eye& eye) { return Sees(eye, transform, layer); });
    swayer.seenBy = LastSight().seen;
    // A pose that the look worked out tells the watch of its next change; one that it did not read, it looks at again.
    swayer.held = !Transform::PoseStale(transform.PoseStamp());
    return swayer.seen;
}

/// The turns of one frame's angle from the turns that the nodes' contents had, for the nodes that share both: most
/// of them, as they began together and so turned alike in every frame since.
class Turns {
public:
    explicit Turns(float angle) : _angle(angle) {}

    /// Turns a node's content as `SetLocalEulerAngles` would, with the angles read back and the one about z replaced.
    void Turn(Transform& content) {
        const Known& turn = From(content.LocalRotation());
        content.SetNormalizedLocalRotation(turn.to, turn.normalized);
    }

private:
    struct Known {
        bool used = false;
        Quaternion from;
        Quaternion to;
        Quaternion normalized;  ///< What the transform keeps of `to`.
    };

    const Known& From(const Quaternion& turned) {
        for (const Known& known : _known) {
            if (known.used && std::memcmp(&known.from, &turned, sizeof turned) == 0) return known;
        }
        Vector3 angles = Quat::EulerAngles(turned);
        angles.z = _angle;
        Known& known = _known[_next];
        _next = (_next + 1) % _known.size();
        const Quaternion to = Quat::Euler(angles);
        known = {true, turned, to, Quat::Normalized(to)};
        return known;
    }

    float _angle;
    std::array<Known, 4> _known{};
    std::size_t _next = 0;
};

}  // namespace

void ResourceSway::RemoveAt(std::size_t slot) {
    std::vector<Swayer>& swayers = Swayers();
    std::vector<int>& nextLooks = NextLooks();
    if (Resource* node = swayers[slot].node.Get()) node->_swaySlot = -1;
    if (slot + 1 < swayers.size()) {
        swayers[slot] = std::move(swayers.back());
        nextLooks[slot] = nextLooks.back();
        if (swayers[slot].watch) swayers[slot].watch->slot = slot;
        if (Resource* moved = swayers[slot].node.Get()) moved->_swaySlot = static_cast<int>(slot);
    }
    swayers.pop_back();
    nextLooks.pop_back();
}

namespace {

const FrameHook STEP(FramePhase::Animation, &ResourceSway::StepAll);
const FrameHook FORGET(FramePhase::Shutdown, [] {
    Swayers() = std::vector<Swayer>();
    NextLooks() = {};
});

}  // namespace

void ResourceSway::Start(Resource& node, Ref<Transform> content) {
    Swayer swayer{&node, content, node.GetTransform(), node.GetObject(), Time::Now()};
    std::vector<Swayer>& swayers = Swayers();
    if (Swaying(node)) {
        Watch(swayer, node._swaySlot);
        swayers[node._swaySlot] = std::move(swayer);
        NextLooks()[node._swaySlot] = 0;
        return;
    }
    node._swaySlot = static_cast<int>(swayers.size());
    Watch(swayer, swayers.size());
    swayers.push_back(std::move(swayer));
    NextLooks().push_back(0);
}

void ResourceSway::LayerChanged(const Resource& node) {
    if (Swaying(node)) Swayers()[node._swaySlot].held = false;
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
    std::vector<int>& nextLooks = NextLooks();
    if (swayers.empty()) return;
    const Curve& curve = AssetManager::Curves().resourceWoodIdleRotationZ;
    const float length = curve.Duration();
    const int frame = Time::Frame();
    const float now = Time::Now();
    std::optional<std::vector<Eye>> eyes = CurrentEyes();
    Sight& sight = LastSight();
    if (!SameEyes(eyes, sight.eyes)) {
        ++sight.seen;
        sight.eyes = eyes;
    }
    float angleStart = 0;
    std::optional<Turns> turns;
    for (std::size_t slot = 0; slot < swayers.size();) {
        // One out of sight is not even touched until its next look, which also finds it gone.
        if (frame < nextLooks[slot]) {
            ++slot;
            continue;
        }
        Swayer& swayer = swayers[slot];
        const Resource* node = swayer.node.Get();
        Transform* content = swayer.content.Get();
        if (!node || !content) {
            RemoveAt(slot);
            continue;
        }
        // A node keeps its object and, but for a change of its kind, its transform.
        if (!swayer.transform) {
            swayer.transform = node->GetTransform();
            Watch(swayer, slot);
        }
        ++slot;
        if (!InView(eyes, swayer)) {
            nextLooks[slot - 1] = frame + OUT_OF_VIEW_FRAMES;
            continue;
        }
        // The nodes of a level mostly began together, and so share their angle.
        if (swayer.start != angleStart || !turns) {
            angleStart = swayer.start;
            turns.emplace(curve.Evaluate(length > 0 ? std::fmod(now - swayer.start, length) : 0));
        }
        turns->Turn(*content);
    }
}
