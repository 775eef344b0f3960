/*
 * Splits the reference into triangles that own their corners, maps each edge to the triangles on
 * it, and fills the edges with triangles of no area. CalculateShadowMesh runs the steps in order,
 * adding back faces only when the mesh is open. All steps share one numbering: triangle t owns
 * corners 3t to 3t + 2, and its back copy is triangle count + t. The edge map compares ends
 * exactly, while the later matching of corners allows a small tolerance.
 */
#include "travel/shadows/shadow_mesh_creator.h"

#include "engine/core/log.h"
#include "engine/render/mesh.h"

namespace {

constexpr float SAME_SQUARED = 1e-10f;  ///< Positions 0.00001 apart count as one.
// Compared with the length of a cross product, which is twice the triangle's area.
constexpr float NO_AREA = 0.00001f;
constexpr std::uint32_t PRIMES[] = {73856093, 19349663, 83492791};

bool Near(Vector3 first, Vector3 second) {
    return SqrMagnitude(first - second) < SAME_SQUARED;
}

std::uint32_t HashOf(Vector3 point) {
    std::uint32_t hash = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // The cast drops the fraction: 0.025 falls in cell 2, while -0.005 and 0.005 both fall in
        // cell 0.
        const auto cell = static_cast<std::int32_t>(point[axis] / ShadowMeshCreator::cellSize);
        hash ^= static_cast<std::uint32_t>(cell) * PRIMES[axis];
    }
    return hash;
}

/// The three corner positions of a triangle.
struct Corners {
    Corners(std::span<const Vector3> vertices, std::span<const int> indices, int triangle)
        : index{indices[3 * triangle], indices[3 * triangle + 1], indices[3 * triangle + 2]},
          point{vertices[index[0]], vertices[index[1]], vertices[index[2]]} {}

    int index[3];
    Vector3 point[3];
};

/// The reference's triangles with corners of their own and their face normals, alone or with reversed back copies.
struct Unindexed {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<std::int16_t> joints;
    std::vector<int> triangles;
};

// Writes one corner per index, so a vertex used by three triangles becomes three corners, each
// free to carry its own face's normal. Expects three indices per triangle.
Unindexed Unindex(const MeshData& reference) {
    Unindexed result;
    const bool jointed = !reference.joints.empty();
    for (const int vertex : reference.triangles) {
        result.positions.push_back(reference.positions[vertex]);
        if (jointed) result.joints.push_back(reference.vertexJoints[vertex]);
    }
    for (std::size_t corner = 0; corner < result.positions.size(); corner += 3) {
        const Vector3* p = &result.positions[corner];
        Vector3 normal = Cross(p[1] - p[0], p[2] - p[0]);
        // A sliver gets a zero normal, since its cross product is too short to give a reliable
        // direction.
        normal = Magnitude(normal) > NO_AREA ? Normalized(normal) : Vec3::ZERO;
        result.normals.insert(result.normals.end(), 3, normal);
    }
    result.triangles.resize(result.positions.size());
    for (std::size_t k = 0; k < result.triangles.size(); ++k) result.triangles[k] = static_cast<int>(k);
    return result;
}

// Relies on every three positions being one triangle. Neighbours may run their common edge in
// opposite directions and still land in one entry.
ShadowMeshCreator::EdgeMap MapEdges(std::span<const Vector3> positions) {
    ShadowMeshCreator::EdgeMap edges;
    for (int triangle = 0; 3 * triangle + 2 < static_cast<int>(positions.size()); ++triangle) {
        const Vector3* p = &positions[3 * triangle];
        for (int i = 0; i < 3; ++i) ShadowMeshCreator::AddEdge(edges, {p[i], p[(i + 1) % 3]}, triangle);
    }
    return edges;
}

// Fails for a border edge with one triangle, for an edge where three or more meet, and for two
// faces wound against each other.
bool Consistent(const Unindexed& mesh, const std::vector<int>& triangles) {
    return triangles.size() == 2 &&
           ShadowMeshCreator::NeighborSameWindingOrder(mesh.positions, mesh.triangles, triangles[0], triangles[1]);
}

// One inconsistent edge makes the whole mesh open. A mesh without edges counts as closed.
bool Closed(const Unindexed& mesh, const ShadowMeshCreator::EdgeMap& edges) {
    return std::ranges::all_of(edges.Entries(), [&](const auto& entry) { return Consistent(mesh, entry.second); });
}

/// Adds a reversed copy of every triangle behind the others, facing the other way.
void AddBackFaces(Unindexed& mesh) {
    const std::size_t n = mesh.positions.size();
    mesh.positions.insert(mesh.positions.end(), mesh.positions.begin(), mesh.positions.end());
    mesh.joints.insert(mesh.joints.end(), mesh.joints.begin(), mesh.joints.end());
    for (std::size_t k = 0; k < n; ++k) mesh.normals.push_back(-mesh.normals[k]);
    for (std::size_t k = 0; k < n; k += 3) {
        const int first = static_cast<int>(n + k);
        // Swapping the last two corners reverses the winding. With n = 6, the triangle at k = 3
        // gets the copy 9, 11, 10, which is triangle 3.
        mesh.triangles.insert(mesh.triangles.end(), {first, first + 2, first + 1});
    }
}

// A closed mesh gets one quad per edge. An open one gets two on a consistent edge, front to front
// and back to back; elsewhere each triangle is joined to its own back copy. A flat square of two
// triangles has one inner and four border edges, so 2 + 4 quads add 12 triangles to the 4 faces.
void JoinEdges(Unindexed& mesh, const ShadowMeshCreator::EdgeMap& edges, bool closed, int count) {
    std::vector<int> quads;
    const auto join = [&](const ShadowMeshCreator::Edge& edge, int first, int second) {
        ShadowMeshCreator::CreateDegenerateQuad(mesh.positions, mesh.triangles, edge.a, edge.b, first, second, quads);
    };
    for (const auto& [edge, triangles] : edges.Entries()) {
        if (Consistent(mesh, triangles)) {
            join(edge, triangles[0], triangles[1]);
            if (!closed) join(edge, count + triangles[0], count + triangles[1]);
        } else if (!closed) {
            for (const int triangle : triangles) join(edge, triangle, count + triangle);
        }
    }
    mesh.triangles.insert(mesh.triangles.end(), quads.begin(), quads.end());
}

}  // namespace

bool ShadowMeshCreator::Edge::Same(const Edge& other) const {
    return (a == other.a && b == other.b) || (a == other.b && b == other.a);
}

bool ShadowMeshCreator::Edge::SameRobust(const Edge& other) const {
    return (Near(a, other.a) && Near(b, other.b)) || (Near(a, other.b) && Near(b, other.a));
}

std::int32_t ShadowMeshCreator::Edge::CalculateHashCode() const {
    // XOR ignores order, so an edge and its reverse hash alike, as Same requires.
    return static_cast<std::int32_t>(HashOf(a) ^ HashOf(b));
}

// The index holds places in the entry list, which stay right as the list grows. The returned
// reference may not outlive the adding of another edge.
std::vector<int>& ShadowMeshCreator::EdgeMap::operator[](const Edge& edge) {
    const auto [found, added] = _index.try_emplace(edge, _entries.size());
    if (added) _entries.emplace_back(edge, std::vector<int>{});
    return _entries[found->second].second;
}

void ShadowMeshCreator::AddEdge(EdgeMap& edges, const Edge& edge, int triangleIndex) {
    edges[edge].push_back(triangleIndex);
}

// Tries all nine pairs of edges and accepts any match, so the caller must already know which edge
// it means.
bool ShadowMeshCreator::NeighborSameWindingOrder(std::span<const Vector3> vertices, std::span<const int> indices,
                                                 int triangleA, int triangleB) {
    const Corners first(vertices, indices, triangleA);
    const Corners second(vertices, indices, triangleB);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (Near(first.point[i], second.point[(j + 1) % 3]) && Near(first.point[(i + 1) % 3], second.point[j]))
                return true;
        }
    }
    return false;
}

void ShadowMeshCreator::CreateDegenerateQuad(std::span<const Vector3> vertices, std::span<const int> indices,
                                             Vector3 vertexA, Vector3 vertexB, int triangleA, int triangleB,
                                             std::vector<int>& outIndices) {
    const Corners first(vertices, indices, triangleA);
    const Corners second(vertices, indices, triangleB);
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const bool onEdge = (Near(first.point[i], vertexA) && Near(first.point[i1], vertexB)) ||
                            (Near(first.point[i], vertexB) && Near(first.point[i1], vertexA));
        if (!onEdge) continue;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            if (!Near(first.point[i], second.point[j1]) || !Near(first.point[i1], second.point[j])) continue;
            // The corners coincide in pairs, so the area is zero until the faces are pulled apart.
            // If A is 0, 1, 2 and B is 3, 4, 5, with 4 lying on 0 and 3 on 1, this appends 0, 4, 1
            // and 1, 4, 3.
            outIndices.insert(outIndices.end(), {first.index[i], second.index[j1], first.index[i1], first.index[i1],
                                                 second.index[j1], second.index[j]});
            return;
        }
    }
    Log::Error("Could not create degenerate quad!");
}

Asset<Mesh> ShadowMeshCreator::CalculateShadowMesh(const Mesh& reference, float boundsMargin) {
    const MeshData& data = reference.Data();
    Unindexed mesh = Unindex(data);
    const int count = static_cast<int>(mesh.positions.size() / 3);
    // Must come before the back copies, which would put more than two triangles on an edge and
    // make it inconsistent.
    const EdgeMap edges = MapEdges(mesh.positions);
    const bool closed = Closed(mesh, edges);
    if (!closed) AddBackFaces(mesh);
    // Joining adds indices but no vertices, so the size is final here. A closed mesh fits with up
    // to 21833 triangles, an open one with 10916.
    if (mesh.positions.size() > MAX_VERTICES) return nullptr;
    JoinEdges(mesh, edges, closed, count);

    MeshData shadow;
    shadow.positions = std::move(mesh.positions);
    shadow.normals = std::move(mesh.normals);
    if (!data.joints.empty()) {
        shadow.vertexJoints = std::move(mesh.joints);
        shadow.joints = data.joints;
    }
    shadow.triangles = std::move(mesh.triangles);
    auto result = MakeShared<Mesh>(std::move(shadow));
    result->SetName(reference.Name() + "Shadow");
    Bounds bounds = result->GetBounds();
    // Leaves room for the volume, which the shader stretches beyond the mesh.
    bounds.Expand(boundsMargin);
    result->SetBounds(bounds);
    return result;
}
