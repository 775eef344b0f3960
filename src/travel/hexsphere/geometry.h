#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

/// The subdivided icosahedron whose vertices become the tiles of a planet.
namespace Geometry {

/// From an edge, as its lower and higher vertex index, to the index of its midpoint.
using MidpointIndices = std::map<std::pair<int, int>, int>;

void Icosahedron(std::vector<Vector3>& vertices, std::vector<int>& indices);
/// Splits every triangle into four.
void Subdivide(std::vector<Vector3>& vectors, std::vector<int>& indices, bool removeSourceTriangles);
int GetMidpointIndex(MidpointIndices& midpointIndices, std::vector<Vector3>& vertices, int a, int b);

}  // namespace Geometry

/// One face of the subdivided icosahedron.
struct MeshTriangle {
    static inline int ID = 0;

    MeshTriangle(int a, int b, int c, Vector3 p0, Vector3 p1, Vector3 p2)
        : Indices{a, b, c}, Vertices{p0, p1, p2}, Id(ID++) {}

    Vector3 GetIncenter() const;
    /// Debug lines that show for some seconds.
    void DrawNormal(float duration, Color color) const;
    void DrawTriangle(float duration, Color color) const;

    std::array<int, 3> Indices;
    std::array<Vector3, 3> Vertices;
    int Id;
};

/// Orders points clockwise around an origin, seen from above.
struct ClockwiseComparer {
    bool operator()(Vector3 first, Vector3 second) const;

    Vector3 origin;
};

/// The same order in a plane, measured from its y axis.
struct ClockwiseComparer2D {
    bool operator()(Vector2 first, Vector2 second) const;

    Vector2 origin;
};

/// The outline of one tile, in the planet's space.
struct TileShape {
    Vector3 Mean() const;

    Vector3 center;                ///< The vertex of the sphere that it lies around.
    std::vector<Vector3> corners;  ///< The incenters of the triangles around that vertex, unsorted.
    std::vector<int> neighbours;   ///< Positions in the list of shapes.
};

/// A sphere cut into hexagons and twelve pentagons.
struct TiledSphere {
    static constexpr int HIGHEST_DETAIL = 5;

    TiledSphere(int detailLevel, float radius);

    std::vector<Vector3> vectors;
    std::vector<int> indices;
    std::vector<TileShape> tiles;
};
