/*
 * Answers overlap, containment and ray queries for rectangles, boxes, planes and camera volumes.
 * Boxes are tested through centre and half size, so most checks compare a distance with a reach.
 * Frustum extracts its planes once from a matrix, and its tests then need just one signed distance
 * per plane.
 */
#include "engine/math/geometry.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

bool Rect::Contains(Vector2 point) const {
    return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
}

bool Rect::Overlaps(const Rect& other) const {
    // Strict comparisons mean that rectangles which merely share an edge do not overlap.
    return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
}

Rect Rect::Intersection(const Rect& other) const {
    const Vector2 min = ComponentMax(Min(), other.Min());
    // Without the overlap check, separate rectangles would give a maximum below the minimum and so
    // a negative size.
    return FromMinMax(min, Overlaps(other) ? ComponentMin(Max(), other.Max()) : min);
}

void Bounds::Encapsulate(Vector3 point) {
    *this = FromMinMax(ComponentMin(Min(), point), ComponentMax(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(ComponentMin(Min(), other.Min()), ComponentMax(Max(), other.Max()));
}

void Bounds::Expand(float amount) {
    extents += amount / 2;
}
bool Bounds::Contains(Vector3 point) const {
    // A point is a box of zero size, so points on the faces count as inside.
    return Intersects({point, Vec3::ZERO});
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(glm::abs(other.center - center), extents + other.extents));
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    return ComponentMax(Min(), ComponentMin(Max(), point));
}

std::optional<float> Bounds::Raycast(const Ray& ray) const {
    // Starting at 0 ignores what lies behind the origin and gives 0 from inside.
    float enter = 0;
    float leave = Math::INFINITE;
    for (int axis = 0; axis < 3; ++axis) {
        const float offset = center[axis] - ray.origin[axis];
        // A ray parallel to this pair of faces never crosses them: it either misses or is
        // unlimited on this axis. Dividing would fail here.
        if (ray.direction[axis] == 0) {
            if (std::abs(offset) > extents[axis]) return std::nullopt;
            continue;
        }
        // The ray is between the two faces from middle - reach to middle + reach, and hits if the
        // three spans share a stretch. With centre 5, half size 1 and direction 1 from 0, that is
        // 4 to 6.
        const float middle = offset / ray.direction[axis];
        const float reach = extents[axis] / std::abs(ray.direction[axis]);
        enter = Math::Max(enter, middle - reach);
        leave = Math::Min(leave, middle + reach);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Vector3 reach;
    // Absolute values add up the worst case of all corners. A box with half sizes of 1, turned 45
    // degrees about z, reaches about 1.414 in x and y.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(matrix[axis])) * extents[axis];
    // The constructor takes a full size and halves it.
    return {Mat4::MultiplyPoint(matrix, center), reach * 2};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = Dot(ray.direction, normal);
    if (std::abs(approach) < 1e-7f) return std::nullopt;
    // From height 2 straight down to a plane at height 0 this is -2 / -1 = 2; a negative result
    // lies behind the origin.
    const float along = -SignedDistance(ray.origin) / approach;
    return along >= 0 ? std::optional(along) : std::nullopt;
}

Frustum::Frustum(const Matrix4& viewProjection) {
    const Matrix4 rows = Mat4::Transpose(viewProjection);
    for (int side = 0; side < 6; ++side) {
        // A visible point has each clip coordinate between -w and w, so w + x >= 0 gives the left
        // plane and w - x >= 0 the right one, then likewise for y and z.
        const Vector4 equation = side % 2 == 0 ? rows[3] + rows[side / 2] : rows[3] - rows[side / 2];
        // Unit normals make SignedDistance a true distance, which the radius test needs; the floor
        // avoids dividing by zero.
        const float length = Math::Max(Magnitude(Vector3(equation)), 1e-20f);
        planes[side].normal = Vector3(equation) / length;
        planes[side].distance = equation.w / length;
    }
}

bool Frustum::IntersectsSphere(Vector3 center, float radius) const {
    return std::ranges::all_of(planes, [&](const Plane& plane) { return plane.SignedDistance(center) >= -radius; });
}

bool Frustum::Intersects(const Bounds& bounds) const {
    return std::ranges::all_of(planes, [&](const Plane& plane) {
        // The right side is how far the box reaches along the normal, so a box fails only when its
        // innermost corner is outside.
        return plane.SignedDistance(bounds.center) >= -Dot(glm::abs(plane.normal), bounds.extents);
    });
}
