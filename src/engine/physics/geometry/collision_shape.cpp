/*
 * Answers containment, closest-point, sweep and contact questions for one figure in world space,
 * which is round when the mesh pointer is null. Mesh queries carry a volume into the mesh's own
 * space to look up triangles, then turn those into world facets and do the exact geometry there.
 * All facets pass through one list per thread, so a loop over one list must end before another is
 * requested.
 */
#include "engine/physics/geometry/collision_shape.h"

#include <algorithm>

#include "engine/physics/geometry/collision_mesh.h"

namespace {

constexpr float NOISE = 1e-4f;

Vector3 Abs(Vector3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

bool Near(Vector3 a, Vector3 b) {
    return SqrDistance(a, b) < NOISE * NOISE;
}

std::vector<Facet>& ClearedFacets() {
    thread_local std::vector<Facet> facets;
    facets.clear();
    return facets;
}

// Height changes linearly along the segment, so its ends bound it. When both lie beyond reach on
// the same side, the costlier ClosestPoints can be skipped.
bool OutOfReach(const Facet& facet, const Round& round, float reach) {
    const float heightA = facet.Height(round.a);
    const float heightB = facet.Height(round.b);
    return Math::Min(heightA, heightB) > reach || Math::Max(heightA, heightB) < -reach;
}

/// Pushes the figure out along the facet's normal.
ContactPoint ContactThrough(const Facet& facet, const Round& round) {
    // The lower end decides: with ends at heights 0.2 and -0.5 and a radius of 0.3, the separation
    // is -0.8, enough to lift the whole figure over the plane.
    const Vector3 low = facet.Height(round.a) <= facet.Height(round.b) ? round.a : round.b;
    const float height = facet.Height(low);
    return {low - facet.normal * height, facet.normal, height - round.radius};
}

}  // namespace

CollisionShape::CollisionShape(std::shared_ptr<const CollisionMesh> mesh, Vector3 position, Quaternion rotation,
                               Vector3 scale)
    : _position(position), _rotation(rotation), _scale(scale) {
    // Returning here leaves the shape empty, so a stored mesh has at least one triangle, which
    // ClosestPoint relies on.
    if (!mesh || mesh->Triangles().empty() || Near(scale, Vec3::ZERO)) return;
    _mesh = std::move(mesh);
    for (int axis = 0; axis < 3; ++axis) {
        // A flattened axis keeps a sliver of thickness, because ToLocal and FacetsNear divide by
        // the scale.
        if (std::abs(_scale[axis]) < NOISE) _scale[axis] = NOISE;
        Vector3 edge;
        edge[axis] = _scale[axis];
        _axes[axis] = rotation * edge;
    }
}

Bounds CollisionShape::WorldBounds() const {
    if (!_mesh) return {(_round.a + _round.b) * 0.5f, Abs(_round.b - _round.a) + 2 * _round.radius};
    const auto& [center, extents] = _mesh->LocalBounds();
    // Summing the absolute shares of the three axes encloses the rotated box; doubling turns
    // half-sizes into full ones.
    return {_position + _axes[0] * center.x + _axes[1] * center.y + _axes[2] * center.z,
            (Abs(_axes[0]) * extents.x + Abs(_axes[1]) * extents.y + Abs(_axes[2]) * extents.z) * 2.0f};
}

float CollisionShape::InnerRadius() const {
    if (!_mesh) return _round.radius;
    const Vector3 extents = Abs(_mesh->LocalBounds().extents * _scale);
    return std::min({extents.x, extents.y, extents.z});
}

bool CollisionShape::Matches(const CollisionShape& other) const {
    if (_mesh != other._mesh) return false;
    if (_mesh) return Near(_position, other._position) && std::ranges::equal(_axes, other._axes, Near);
    // Comparing Empty as well tells a radius of 0 from one of 0.00005, which the tolerance alone
    // would treat as equal.
    return Near(_round.a, other._round.a) && Near(_round.b, other._round.b) && Empty() == other.Empty() &&
           std::abs(_round.radius - other._round.radius) < NOISE;
}

Vector3 CollisionShape::ToLocal(Vector3 point) const {
    const Vector3 offset = point - _position;
    // Each axis is as long as its scale, so the dot product contains that scale twice. With a
    // scale of 2, a point 4 units along the axis gives 8, and 8 / 4 is the local coordinate 2.
    return Vector3(Dot(offset, _axes[0]), Dot(offset, _axes[1]), Dot(offset, _axes[2])) / (_scale * _scale);
}

Facet CollisionShape::WorldFacet(int index) const {
    const auto place = [this](Vector3 p) { return _position + _axes[0] * p.x + _axes[1] * p.y + _axes[2] * p.z; };
    const auto& [a, b, c] = _mesh->Triangles()[index];
    Facet facet{place(a), place(b), place(c), {}};
    // An odd number of negative scales mirrors the triangle and reverses its winding. Swapping two
    // corners before the cross product keeps the normal on its original side.
    if (_scale.x * _scale.y * _scale.z < 0) std::swap(facet.b, facet.c);
    const Vector3 area = Cross(facet.b - facet.a, facet.c - facet.a);
    facet.normal = area / Math::Max(Magnitude(area), 1e-20f);
    return facet;
}

const std::vector<Facet>& CollisionShape::FacetsNear(const Round& volume) const {
    const Vector3 a = ToLocal(volume.a);
    const Vector3 b = ToLocal(volume.b);
    // A world length shrinks by the scale of each axis: a radius of 0.5 under a scale of 2 reaches
    // about 0.25.
    const Vector3 reach = (volume.radius + NOISE) / Abs(_scale);
    thread_local std::vector<int> indices;
    indices.clear();
    _mesh->FindTriangles(ComponentMin(a, b) - reach, ComponentMax(a, b) + reach, indices);

    std::vector<Facet>& facets = ClearedFacets();
    for (const int index : indices) facets.push_back(WorldFacet(index));
    return facets;
}

const std::vector<Facet>& CollisionShape::AllFacets() const {
    std::vector<Facet>& facets = ClearedFacets();
    for (int i = 0; i < std::ssize(_mesh->Triangles()); ++i) facets.push_back(WorldFacet(i));
    return facets;
}

bool CollisionShape::Contains(Vector3 point) const {
    if (!_mesh) return Distance(point, ClosestOnSegment(_round.a, _round.b, point)) <= _round.radius;
    if (!_mesh->Convex()) return false;
    const Vector3 local = ToLocal(point);
    // Only the sign counts, so the cross products stay unnormalised. A point on the surface is
    // inside.
    return _mesh->LocalBounds().Contains(local) && std::ranges::all_of(_mesh->Triangles(), [local](const auto& t) {
               return Dot(local - t[0], Cross(t[1] - t[0], t[2] - t[0])) <= 0;
           });
}

bool CollisionShape::Overlaps(const Round& round) const {
    const float reach = round.radius + _round.radius;
    if (!_mesh) return ClosestPoints(round, _round).SqrGap() <= reach * reach;
    // Deep inside a solid no facet may be within reach, so containment is asked first. One end is
    // enough: if only the other is inside, the segment crosses the surface and the facet test
    // finds it.
    return Contains(round.a) || std::ranges::any_of(FacetsNear(round), [&](const Facet& facet) {
               return !OutOfReach(facet, round, reach) && ClosestPoints(round, facet).SqrGap() <= reach * reach;
           });
}

Vector3 CollisionShape::ClosestPoint(Vector3 point) const {
    if (Contains(point)) return point;
    if (!_mesh) {
        const Vector3 onAxis = ClosestOnSegment(_round.a, _round.b, point);
        return onAxis + Normalized(point - onAxis) * _round.radius;
    }
    Vector3 best = WorldFacet(0).a;
    for (const Facet& facet : AllFacets()) {
        const Vector3 candidate = ClosestOnFacet(facet, point);
        if (SqrDistance(candidate, point) < SqrDistance(best, point)) best = candidate;
    }
    return best;
}

std::optional<SweepHit> CollisionShape::Cast(const Sweep& sweep) const {
    if (!_mesh) {
        const auto travel = TravelTo(sweep, _round);
        if (!travel) return std::nullopt;
        const Vector3 onAxis = ClosestOnSegment(_round.a, _round.b, sweep.At(*travel));
        const Vector3 normal = Normalized(sweep.At(*travel) - onAxis);
        return SweepHit{onAxis + normal * _round.radius, normal, *travel};
    }

    Sweep remaining = sweep;
    const Facet* struck = nullptr;
    for (const Facet& facet : FacetsNear(sweep.Volume())) {
        if (const auto travel = TravelTo(remaining, facet)) {
            // Shortening the sweep makes TravelTo reject any later facet that is struck farther
            // away.
            remaining.length = *travel;
            struck = &facet;
        }
    }
    if (!struck) return std::nullopt;
    const Vector3 center = sweep.At(remaining.length);
    // A ray ends on the facet itself, so the difference used for spheres below would have no
    // direction.
    if (sweep.radius <= 0) return SweepHit{center, struck->normal, remaining.length};
    const Vector3 point = ClosestOnFacet(*struck, center);
    return SweepHit{point, Normalized(center - point), remaining.length};
}

void CollisionShape::FindContacts(const Round& round, float margin, std::vector<ContactPoint>& contacts) const {
    if (_mesh) {
        return _mesh->Convex() ? FindSolidContact(round, margin, contacts) : FindShellContacts(round, margin, contacts);
    }
    const PointPair nearest = ClosestPoints(round, _round);
    const float gap = std::sqrt(nearest.SqrGap());
    const float separation = gap - round.radius - _round.radius;
    if (separation > margin) return;
    // Where the axes meet, no direction leads from one to the other, so a perpendicular to the
    // round figure's axis serves instead.
    const Vector3 normal = gap > NOISE ? (nearest.first - nearest.second) / gap
                                       : AnyPerpendicular(round.a == round.b ? Vec3::UP : round.b - round.a);
    contacts.push_back({nearest.second + normal * _round.radius, normal, separation});
}

void CollisionShape::FindSolidContact(const Round& round, float margin, std::vector<ContactPoint>& contacts) const {
    const float reach = round.radius + margin;
    std::optional<PointPair> nearest;
    for (const Facet& facet : FacetsNear({round.a, round.b, reach})) {
        if (OutOfReach(facet, round, reach)) continue;
        const PointPair pair = ClosestPoints(round, facet);
        if (!nearest || pair.SqrGap() < nearest->SqrGap()) nearest = pair;
    }

    const float gap = nearest ? std::sqrt(nearest->SqrGap()) : Math::INFINITE;
    // Once the segment pierces the surface or starts inside, the nearest pair shows no way out.
    // Every facet is then tried as an exit, even those beyond reach, and the largest separation
    // wins. For a sphere of radius 0.2 centred 0.1 below the middle of a unit cube's top, the top
    // gives -0.3, the sides -0.7 and the bottom -1.1.
    if (gap < NOISE || Contains(round.a)) {
        ContactPoint shallowest{.separation = -Math::INFINITE};
        for (const Facet& facet : AllFacets()) {
            const ContactPoint way = ContactThrough(facet, round);
            if (way.separation > shallowest.separation) shallowest = way;
        }
        contacts.push_back(shallowest);
    } else if (gap <= reach) {
        contacts.push_back({nearest->second, (nearest->first - nearest->second) / gap, gap - round.radius});
    }
}

void CollisionShape::FindShellContacts(const Round& round, float margin, std::vector<ContactPoint>& contacts) const {
    const float reach = round.radius + margin;
    for (const Facet& facet : FacetsNear({round.a, round.b, reach})) {
        // The middle decides which side the figure is on. A capsule with ends at heights 1 and
        // -0.5 has its middle at 0.25 and is still pushed out to the front.
        if (OutOfReach(facet, round, reach) || facet.Height((round.a + round.b) * 0.5f) < 0) continue;
        const PointPair pair = ClosestPoints(round, facet);
        const float gap = std::sqrt(pair.SqrGap());
        if (gap < NOISE) {
            contacts.push_back(ContactThrough(facet, round));
        } else if (gap <= reach) {
            contacts.push_back({pair.second, (pair.first - pair.second) / gap, gap - round.radius});
        }
    }
}
