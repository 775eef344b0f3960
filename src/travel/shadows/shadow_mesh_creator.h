#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/vector.h"

class Mesh;

/// Builds, ahead of play, the mesh that a shadow volume is stretched from: every triangle with corners of its own and
/// its face normal, and along every edge two triangles of no area joining the faces that meet there, so that the
/// volume shader can pull the faces that turn from the light away from it and the edges between become walls.
class ShadowMeshCreator {
public:
    /// The step to which edge ends are rounded for hashing.
    static constexpr float cellSize = 0.01f;
    /// A shadow mesh has room for no more vertices.
    static constexpr int MAX_VERTICES = 65500;

    /// An edge between two end positions, the same in either direction.
    struct Edge {
        /// Exactly equal ends.
        bool Same(const Edge& other) const;
        /// Ends within 0.00001 of each other.
        bool SameRobust(const Edge& other) const;
        /// Alike for edges whose ends round to the same cells, in either direction.
        std::int32_t CalculateHashCode() const;

        Vector3 a;
        Vector3 b;
    };

    struct EdgeEqualityComparer {
        bool operator()(const Edge& first, const Edge& second) const { return first.Same(second); }
        std::size_t operator()(const Edge& edge) const { return static_cast<std::uint32_t>(edge.CalculateHashCode()); }
    };
    /// Puts every edge in one bucket; building with it would take quadratic time.
    struct EdgeEqualityComparerRobust {
        bool operator()(const Edge& first, const Edge& second) const { return first.SameRobust(second); }
        std::size_t operator()(const Edge&) const { return 0; }
    };

    /// The triangles on each edge, in the order in which the edges were first met.
    class EdgeMap {
    public:
        std::vector<int>& operator[](const Edge& edge);
        const std::vector<std::pair<Edge, std::vector<int>>>& Entries() const { return _entries; }

    private:
        std::vector<std::pair<Edge, std::vector<int>>> _entries;
        std::unordered_map<Edge, std::size_t, EdgeEqualityComparer, EdgeEqualityComparer> _index;
    };

    /// None when the result would have more than `MAX_VERTICES` vertices. The bounds grow by the margin on every side.
    static Asset<Mesh> CalculateShadowMesh(const Mesh& reference, float boundsMargin);

    static void AddEdge(EdgeMap& edges, const Edge& edge, int triangleIndex);
    /// Whether an edge of A runs the other way in B, as it does between faces wound alike.
    static bool NeighborSameWindingOrder(std::span<const Vector3> vertices, std::span<const int> indices, int triangleA,
                                         int triangleB);
    /// Appends the two triangles that join A and B along the edge from `vertexA` to `vertexB`; logs when they do not
    /// share it.
    static void CreateDegenerateQuad(std::span<const Vector3> vertices, std::span<const int> indices, Vector3 vertexA,
                                     Vector3 vertexB, int triangleA, int triangleB, std::vector<int>& outIndices);
};
