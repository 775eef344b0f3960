/*
 * Finds nearest points and first touches among segments, round figures and triangles in closed
 * form. Triangle questions fall back on segment ones: when a projection misses the interior, the
 * edges are treated as round figures without a radius. Sweeps against a round figure add both
 * radii together and move a mere point instead of a sphere.
 */
#include "engine/physics/geometry/primitives.h"

namespace {

constexpr float TINY = 1e-12f;

/// Facets reach this far past their edges, so that no ray slips between two neighbours.
constexpr float EDGE_TOLERANCE = 1e-5f;

bool InsideEdge(const Facet& facet, Vector3 from, Vector3 to, Vector3 point) {
    const Vector3 edge = to - from;
    // This is the edge's length times the signed distance from it, positive on the inner side.
    // Comparing squares applies the tolerance as a distance without taking a root.
    const float side = Dot(Cross(edge, point - from), facet.normal);
    return side >= 0 || side * side <= EDGE_TOLERANCE * EDGE_TOLERANCE * SqrMagnitude(edge);
}

bool ProjectsInside(const Facet& facet, Vector3 point) {
    return InsideEdge(facet, facet.a, facet.b, point) && InsideEdge(facet, facet.b, facet.c, point) &&
           InsideEdge(facet, facet.c, facet.a, point);
}

void KeepNearer(PointPair& best, const PointPair& candidate) {
    if (candidate.SqrGap() < best.SqrGap()) best = candidate;
}

void KeepEarlier(std::optional<float>& best, std::optional<float> candidate) {
    if (candidate && (!best || *candidate < *best)) best = candidate;
}

/// When `offset + direction * t` first comes within `radius` of the origin.
std::optional<float> EntryTime(Vector3 offset, Vector3 direction, float radius) {
    const float sqrSpeed = SqrMagnitude(direction);
    if (sqrSpeed < TINY) return std::nullopt;
    const float nearest = -Dot(offset, direction) / sqrSpeed;
    const float room = radius * radius - SqrMagnitude(offset + direction * nearest);
    // With an offset of -5, a speed of 1 and a radius of 1, the nearest moment is 5, the room is 1
    // and entry comes at 4. Moving away is a miss, even from within the radius.
    if (nearest < 0 || room < 0) return std::nullopt;
    return Math::Max(0, nearest - std::sqrt(room / sqrSpeed));
}

std::optional<float> TravelToSide(const Sweep& sweep, const Round& round, float reach) {
    const float length = Distance(round.a, round.b);
    if (length * length < TINY) return std::nullopt;
    const Vector3 axis = (round.b - round.a) / length;
    const auto across = [axis](Vector3 v) { return v - axis * Dot(v, axis); };
    // Without the parts along the axis, the capsule's side becomes a circle. The result still
    // counts distance along the full sweep, because EntryTime divides by the flattened speed.
    const auto time = EntryTime(across(sweep.origin - round.a), across(sweep.direction), reach);
    if (!time) return std::nullopt;
    const float along = Dot(sweep.At(*time) - round.a, axis);
    return along >= 0 && along <= length ? time : std::nullopt;
}

}  // namespace

Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 point) {
    const Vector3 span = b - a;
    const float sqrLength = SqrMagnitude(span);
    return sqrLength < TINY ? a : a + span * Math::Clamp01(Dot(point - a, span) / sqrLength);
}

Vector3 ClosestOnFacet(const Facet& facet, Vector3 point) {
    if (ProjectsInside(facet, point)) return point - facet.normal * facet.Height(point);
    PointPair best{point, ClosestOnSegment(facet.a, facet.b, point)};
    KeepNearer(best, {point, ClosestOnSegment(facet.b, facet.c, point)});
    KeepNearer(best, {point, ClosestOnSegment(facet.c, facet.a, point)});
    return best.second;
}

PointPair ClosestPoints(const Round& first, const Round& second) {
    const Vector3 u = first.b - first.a;
    const Vector3 v = second.b - second.a;
    const Vector3 w = first.a - second.a;
    const float uv = Dot(u, v);
    const float skew = Dot(u, u) * Dot(v, v) - uv * uv;
    // Parallel or pointlike segments have no single best spot, so the middle of the first is
    // taken; the two projections below still lead to a nearest pair.
    const float along = skew > TINY ? Math::Clamp01((uv * Dot(v, w) - Dot(u, w) * Dot(v, v)) / skew) : 0.5f;
    const Vector3 onSecond = ClosestOnSegment(second.a, second.b, first.a + u * along);
    return {ClosestOnSegment(first.a, first.b, onSecond), onSecond};
}

PointPair ClosestPoints(const Round& first, const Facet& second) {
    if (first.a == first.b) return {first.a, ClosestOnFacet(second, first.a)};

    const float heightA = second.Height(first.a);
    const float heightB = second.Height(first.b);
    if (heightA * heightB < 0) {
        // Heights of 3 and -1 put the crossing 3 / 4 of the way along. The resulting pair has no
        // gap, which the contact code takes as penetration.
        const Vector3 crossing = first.a + (first.b - first.a) * (heightA / (heightA - heightB));
        if (ProjectsInside(second, crossing)) return {crossing, crossing};
    } else if (const Vector3 low = std::abs(heightA) <= std::abs(heightB) ? first.a : first.b;
               ProjectsInside(second, low)) {
        return {low, low - second.normal * second.Height(low)};
    }

    // What remains is a nearest point on an edge or below an end that projects inside, so these
    // candidates compete.
    PointPair best = ClosestPoints(first, Round{second.a, second.b});
    KeepNearer(best, ClosestPoints(first, Round{second.b, second.c}));
    KeepNearer(best, ClosestPoints(first, Round{second.c, second.a}));
    if (ProjectsInside(second, first.a)) KeepNearer(best, {first.a, first.a - second.normal * heightA});
    if (ProjectsInside(second, first.b)) KeepNearer(best, {first.b, first.b - second.normal * heightB});
    return best;
}

std::optional<float> TravelTo(const Sweep& sweep, const Round& round) {
    const float reach = sweep.radius + round.radius;
    std::optional<float> travel = TravelToSide(sweep, round, reach);
    // The capsule lies within the endless cylinder around its axis, so a touch on the side comes
    // first and the ends matter only without one.
    if (!travel) {
        travel = EntryTime(sweep.origin - round.a, sweep.direction, reach);
        KeepEarlier(travel, EntryTime(sweep.origin - round.b, sweep.direction, reach));
    }
    return travel && *travel <= sweep.length ? travel : std::nullopt;
}

std::optional<float> TravelTo(const Sweep& sweep, const Facet& facet) {
    const float approach = -Dot(sweep.direction, facet.normal);
    const float height = facet.Height(sweep.origin);
    // A facet is struck only against its normal, and not by a sphere that is already wholly behind
    // it.
    if (approach <= 0 || height < -sweep.radius) return std::nullopt;

    // The sphere meets the plane when its centre is one radius above it: from height 3 with radius
    // 1 and approach 0.5, that takes 4.
    const float toPlane = (height - sweep.radius) / approach;
    if (toPlane > sweep.length) return std::nullopt;
    // A negative distance means that the sphere already straddles the plane, which leaves just the
    // edges to strike.
    if (toPlane >= 0 && ProjectsInside(facet, sweep.At(toPlane))) return toPlane;
    if (sweep.radius <= 0) return std::nullopt;

    std::optional<float> travel = TravelTo(sweep, Round{facet.a, facet.b});
    KeepEarlier(travel, TravelTo(sweep, Round{facet.b, facet.c}));
    KeepEarlier(travel, TravelTo(sweep, Round{facet.c, facet.a}));
    return travel;
}
