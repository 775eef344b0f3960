#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/geometry.h"

class btBvhTriangleMeshShape;

/// Triangles prepared for collision tests, in their own space. A convex one is a solid, any other a one-sided shell.
class CollisionMesh {
public:
    using Triangle = std::array<Vector3, 3>;

    static std::shared_ptr<const CollisionMesh> Shell(std::span<const Vector3> points, std::span<const int> indices);
    static std::shared_ptr<const CollisionMesh> Hull(std::span<const Vector3> points);
    static const std::shared_ptr<const CollisionMesh>& UnitCube();

    CollisionMesh(const std::vector<Triangle>& triangles, bool convex);
    ~CollisionMesh();

    bool Convex() const { return _convex; }
    const Bounds& LocalBounds() const { return _bounds; }
    const std::vector<Triangle>& Triangles() const { return _triangles; }

    /// Appends the indices of the triangles that may touch the box.
    void FindTriangles(Vector3 min, Vector3 max, std::vector<int>& found) const;

    /// The triangles in Bullet's search tree, built on first use.
    btBvhTriangleMeshShape& Tree() const;

private:
    struct Box {
        Vector3 min;
        Vector3 max;
    };
    struct BulletTree;

    bool _convex;
    Bounds _bounds;
    std::vector<Triangle> _triangles;
    std::vector<Box> _boxes;
    mutable std::unique_ptr<BulletTree> _tree;
};
