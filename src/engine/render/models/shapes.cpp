/*
 * Builds primitives as points plus faces that index them, and turns them into meshes. Upright
 * round shapes hand a profile to Shapes::Lathe, which makes a ring per profile point with
 * AddCircle and walls between neighbouring rings with Join. Rings and outlines run
 * counter-clockwise seen from above, but finished faces clockwise seen from outside, so a loop
 * serves as a bottom face as it stands and is reversed for a top one. Jitter, Taper and Translate
 * move points and leave the faces alone; they belong before ToMesh, which copies the positions.
 */
#include "engine/render/models/shapes.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <utility>

#include "engine/core/random.h"

namespace {

using Loop = std::vector<int>;

Loop Reversed(Loop loop) {
    std::ranges::reverse(loop);
    return loop;
}

int AddPoint(Shape& shape, Vector3 point) {
    shape.points.push_back(point);
    return static_cast<int>(shape.points.size()) - 1;
}

/// Counter-clockwise seen from above, with a flat side towards z. A single point for a radius of zero.
Loop AddCircle(Shape& shape, float radius, float height, int sides) {
    if (radius <= 0) return {AddPoint(shape, {0, height, 0})};
    Loop loop;
    for (int i = 0; i < sides; ++i) {
        // The half step puts the first and last points on either side of z: four sides give 45,
        // 135, 225 and 315 degrees, a square in line with the axes.
        float angle = 2 * Math::PI * (i + 0.5f) / sides;
        loop.push_back(AddPoint(shape, {-std::sin(angle) * radius, height, std::cos(angle) * radius}));
    }
    return loop;
}

/// Walls between two counter-clockwise loops of equal length, either of which may be a single point.
void Join(Shape& shape, const Loop& lower, const Loop& upper) {
    std::size_t count = std::max(lower.size(), upper.size());
    // Two single points have no wall between them. The modulo holds a single point at index 0, so
    // a tip and a ring of five give five triangles, and two such rings five quads.
    for (std::size_t i = 0; i < count && count > 1; ++i) {
        Loop face{lower[i % lower.size()], upper[i % upper.size()]};
        if (upper.size() > 1) face.push_back(upper[(i + 1) % count]);
        if (lower.size() > 1) face.push_back(lower[(i + 1) % count]);
        shape.faces.push_back(std::move(face));
    }
}

// Twice the signed area of the triangle: above 0 when it turns counter-clockwise, 0 when the
// points are in line. (0, 0), (1, 0), (0, 1) gives 1.
float Turn(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool IsConvex(const std::vector<Vector2>& outline) {
    for (std::size_t i = 0, count = outline.size(); i < count; ++i) {
        if (Turn(outline[i], outline[(i + 1) % count], outline[(i + 2) % count]) < 0) return false;
    }
    return true;
}

/// Cuts a counter-clockwise outline into triangles by clipping its ears.
std::vector<Loop> Triangulate(const std::vector<Vector2>& outline) {
    Loop left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // An ear turns strictly left and holds no other remaining corner, not even on its border.
    // `left` is captured by reference, so clipped corners no longer count.
    auto isEar = [&](int a, int b, int c) {
        return Turn(outline[a], outline[b], outline[c]) > 0 && std::ranges::none_of(left, [&](int other) {
                   return other != a && other != b && other != c && Turn(outline[a], outline[b], outline[other]) >= 0 &&
                          Turn(outline[b], outline[c], outline[other]) >= 0 &&
                          Turn(outline[c], outline[a], outline[other]) >= 0;
               });
    };

    std::vector<Loop> triangles;
    // Each round removes one corner, so n corners give n - 2 triangles. If no ear is found, the
    // search stops at the last index and clips there untested, which keeps the loop finite.
    for (std::size_t count = left.size(); count >= 3; --count) {
        std::size_t i = 0;
        while (i + 1 < count && !isEar(left[i], left[(i + 1) % count], left[(i + 2) % count])) ++i;
        triangles.push_back({left[i], left[(i + 1) % count], left[(i + 2) % count]});
        left.erase(left.begin() + (i + 1) % count);
    }
    return triangles;
}

// Moves each corner along the mitre, so that both its edges shift inwards by `inset`. At a right
// angle the divisor is 1; on a straight run the normals add up to twice their length and the
// divisor is 2. The floor of 0.3 holds back sharp corners: none moves more than about 2.6 times
// the inset.
Loop AddOutline(Shape& shape, const std::vector<Vector2>& outline, float height, float inset) {
    auto inward = [](Vector2 from, Vector2 to) { return Normalized(Vector2(from.y - to.y, to.x - from.x)); };
    Loop loop;
    for (std::size_t i = 0, count = outline.size(); i < count; ++i) {
        Vector2 before = inward(outline[(i + count - 1) % count], outline[i]);
        Vector2 after = inward(outline[i], outline[(i + 1) % count]);
        Vector2 point = outline[i] + (before + after) * (inset / Math::Max(1 + Dot(before, after), 0.3f));
        loop.push_back(AddPoint(shape, {point.x, height, point.y}));
    }
    return loop;
}

void CapOutline(Shape& shape, const std::vector<Vector2>& outline, const Loop& loop, bool top) {
    // The triangles of the plain outline are carried over by index, so `loop` must hold the same
    // corners in the same order.
    for (Loop triangle : Triangulate(outline)) {
        for (int& corner : triangle) corner = loop[corner];
        shape.faces.push_back(top ? Reversed(triangle) : triangle);
    }
}

/// Adds a face of a convex shape around the origin, whichever way its corners run.
void AddOutwardFace(Shape& shape, Loop face) {
    // `origin` is a corner of the face. As a vector from the middle of the shape it points
    // outwards, so a normal that agrees with it means the corners already run clockwise from
    // outside.
    Vector3 origin = shape.points[face[0]];
    Vector3 normal = Cross(shape.points[face[1]] - origin, shape.points[face[2]] - origin);
    shape.faces.push_back(Dot(normal, origin) > 0 ? face : Reversed(face));
}

void AddArc(std::vector<Vector2>& profile, float radius, float centre, float fromDegrees, float toDegrees, int steps) {
    for (int i = 0; i <= steps; ++i) {
        float degrees = Math::Lerp(fromDegrees, toDegrees, static_cast<float>(i) / steps);
        // Rounding would leave a minute radius at the poles; an exact 0 makes AddCircle return a
        // single point instead of a tiny ring.
        float across = std::abs(degrees) > 89.9f ? 0 : std::cos(degrees * Math::DEG_TO_RAD);
        profile.emplace_back(across * radius, centre + std::sin(degrees * Math::DEG_TO_RAD) * radius);
    }
}

void Subdivide(Shape& shape) {
    std::map<std::pair<int, int>, int> midpoints;
    auto midpoint = [&](int a, int b) {
        // Ordering the pair gives an edge the same key from both of its faces. They share one
        // midpoint, so moving points later cannot tear the surface open.
        auto [entry, added] = midpoints.try_emplace(std::minmax(a, b), 0);
        if (added) entry->second = AddPoint(shape, Normalized(shape.points[a] + shape.points[b]));
        return entry->second;
    };
    for (const Loop& face : std::exchange(shape.faces, {})) {
        int ab = midpoint(face[0], face[1]), bc = midpoint(face[1], face[2]), ca = midpoint(face[2], face[0]);
        shape.faces.insert(shape.faces.end(), {{face[0], ab, ca}, {face[1], bc, ab}, {face[2], ca, bc}, {ab, bc, ca}});
    }
}

}  // namespace

void Shape::Jitter(float amount, int seed) {
    RandomGenerator random(seed);
    for (Vector3& point : points) {
        // Braces fix the order of the three draws, which the arguments of an ordinary call would
        // not.
        point += Vector3{random.Range(-amount, amount), random.Range(-amount, amount), random.Range(-amount, amount)};
    }
}

void Shape::Taper(float top) {
    auto [lowest, highest] = std::ranges::minmax(points, {}, [](Vector3 point) { return point.y; });
    for (Vector3& point : points) {
        // A `top` of 0.5 gives 0.75 halfway up. The scaling is about the y axis, so a shape moved
        // sideways beforehand would lean towards it.
        float scale = Math::Lerp(1, top, Math::InverseLerp(lowest.y, highest.y, point.y));
        point *= Vector3(scale, 1, scale);
    }
}

void Shape::Translate(Vector3 offset) {
    for (Vector3& point : points) point += offset;
}

MeshData Shape::ToMesh(bool smooth) const {
    MeshData mesh;
    if (smooth) {
        mesh.positions = points;
        for (const Loop& face : faces) {
            for (std::size_t i = 2; i < face.size(); ++i) {
                mesh.triangles.insert(mesh.triangles.end(), {face[0], face[i - 1], face[i]});
            }
        }
        mesh.RecalculateNormals();
        mesh.Complete();
        return mesh;
    }

    std::vector<Vector3> corners;
    for (const Loop& face : faces) {
        corners.clear();
        for (int point : face) corners.push_back(points[point]);
        mesh.AddFace(corners);
        // AddFace has just appended this face's corners, so their uvs are the last face.size()
        // entries.
        for (std::size_t i = 0; i < face.size() && !rim.empty(); ++i) {
            mesh.uvs[mesh.uvs.size() - face.size() + i].x = rim[face[i]];
        }
    }
    return mesh;
}

Shape Shapes::Box(Vector3 size, float bevel) {
    Vector3 half = size * 0.5f;
    // Each side keeps some flat: a size of (2, 2, 0.2) holds the bevel to 0.095.
    bevel = Math::Min(bevel, Math::Min(half.x, Math::Min(half.y, half.z)) * 0.95f);

    // A bevelled corner has three points, one on each of the sides that meet there. Bit n of a corner is its axis n.
    Shape shape;
    for (int corner = 0; corner < 8; ++corner) {
        for (int axis = 0; axis < (bevel > 0 ? 3 : 1); ++axis) {
            Vector3 point = half - bevel;
            point[axis] = half[axis];
            AddPoint(shape, point * Vector3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1));
        }
    }
    // Must match the order in which the points were added: with a bevel, corner 5 on axis 2 is
    // point 17.
    auto at = [&](int corner, int axis) { return bevel > 0 ? corner * 3 + axis : corner; };

    for (int axis = 0; axis < 3; ++axis) {
        int u = (axis + 1) % 3, v = (axis + 2) % 3;
        int alongU = 1 << u, alongV = 1 << v, along = 1 << axis;
        for (int side : {0, along}) {
            AddOutwardFace(shape, {at(side, axis), at(side | alongU, axis), at(side | alongU | alongV, axis),
                                   at(side | alongV, axis)});
        }
        if (bevel <= 0) continue;
        // The four edges that run along this axis, each a strip between the neighbouring sides u
        // and v: 12 strips over the three axes.
        for (int edge : {0, alongU, alongV, alongU | alongV}) {
            AddOutwardFace(shape, {at(edge, u), at(edge, v), at(edge | along, v), at(edge | along, u)});
        }
    }
    for (int corner = 0; corner < 8 && bevel > 0; ++corner) {
        AddOutwardFace(shape, {at(corner, 0), at(corner, 1), at(corner, 2)});
    }
    return shape;
}

Shape Shapes::Geosphere(float radius, int detail) {
    Shape shape;
    Loop bottom = AddCircle(shape, 0, -1, 1);
    Loop top = AddCircle(shape, 0, 1, 1);
    // The ring lies on the unit sphere, as Subdivide needs, so the radius is applied only at the
    // end.
    Loop lower = AddCircle(shape, 0.894427f, -0.447214f, 5);
    Loop upper;
    for (int point : lower) upper.push_back(AddPoint(shape, -shape.points[point]));
    Join(shape, bottom, lower);
    Join(shape, upper, top);
    for (int i = 0; i < 5; ++i) {
        // The tip stands over the middle of the edge: for i = 0 the edge spans 36 to 108 degrees,
        // and upper[3] is at 36 + 216 + 180 = 432, which is 72.
        AddOutwardFace(shape, {lower[i], lower[(i + 1) % 5], upper[(i + 3) % 5]});
        AddOutwardFace(shape, {upper[i], upper[(i + 1) % 5], lower[(i + 3) % 5]});
    }
    for (int i = 0; i < detail; ++i) Subdivide(shape);
    for (Vector3& point : shape.points) point *= radius;
    return shape;
}

Shape Shapes::Sphere(float radius, int sides) {
    std::vector<Vector2> profile;
    AddArc(profile, radius, 0, -90, 90, Math::Max(2, (sides + 2) / 2));
    return Lathe(profile, sides);
}

Shape Shapes::Dome(float radius, int sides) {
    std::vector<Vector2> profile;
    AddArc(profile, radius, 0, 0, 90, Math::Max(2, sides / 3));
    return Lathe(profile, sides);
}

Shape Shapes::Cylinder(float radius, float height, int sides, float bevel) {
    float half = height / 2;
    if (bevel <= 0) return Lathe(std::vector<Vector2>{{radius, -half}, {radius, half}}, sides);
    bevel = Math::Min(bevel, Math::Min(half, radius) * 0.95f);
    std::vector<Vector2> profile{
        {radius - bevel, -half}, {radius, bevel - half}, {radius, half - bevel}, {radius - bevel, half}};
    return Lathe(profile, sides);
}

Shape Shapes::Cone(float radius, float height, int sides) {
    return Lathe(std::vector<Vector2>{{radius, -height / 2}, {0, height / 2}}, sides);
}

Shape Shapes::Capsule(float radius, float height, int sides) {
    // Half of the straight part: radius 0.5 and height 2 put the arcs' centres at -0.5 and 0.5.
    // The minimum keeps the two widest rings from coinciding.
    float reach = Math::Max(height / 2 - radius, 0.001f);
    std::vector<Vector2> profile;
    AddArc(profile, radius, -reach, -90, 0, Math::Max(2, sides / 4));
    AddArc(profile, radius, reach, 0, 90, Math::Max(2, sides / 4));
    return Lathe(profile, sides);
}

Shape Shapes::Torus(float radius, float thickness, int sides, int tubeSides) {
    Shape shape;
    std::vector<Loop> loops;
    for (int i = 0; i < tubeSides; ++i) {
        float angle = 2 * Math::PI * (i + 0.5f) / tubeSides;
        float across = Math::Max(radius + std::cos(angle) * thickness, 0.001f);
        loops.push_back(AddCircle(shape, across, std::sin(angle) * thickness, sides));
    }
    // The last ring joins the first, so the tube closes without caps.
    for (int i = 0; i < tubeSides; ++i) Join(shape, loops[i], loops[(i + 1) % tubeSides]);
    return shape;
}

Shape Shapes::Lathe(std::span<const Vector2> profile, int sides) {
    Shape shape;
    Loop previous;
    for (Vector2 point : profile) {
        Loop loop = AddCircle(shape, point.x, point.y, sides);
        if (!previous.empty()) {
            Join(shape, previous, loop);
        } else if (loop.size() > 1) {
            shape.faces.push_back(loop);
        }
        previous = std::move(loop);
    }
    if (previous.size() > 1) shape.faces.push_back(Reversed(previous));
    return shape;
}

Shape Shapes::Prism(std::vector<Vector2> outline, float height, float bevel, bool bevelBottom) {
    float area = 0;
    // Only the sign of the sum matters: insets, ears and caps rely on a counter-clockwise outline.
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(outline);

    float half = height / 2;
    bevel = Math::Min(bevel, half * 0.95f);
    Shape shape;
    if (height <= 0) {
        Loop sheet = AddOutline(shape, outline, 0, 0);
        for (bool top : {false, true}) CapOutline(shape, outline, sheet, top);
        return shape;
    }

    // From the bottom up, as Join needs. Height 2 and bevel 0.1 give loops at -1, 0.9 and 1, or
    // with a bevelled bottom at -1, -0.9, 0.9 and 1.
    std::vector<Loop> loops;
    if (bevel > 0 && bevelBottom) loops.push_back(AddOutline(shape, outline, -half, bevel));
    loops.push_back(AddOutline(shape, outline, bevelBottom ? bevel - half : -half, 0));
    if (bevel > 0) loops.push_back(AddOutline(shape, outline, half - bevel, 0));
    loops.push_back(AddOutline(shape, outline, half, bevel));
    shape.rim.assign(shape.points.size(), 1);

    CapOutline(shape, outline, loops.front(), false);
    for (std::size_t i = 1; i < loops.size(); ++i) Join(shape, loops[i - 1], loops[i]);
    // A middle point lets `rim` run from 0 to 1 across the top. In a concave outline the mean of
    // the corners may lie outside, so the top is cut into triangles and its rim stays 1.
    if (IsConvex(outline)) {
        Vector2 middle = std::accumulate(outline.begin(), outline.end(), Vec2::ZERO) / outline.size();
        Join(shape, loops.back(), {AddPoint(shape, {middle.x, half, middle.y})});
        shape.rim.push_back(0);
    } else {
        CapOutline(shape, outline, loops.back(), true);
    }
    return shape;
}
