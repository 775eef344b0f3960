/*
 * Answers ray, sphere and overlap queries in two stages: the world's collider tree proposes
 * candidates by layer, then each candidate's shape is tested exactly. Rays are sweeps without a
 * radius, so all casts run through one function that filters, tests and sorts. Its list is reused
 * within a thread, which is why the public functions copy the hits out at once.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/simulation/collider_proxy.h"
#include "engine/physics/simulation/physics_world.h"

namespace Physics {
namespace {

struct Found {
    // The id breaks ties, so colliders at equal distance come out in a fixed order.
    auto Order() const { return std::pair(hit.distance, proxy->id); }

    const ColliderProxy* proxy = nullptr;
    SweepHit hit;
};

enum class StartOverlaps { Report, Ignore };

bool Admits(Triggers triggers, const ColliderProxy& proxy) {
    return triggers == Triggers::Include || !proxy.trigger;
}

/// The list holds until the next cast.
const std::vector<Found>& Cast(const Ray& ray, float radius, float maxDistance, LayerMask mask, Triggers triggers,
                               StartOverlaps startOverlaps) {
    thread_local std::vector<Found> found;
    found.clear();
    if (ray.direction == Vec3::ZERO) return found;

    // An endless length would turn the far end of the sweep into infinities, or NaN where a
    // direction component is 0, and spoil the box searches.
    const Sweep sweep{ray.origin, ray.direction, Math::Min(maxDistance, Sweep::LONGEST), radius};
    for (const ColliderProxy* proxy : PhysicsWorld::Instance().SyncedTree().FindAlong(sweep, mask)) {
        if (!Admits(triggers, *proxy)) continue;
        const CollisionShape& shape = proxy->shape;
        // The start is tested first because CollisionShape::Cast expects a sweep that begins
        // clear. A mesh that is not convex contains no point, so a ray that starts within such a
        // shell can still hit it.
        if (radius > 0 ? shape.Overlaps(Round::Sphere(ray.origin, radius)) : shape.Contains(ray.origin)) {
            // No touch point exists for a collider that is overlapped from the start, so fixed
            // values stand in, and distance 0 sorts it to the front.
            if (startOverlaps == StartOverlaps::Report) found.push_back({proxy, {Vec3::ZERO, -ray.direction, 0}});
        } else if (const auto hit = shape.Cast(sweep)) {
            found.push_back({proxy, *hit});
        }
    }
    std::ranges::sort(found, {}, &Found::Order);
    return found;
}

RaycastHit ToHit(const Found& found) {
    return {found.proxy->collider, found.hit.point, found.hit.normal, found.hit.distance};
}

std::vector<RaycastHit> ToHits(const std::vector<Found>& found) {
    std::vector<RaycastHit> hits(found.size());
    std::ranges::transform(found, hits.begin(), ToHit);
    return hits;
}

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask, Triggers triggers) {
    // A radius of 0 makes Cast test the start as a point and the path as a ray.
    return SphereCast(ray, 0, maxDistance, mask, triggers);
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, Triggers triggers) {
    return ToHits(Cast(ray, 0, maxDistance, mask, triggers, StartOverlaps::Ignore));
}

std::optional<RaycastHit> Linecast(Vector3 from, Vector3 to, LayerMask mask, Triggers triggers) {
    return Raycast({from, to - from}, Distance(from, to), mask, triggers);
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                     Triggers triggers) {
    const auto& found = Cast(ray, radius, maxDistance, mask, triggers, StartOverlaps::Ignore);
    // The list is sorted, so its front is the nearest hit.
    return found.empty() ? std::nullopt : std::optional(ToHit(found.front()));
}

std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                      Triggers triggers) {
    return ToHits(Cast(ray, radius, maxDistance, mask, triggers, StartOverlaps::Report));
}

std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, LayerMask mask, Triggers triggers) {
    return OverlapCapsule(center, center, radius, mask, triggers);
}

std::vector<Ref<Collider>> OverlapCapsule(Vector3 from, Vector3 to, float radius, LayerMask mask, Triggers triggers) {
    ColliderTree& tree = PhysicsWorld::Instance().SyncedTree();
    std::vector<const ColliderProxy*> found;
    // The box around the capsule only narrows the choice; Overlaps then decides on the true shape.
    for (const auto* proxy : tree.FindInBox(ComponentMin(from, to) - radius, ComponentMax(from, to) + radius, mask)) {
        if (Admits(triggers, *proxy) && proxy->shape.Overlaps({from, to, radius})) found.push_back(proxy);
    }
    std::ranges::sort(found, {}, [&](const ColliderProxy* proxy) {
        // Both sums are twice a midpoint, which makes the squared distance four times too large
        // but keeps the order. A box from 1 to 3 and a capsule from 0 to 2 give sums of 4 and 2,
        // so 4 instead of 1. Nearness here is between centres, not surfaces.
        return std::pair(SqrDistance(proxy->min + proxy->max, from + to), proxy->id);
    });
    std::vector<Ref<Collider>> colliders(found.size());
    std::ranges::transform(found, colliders.begin(), &ColliderProxy::collider);
    return colliders;
}

std::uint64_t Changes(LayerMask mask) {
    // The count comes from the same synced tree that the queries use, so both describe the same
    // state.
    return PhysicsWorld::Instance().SyncedTree().Changes(mask);
}

void IgnoreCollision(Ref<Collider> first, Ref<Collider> second, bool ignore) {
    // Both references are dereferenced here, so each must point to a collider.
    PhysicsWorld::Instance().Ignore(*first, *second, ignore);
}

void IgnoreLayerCollision(int first, int second, bool ignore) {
    PhysicsWorld::Instance().IgnoreLayers(first, second, ignore);
}

}  // namespace Physics
