#pragma once

#include <array>
#include <optional>

#include "engine/math/matrix.h"

/// An axis-aligned rectangle given by its lowest corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {XMax(), YMax()}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }

    /// Includes the low edges and excludes the high ones.
    bool Contains(Vector2 point) const;
    bool Overlaps(const Rect& other) const;
    /// Of zero size when they do not overlap.
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// A half-line with a unit direction.
struct Ray {
    Ray() = default;
    Ray(Vector3 from, Vector3 towards) : origin(from), direction(Normalized(towards)) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    Vector3 origin;
    Vector3 direction = Vec3::FORWARD;
};

/// An axis-aligned box.
struct Bounds {
    Bounds() = default;
    Bounds(Vector3 middle, Vector3 size) : center(middle), extents(size * 0.5f) {}
    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// Grows the size by this amount on each axis.
    void Expand(float amount);
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const;
    /// The distance at which the ray enters; 0 from inside.
    std::optional<float> Raycast(const Ray& ray) const;
    /// The box around this one after an affine transformation.
    Bounds Transformed(const Matrix4& matrix) const;

    Vector3 center;
    Vector3 extents;  ///< Half the size.
};

/// The points p for which Dot(normal, p) + distance is 0.
struct Plane {
    Plane() = default;
    Plane(Vector3 facing, Vector3 point) : normal(Normalized(facing)), distance(-Dot(normal, point)) {}

    /// Positive on the side that the normal points to.
    float SignedDistance(Vector3 point) const { return Dot(normal, point) + distance; }
    Vector3 ClosestPoint(Vector3 point) const { return point - normal * SignedDistance(point); }
    /// The distance along the ray; none when it is parallel or points away.
    std::optional<float> Raycast(const Ray& ray) const;

    Vector3 normal = Vec3::UP;
    float distance = 0;
};

/// The volume that a camera sees.
struct Frustum {
    Frustum() = default;
    explicit Frustum(const Matrix4& viewProjection);

    bool Contains(Vector3 point) const { return IntersectsSphere(point, 0); }
    bool IntersectsSphere(Vector3 center, float radius) const;
    /// Conservative: a box just off a corner may still pass.
    bool Intersects(const Bounds& bounds) const;

    std::array<Plane, 6> planes;  ///< Left, right, bottom, top, near, far; facing inwards.
};
