/*
 * Steers one fin across the surface towards a target, then settles its height and visibility by
 * what lies beneath. Shark's OnUpdate calls Chase, which moves the fin first, so that FloatOnWater
 * probes the new spot.
 */
#include "travel/shark/shark_fin.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "foundation/animation/anim_hash.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"

namespace {

/// How far above and below itself a fin looks for the ground.
constexpr float PROBE_REACH = 5;

}  // namespace

REGISTER_COMPONENT(SharkFin);

void SharkFin::Describe(Fields& fields) {
    fields("offsetY", offsetY);
    fields("movementSpeed", movementSpeed);
    fields("rotationSpeed", rotationSpeed);
    fields("animator", animator);
    fields.Inspect("shown", _shown);
}

void SharkFin::Toggle(bool enable, Toggling how) {
    if (_shown == enable && !how.force) return;
    _shown = enable;
    if (how.animate) animator->SetTrigger(enable ? AnimHash::APPEAR : AnimHash::DISAPPEAR);
    animator->SetBool(AnimHash::VISIBLE, enable);
}

void SharkFin::Chase(Vector3 target, Vector3 up, float deltaTime) {
    Transform& fin = *GetTransform();
    const Vector3 way = ProjectOnPlane(target - fin.Position(), up);
    // With no distance left across the surface there is no direction to face, so the rotation
    // stays.
    if (Normalized(way) != Vec3::ZERO) {
        fin.SetRotation(Quat::Slerp(fin.Rotation(), Quat::LookRotation(way, up), rotationSpeed * deltaTime));
    }
    // Moves along its own heading, so it swings round in a curve. It slows within the last unit:
    // 0.25 away gives a quarter of movementSpeed.
    fin.SetPosition(fin.Position() + fin.Forward() * (std::min(Magnitude(way), 1.0f) * movementSpeed * deltaTime));
    FloatOnWater(up);
}

void SharkFin::FloatOnWater(Vector3 up) {
    const AssetData::LayerMasks& layers = AssetManager::Assets().layers;
    // The ray starts 5 above the fin and runs 10, so it ends 5 below.
    const auto hit =
        Physics::Raycast({GetTransform()->Position() + up * PROBE_REACH, -up}, 2 * PROBE_REACH, layers.ground);
    // Without a hit the fin keeps its height and visibility.
    if (!hit) return;
    const bool overWater = layers.water.Contains(hit->collider->GetObject()->Layer());
    Toggle(overWater, {.animate = true});
    if (overWater) GetTransform()->SetPosition(hit->point + up * offsetY);
}
