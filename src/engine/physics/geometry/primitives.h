#pragma once

#include <optional>

#include "engine/math/vector.h"

/// All points within `radius` of a segment: a capsule, a sphere when both ends agree, a bare segment without a radius.
struct Round {
    static Round Sphere(Vector3 center, float radius) { return {center, center, radius}; }

    Vector3 a;
    Vector3 b;
    float radius = 0;
};

/// A one-sided triangle; `normal` is a unit vector.
struct Facet {
    float Height(Vector3 point) const { return Dot(point - a, normal); }

    Vector3 a;
    Vector3 b;
    Vector3 c;
    Vector3 normal;
};

/// A sphere that travels along a unit direction. Without a radius it is a ray.
struct Sweep {
    /// Stands in for an endless length.
    static constexpr float LONGEST = 1e5f;

    Vector3 At(float distance) const { return origin + direction * distance; }
    Round Volume() const { return {origin, At(length), radius}; }

    Vector3 origin;
    Vector3 direction;
    float length = 0;
    float radius = 0;
};

/// The nearest points of two figures.
struct PointPair {
    float SqrGap() const { return SqrDistance(first, second); }

    Vector3 first;
    Vector3 second;
};

Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 point);
Vector3 ClosestOnFacet(const Facet& facet, Vector3 point);

/// These measure from the axis of a round figure and leave its radius out.
PointPair ClosestPoints(const Round& first, const Round& second);
PointPair ClosestPoints(const Round& first, const Facet& second);

/// How far a sweep that starts clear of the figure travels until it touches it.
std::optional<float> TravelTo(const Sweep& sweep, const Round& round);
std::optional<float> TravelTo(const Sweep& sweep, const Facet& facet);
