/*
 * Prepares triangle geometry for collision, either as a shell of the given triangles or as their
 * points' convex hull, and finds the triangles near a box. Both factories end in the constructor,
 * which drops degenerate triangles and stores a box for each one kept. Small meshes are searched
 * by scanning those boxes, larger ones through a Bullet tree built at the first search. Either way
 * the indices found refer to the kept triangles, not to the input.
 */
#include "engine/physics/geometry/collision_mesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <LinearMath/btConvexHullComputer.h>

#include "engine/physics/geometry/bullet_math.h"

namespace {

/// Up to this many triangles, looking at each is faster than walking a tree.
constexpr std::size_t LARGEST_SCANNED_MESH = 96;

// Perpendicular to the triangle and twice its area in length.
Vector3 AreaVector(const CollisionMesh::Triangle& triangle) {
    return Cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
}

struct IndexCollector : btTriangleCallback {
    explicit IndexCollector(std::vector<int>& indices) : found(indices) {}
    void processTriangle(btVector3*, int, int index) override { found.push_back(index); }

    std::vector<int>& found;
};

}  // namespace

// The shape refers to `triangles` without copying them, so it is declared after them and destroyed
// first.
struct CollisionMesh::BulletTree {
    btTriangleMesh triangles;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

std::shared_ptr<const CollisionMesh> CollisionMesh::Shell(std::span<const Vector3> points,
                                                          std::span<const int> indices) {
    std::vector<Triangle> triangles;
    // An incomplete last triple is ignored: 7 indices give 2 triangles.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        triangles.push_back({points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]});
    }
    return std::make_shared<CollisionMesh>(triangles, false);
}

std::shared_ptr<const CollisionMesh> CollisionMesh::Hull(std::span<const Vector3> points) {
    btConvexHullComputer hull;
    // Without points there is no first element to take the address of; the hull then has no faces
    // and the mesh no triangles.
    if (!points.empty()) hull.compute(&points[0].x, sizeof(Vector3), static_cast<int>(points.size()), 0, 0);

    // Looks the corner up among the input points, which avoids the rounding of the computed hull.
    const auto corner = [&](int index) { return points[hull.original_vertex_index[index]]; };
    std::vector<Triangle> triangles;
    for (int face = 0; face < hull.faces.size(); ++face) {
        const auto* first = &hull.edges[hull.faces[face]];
        const int apex = first->getSourceVertex();
        // Cuts each face into a fan around its first corner. A face A, B, C, D gives (A, B, C) and
        // (A, C, D), and the walk stops at the edge that returns to A.
        for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != apex;
             edge = edge->getNextEdgeOfFace()) {
            triangles.push_back({corner(apex), corner(edge->getSourceVertex()), corner(edge->getTargetVertex())});
        }
    }
    return std::make_shared<CollisionMesh>(triangles, true);
}

const std::shared_ptr<const CollisionMesh>& CollisionMesh::UnitCube() {
    static const auto cube = [] {
        std::vector<Vector3> corners;
        // The three bits of `i` choose the sides: 5 gives (0.5, -0.5, 0.5).
        for (int i = 0; i < 8; ++i) corners.push_back(Vector3(i & 1, i >> 1 & 1, i >> 2) - 0.5f);
        return Hull(corners);
    }();
    return cube;
}

CollisionMesh::CollisionMesh(const std::vector<Triangle>& triangles, bool convex) : _convex(convex) {
    for (const Triangle& triangle : triangles) {
        // The limit applies to the squared length, so it drops areas below 5e-9. Skipping before
        // both pushes keeps `_triangles` and `_boxes` in step.
        if (SqrMagnitude(AreaVector(triangle)) < 1e-16f) continue;
        const auto& [a, b, c] = triangle;
        const Box box{ComponentMin(a, ComponentMin(b, c)), ComponentMax(a, ComponentMax(b, c))};
        // Starts at a real corner, so that the default bounds add nothing.
        if (_triangles.empty()) _bounds = Bounds(a, Vec3::ZERO);
        _bounds.Encapsulate(Bounds::FromMinMax(box.min, box.max));
        _triangles.push_back(triangle);
        _boxes.push_back(box);
    }
}

// Defined where `BulletTree` is complete, as `_tree` must delete it.
CollisionMesh::~CollisionMesh() = default;

void CollisionMesh::FindTriangles(Vector3 min, Vector3 max, std::vector<int>& found) const {
    if (_triangles.size() > LARGEST_SCANNED_MESH) {
        IndexCollector collector(found);
        Tree().processAllTriangles(&collector, ToBullet(min), ToBullet(max));
        return;
    }
    for (std::size_t i = 0; i < _boxes.size(); ++i) {
        const Box& box = _boxes[i];
        // Boxes that merely touch count as overlapping. Hits are appended; `found` is not cleared.
        if (box.min.x <= max.x && box.max.x >= min.x && box.min.z <= max.z && box.max.z >= min.z &&
            box.min.y <= max.y && box.max.y >= min.y) {
            found.push_back(static_cast<int>(i));
        }
    }
}

btBvhTriangleMeshShape& CollisionMesh::Tree() const {
    if (!_tree) {
        _tree = std::make_unique<BulletTree>();
        // Added in order, so that Bullet's triangle index is also the index into `_triangles`.
        for (const auto& [a, b, c] : _triangles) _tree->triangles.addTriangle(ToBullet(a), ToBullet(b), ToBullet(c));
        // The constructor builds the tree at once, so the triangles must all be in place.
        _tree->shape = std::make_unique<btBvhTriangleMeshShape>(&_tree->triangles, true);
    }
    return *_tree->shape;
}
