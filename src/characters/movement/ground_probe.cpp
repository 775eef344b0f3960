/*
 * Sweeps a sphere from a capsule's centre against its ground normal and sorts out what the walker
 * stands on. Raw hits are remembered for an unchanged sweep, then filtered for the walker, given a
 * contact point and compared. The nearest collider is returned, while the highest hit stays in
 * `_groundHit` for later reading.
 */
#include "characters/movement/ground_probe.h"

#include <algorithm>
#include <functional>

#include "characters/config/movement_data.h"
#include "characters/movement/pawn_move_collision_ignore.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/transform.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"

namespace {

constexpr std::size_t MOST_HITS = 3;

// An obstacle without the filter component, or a cast without a walker, always counts as ground.
bool PassesThrough(const Collider& collider, Ref<Pawn> walker) {
    const auto filter = collider.GetComponent<World::PawnMoveCollisionIgnore>();
    return filter && walker && filter->Ignore(walker);
}

/// A cast that starts inside a collider has no point, so a ray looks for one towards the collider's middle.
std::optional<RaycastHit> WithPoint(const RaycastHit& hit, const Vector3& origin) {
    // By the distance, since the origin is a real point of a flat level.
    if (hit.distance > 0) return hit;
    const Ref<Transform> ground = hit.collider->GetTransform();
    // Sideways to the middle and one unit down. From (0, 3, 0) to a ground at (4, 0, 0) with up
    // (0, 1, 0), this gives (4, -1, 0).
    const Vector3 way = ProjectOnPlane(ground->Position() - origin, ground->Up()) - ground->Up();
    return hit.collider->Raycast({origin, Normalized(way)}, Magnitude(way));
}

}  // namespace

Ref<Collider> GroundProbe::Cast(const CapsuleCollider& body, const MovementData& data, const Vector3& normal,
                                Ref<Pawn> walker) {
    const AssetData::LayerMasks& layers = AssetManager::Assets().layers;
    return Cast(body, data, normal, walker, layers.ground | layers.mountableFloor, MOST_HITS);
}

Ref<Collider> GroundProbe::Cast(const CapsuleCollider& body, const MovementData& data, const Vector3& normal,
                                Ref<Pawn> walker, LayerMask layers, std::size_t mostHits) {
    const Ref<Transform> frame = body.GetTransform();
    const Vector3 origin = frame->TransformPoint(body.Center());
    // The length is measured from the capsule's centre: a height of 2 and a check length of 0.1
    // reach 1.1.
    const Sweep sweep{origin, -normal, body.Radius() + data.groundCheckRadius,
                      body.Height() / 2 + data.groundCheckLength, mostHits};
    const std::vector<RaycastHit>& hits = _hits.Get(sweep, layers, [&] {
        std::vector<RaycastHit> found =
            Physics::SphereCastAll({sweep.origin, sweep.direction}, sweep.radius, sweep.length, layers);
        if (found.size() > mostHits) found.resize(mostHits);
        return found;
    });
    _passedThrough.resize(hits.size());
    // Worked out on every call, since the walker is not part of the remembered sweep.
    for (std::size_t i = 0; i < hits.size(); ++i) _passedThrough[i] = PassesThrough(*hits[i].collider, walker);
    // Also true for an empty list, so no hits at all means in the air too. `_groundHit` keeps its
    // older value.
    if (std::ranges::all_of(_passedThrough, std::identity())) return nullptr;

    // If none of the remaining hits yields a point, the last known ground is answered.
    Ref<Collider> nearest = _groundHit.collider;
    float nearestDistanceSqr = Math::INFINITE;
    float highest = -Math::INFINITE;
    if (_hitsInBody.size() < hits.size()) _hitsInBody.resize(hits.size());
    for (std::size_t i = 0; i < hits.size(); ++i) {
        if (_passedThrough[i]) continue;
        const std::optional<RaycastHit> hit = WithPoint(hits[i], origin);
        if (!hit) continue;
        // Height is measured along the body's own up axis, so it holds anywhere on a round planet.
        if (const float height = _hitsInBody[i].Of(*frame, hit->point).y; height > highest) {
            highest = height;
            _groundHit = *hit;
        }
        if (const float distanceSqr = SqrMagnitude(hit->point - origin); distanceSqr < nearestDistanceSqr) {
            nearestDistanceSqr = distanceSqr;
            nearest = hit->collider;
        }
    }
    return nearest;
}
