#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh_data.h"

/// Points joined by convex faces, clockwise seen from outside: a primitive before it is coloured.
struct Shape {
    /// Moves each point by up to `amount`, the same way for the same seed.
    void Jitter(float amount, int seed);
    /// Scales the top across to this fraction, and the heights in between in proportion.
    void Taper(float top);
    void Translate(Vector3 offset);
    /// Faceted, or with shared vertices and blended normals.
    MeshData ToMesh(bool smooth = false) const;

    std::vector<Vector3> points;
    std::vector<std::vector<int>> faces;
    std::vector<float> rim;  ///< Per point of a prism: 0 in the middle of its top, 1 from the edge on.
};

/// The primitives of the art kit, centred on the origin and upright unless they are given by points.
namespace Shapes {

Shape Box(Vector3 size, float bevel = 0);
/// An icosahedron divided `detail` times: 20, 80, 320 ... triangles.
Shape Geosphere(float radius, int detail);
Shape Sphere(float radius, int sides);
/// A half sphere standing on the origin.
Shape Dome(float radius, int sides);
Shape Cylinder(float radius, float height, int sides, float bevel = 0);
Shape Cone(float radius, float height, int sides);
/// `height` includes both caps.
Shape Capsule(float radius, float height, int sides);
/// Lying flat.
Shape Torus(float radius, float thickness, int sides, int tubeSides);
/// Turns a profile of (radius, height) points, listed from the bottom, about the y axis and closes both ends.
Shape Lathe(std::span<const Vector2> profile, int sides);
/// Raises an outline of (x, z) points, which may be concave. The bevel is cut from the top, or from both ends.
/// A height of 0 gives a two-sided sheet.
Shape Prism(std::vector<Vector2> outline, float height, float bevel = 0, bool bevelBottom = false);

}  // namespace Shapes
