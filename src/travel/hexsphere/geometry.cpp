/*
 * Builds a sphere of tiles by splitting an icosahedron's faces repeatedly and pushing the vertices
 * out to the radius. Each vertex then becomes a tile, whose corners are the incenters of the
 * triangles that meet there and whose neighbours are the other vertices of those triangles.
 * Midpoints shared by adjoining faces must resolve to one index, or tiles would split along the
 * seams. The comparers give an order to points such as corners, which are collected unsorted.
 */
#include "travel/hexsphere/geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"

namespace {

// The squares of the two lengths add up to 1, so the twelve starting vertices lie on the unit
// sphere.
constexpr float LONG = 0.850651f;
constexpr float SHORT = 0.525731f;

const Vector3 ICOSAHEDRON_VERTICES[] = {{0, LONG, SHORT},  {0, LONG, -SHORT},  {LONG, SHORT, 0},   {-LONG, SHORT, 0},
                                        {-SHORT, 0, LONG}, {SHORT, 0, LONG},   {-SHORT, 0, -LONG}, {SHORT, 0, -LONG},
                                        {LONG, -SHORT, 0}, {-LONG, -SHORT, 0}, {0, -LONG, SHORT},  {0, -LONG, -SHORT}};
constexpr int ICOSAHEDRON_FACES[][3] = {{4, 0, 5},  {4, 3, 0},   {3, 1, 0},   {0, 1, 2},  {0, 2, 5},
                                        {2, 8, 5},  {2, 7, 8},   {1, 7, 2},   {1, 6, 7},  {6, 11, 7},
                                        {11, 8, 7}, {11, 10, 8}, {11, 9, 10}, {9, 4, 10}, {4, 5, 10},
                                        {10, 5, 8}, {3, 4, 9},   {3, 9, 6},   {3, 6, 1},  {11, 6, 9}};

void DrawLine(std::vector<Vector3> points, float duration, Color color) {
    const auto line = SceneObject::Create("Debug Line")->AddComponent<LineRenderer>();
    line->SetPoints(std::move(points));
    line->SetColor(color);
    Destroy(line->GetObject(), duration);
}

}  // namespace

void Geometry::Icosahedron(std::vector<Vector3>& vertices, std::vector<int>& indices) {
    for (const auto& face : ICOSAHEDRON_FACES) {
        // Indices are offset by the vertices already present, so the new vertices may be appended
        // only after this loop.
        for (int corner : face) indices.push_back(static_cast<int>(vertices.size()) + corner);
    }
    std::ranges::copy(ICOSAHEDRON_VERTICES, std::back_inserter(vertices));
}

void Geometry::Subdivide(std::vector<Vector3>& vectors, std::vector<int>& indices, bool removeSourceTriangles) {
    MidpointIndices midpoints;
    // When the source triangles stay, they come first in the list and the smaller ones follow.
    std::vector<int> split = removeSourceTriangles ? std::vector<int>() : indices;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i];
        const int b = indices[i + 1];
        const int c = indices[i + 2];
        // The map lasts for one pass, and an edge shared by two triangles gets its midpoint from
        // it the second time.
        const int ab = GetMidpointIndex(midpoints, vectors, a, b);
        const int bc = GetMidpointIndex(midpoints, vectors, b, c);
        const int ca = GetMidpointIndex(midpoints, vectors, c, a);
        // Three corner triangles and the middle one, all wound in the same direction as a, b, c,
        // so the faces keep their orientation.
        split.insert(split.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ca, ab, bc});
    }
    indices = std::move(split);
}

int Geometry::GetMidpointIndex(MidpointIndices& midpointIndices, std::vector<Vector3>& vertices, int a, int b) {
    // Ordering the pair makes edge 7 to 3 and edge 3 to 7 the same key.
    const auto [entry, added] = midpointIndices.emplace(std::minmax(a, b), 0);
    if (added) {
        const Vector3 midpoint = (vertices.at(a) + vertices.at(b)) / 2.0f;
        // Reuses a vertex that already sits exactly at the midpoint. When none does, the search
        // yields the vector's size, which is the index that push_back then fills.
        entry->second = static_cast<int>(std::ranges::find(vertices, midpoint) - vertices.begin());
        if (entry->second == vertices.size()) vertices.push_back(midpoint);
    }
    return entry->second;
}

Vector3 MeshTriangle::GetIncenter() const {
    const auto& [p0, p1, p2] = Vertices;
    const float a = Distance(p1, p2);
    const float b = Distance(p0, p2);
    const float c = Distance(p0, p1);
    // Each corner is weighted by the length of the opposite side. For (0,0,0), (3,0,0) and (0,4,0)
    // the weights are 5, 4 and 3, which gives (1,1,0).
    return (a * p0 + b * p1 + c * p2) / (a + b + c);
}

void MeshTriangle::DrawNormal(float duration, Color color) const {
    const Vector3 normal = Normalized(Cross(Vertices[1] - Vertices[0], Vertices[2] - Vertices[0]));
    DrawLine({GetIncenter(), GetIncenter() + normal}, duration, color);
}

void MeshTriangle::DrawTriangle(float duration, Color color) const {
    DrawLine({Vertices[0], Vertices[1], Vertices[2], Vertices[0]}, duration, color);
}

bool ClockwiseComparer::operator()(Vector3 first, Vector3 second) const {
    // Height is dropped, so points that differ only in y count as equivalent.
    return ClockwiseComparer2D{{origin.x, origin.z}}({first.x, first.z}, {second.x, second.z});
}

bool ClockwiseComparer2D::operator()(Vector2 first, Vector2 second) const {
    if (first == second) return false;
    const auto key = [this](Vector2 point) {
        const Vector2 offset = point - origin;
        // With x passed first, the angle is 0 along positive y and grows clockwise: (1,0) gives a
        // quarter turn and (-1,0) minus a quarter. Ascending order therefore starts just past
        // negative y. Points at equal angles are ordered nearest first.
        return std::pair(std::atan2(offset.x, offset.y), SqrMagnitude(offset));
    };
    return key(first) < key(second);
}

Vector3 TileShape::Mean() const {
    Vector3 sum;
    for (const Vector3& corner : corners) sum += corner;
    // Needs at least one corner, since the sum is divided by their number.
    return sum / static_cast<float>(corners.size());
}

TiledSphere::TiledSphere(int detailLevel, float radius) {
    Geometry::Icosahedron(vectors, indices);
    // A detail of zero or less leaves the plain icosahedron with 12 tiles; one level gives 42
    // vertices, the 12 plus one for each of 30 edges.
    for (int level = 0; level < std::min(detailLevel, HIGHEST_DETAIL); ++level) {
        Geometry::Subdivide(vectors, indices, true);
    }
    // Projection waits until all splitting is done, so midpoints are taken on the flat faces.
    // Changing vertices in place keeps the indices valid.
    for (Vector3& vector : vectors) vector = Normalized(vector) * radius;

    // Tiles are numbered by first appearance in the index list, not by vertex number, so this
    // table translates; -1 marks a vertex without a tile.
    std::vector<int> tileOfVertex(vectors.size(), -1);
    for (int vertex : indices) {
        if (tileOfVertex[vertex] >= 0) continue;
        tileOfVertex[vertex] = static_cast<int>(tiles.size());
        tiles.push_back({vectors[vertex]});
    }
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const MeshTriangle triangle(indices[i], indices[i + 1], indices[i + 2], vectors[indices[i]],
                                    vectors[indices[i + 1]], vectors[indices[i + 2]]);
        for (int vertex : triangle.Indices) {
            TileShape& tile = tiles[tileOfVertex[vertex]];
            // The triangle adds its incenter to all three of its tiles, so a vertex where five
            // triangles meet ends with five corners.
            tile.corners.push_back(triangle.GetIncenter());
            for (int other : triangle.Indices) {
                // Two neighbouring vertices share two triangles, so without this check each
                // neighbour would be listed twice.
                const bool listed = std::ranges::count(tile.neighbours, tileOfVertex[other]) > 0;
                if (other != vertex && !listed) tile.neighbours.push_back(tileOfVertex[other]);
            }
        }
    }
}
