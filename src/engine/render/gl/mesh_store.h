#pragma once

#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/gl/triangle_buffers.h"
#include "engine/render/mesh_renderer.h"

namespace Gl {

/// The vertices of all meshes that were seen lately, in world space and in one buffer, so that any number of them can
/// be one draw. A mesh is written again only when its pose changes. When the buffer is full it starts afresh. The
/// device's buffer holds what was written, and grows as meshes are first written, up to the buffer's capacity.
class MeshStore {
public:
    explicit MeshStore(RenderStats& stats);

    /// Prepares to draw these meshes, in this order: as they are seen, or with their shadow casters.
    void Load(std::span<PosedMesh* const> meshes, bool casters = false);
    /// Draws the loaded meshes from `first` up to `end`.
    void Draw(std::size_t first, std::size_t end);

private:
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        Vector2 uv;
        Color32 color;
        float glow;
    };

    /// The geometry that is drawn of a mesh, and where it is kept.
    struct Geometry {
        const MeshData& data;
        PosedMesh::StorePlace& place;
    };

    static Geometry GeometryOf(PosedMesh& mesh, bool caster);
    bool HasPlace(const Geometry& geometry) const;
    void MakeRoom(std::span<PosedMesh* const> meshes, bool casters);
    /// Grows the device's buffer to hold `count` vertices at least.
    void Reserve(int count);
    void Write(const PosedMesh& mesh, const Geometry& geometry);
    void AddIndices(const PosedMesh& mesh, const Geometry& geometry);

    TriangleBuffers _buffers;
    int _generation = 0;
    int _capacity = 0;
    int _used = 0;
    int _allocated = 0;  ///< Of the capacity, on the device.
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<std::size_t> _firstIndices;  ///< Of each loaded mesh, and the end of the last.
};

}  // namespace Gl
