/*
 * Turns posed meshes into ranges of one index list over shared vertices. `Load` makes room, gives
 * each mesh a stretch of the vertex buffer, writes those that are out of date and lists all
 * indices anew; `Draw` then draws neighbouring meshes of that load as one range. Each mesh
 * remembers its own place together with a generation, so that a new generation voids all earlier
 * places at once.
 */
#include "engine/render/gl/mesh_store.h"

#include <algorithm>
#include <utility>

namespace Gl {
namespace {

constexpr int LEAST_CAPACITY = 500'000;
/// What the device's buffer holds at least, so that a few small meshes do not grow it at every frame.
constexpr int LEAST_ALLOCATED = 16'384;

int VertexCount(const MeshData& data) {
    return static_cast<int>(data.positions.size());
}

/// Never repeats, so that no mesh takes its place in an earlier store for one in this.
int NextGeneration() {
    static int generations = 0;
    return ++generations;
}

}  // namespace

// The capacity begins at 0, so the first load with any vertices starts a generation, which sets
// it.
MeshStore::MeshStore(RenderStats& stats)
    : _buffers(sizeof(Vertex),
               {{Input::Position, 3, offsetof(Vertex, position)},
                {Input::Normal, 3, offsetof(Vertex, normal)},
                {Input::Uv, 2, offsetof(Vertex, uv)},
                {Input::Color, 4, offsetof(Vertex, color)},
                {Input::Extra, 1, offsetof(Vertex, glow)}},
               stats),
      _generation(NextGeneration()) {}

void MeshStore::Load(std::span<PosedMesh* const> meshes, bool casters) {
    // Has to come before any place is given, since it may start a new generation and void them
    // all.
    MakeRoom(meshes, casters);
    _indices.clear();
    // One entry more than there are meshes: with 6 and 36 indices it becomes 0, 6, 42, and drawing
    // from 1 to 2 takes 36 indices from 6 on.
    _firstIndices.assign(1, 0);
    for (PosedMesh* mesh : meshes) {
        Geometry geometry = GeometryOf(*mesh, casters);
        PosedMesh::StorePlace& place = geometry.place;
        // A mesh that changed its form may keep its place if the new one fits, but its vertices
        // must be written again.
        if (place.data != &geometry.data) {
            place.data = &geometry.data;
            place.current = false;
        }
        if (!HasPlace(geometry)) {
            place.generation = _generation;
            place.capacity = VertexCount(geometry.data);
            place.offset = std::exchange(_used, _used + place.capacity);
            place.current = false;
        }
        if (!place.current) Write(*mesh, geometry);
        AddIndices(*mesh, geometry);
        _firstIndices.push_back(_indices.size());
    }
    _buffers.SetIndices(_indices);
}

void MeshStore::Draw(std::size_t first, std::size_t end) {
    if (end > first) _buffers.Draw(_firstIndices[first], _firstIndices[end] - _firstIndices[first]);
}

// A caster with geometry of its own has a place of its own, so loading for shadows does not
// overwrite what the view wrote.
MeshStore::Geometry MeshStore::GeometryOf(PosedMesh& mesh, bool caster) {
    const MeshData& seen = mesh.mesh->Form(mesh.form);
    const MeshData& cast = mesh.mesh->Caster(mesh.casterForm);
    // A mesh that casts the form in view casts with the vertices that the view wrote.
    if (caster && &cast != &seen) return {cast, mesh.storedCaster};
    return {seen, mesh.stored};
}

bool MeshStore::HasPlace(const Geometry& geometry) const {
    return geometry.place.generation == _generation && geometry.place.capacity >= VertexCount(geometry.data);
}

void MeshStore::MakeRoom(std::span<PosedMesh* const> meshes, bool casters) {
    int total = 0;
    int missing = 0;
    for (PosedMesh* mesh : meshes) {
        Geometry geometry = GeometryOf(*mesh, casters);
        total += VertexCount(geometry.data);
        // A mesh listed twice counts twice here though it gets one place, which only makes the
        // estimate larger.
        if (!HasPlace(geometry)) missing += VertexCount(geometry.data);
    }
    if (_used + missing <= _capacity) {
        Reserve(_used + missing);
        return;
    }

    // All meshes of this load need new places now, so the total counts and not what was missing.
    // With 200'000 vertices the capacity becomes 600'000, which leaves room for others.
    _generation = NextGeneration();
    _used = 0;
    _allocated = 0;
    _capacity = Math::Max(Math::Max(_capacity, LEAST_CAPACITY), total * 3);
    Reserve(total);
}

// Callers keep `count` within the capacity, so the cap never cuts below it. With 16'384 allocated,
// a need of 20'000 grows the buffer to 32'768.
void MeshStore::Reserve(int count) {
    if (count <= _allocated) return;
    // Doubling, so that a buffer grown by a few meshes at a time is copied seldom.
    int grown = Math::Min(Math::Max(Math::Max(count, _allocated * 2), LEAST_ALLOCATED), _capacity);
    _buffers.GrowVertices(grown, _used);
    _allocated = grown;
}

void MeshStore::Write(const PosedMesh& mesh, const Geometry& geometry) {
    const MeshData& data = geometry.data;
    bool blended = mesh.blend != 0 && !data.blendShape.empty();
    bool tinted = mesh.tint != Color::WHITE;
    int joint = -1;
    Matrix4 normalMatrix = NormalMatrix(mesh.matrices[0]);

    _vertices.resize(data.positions.size());
    for (std::size_t i = 0; i < _vertices.size(); ++i) {
        // Matrix 0 is for meshes without joints, and joint j has matrix j + 1. The normal matrix
        // is made again only where the joint differs from that of the vertex before.
        if (!data.vertexJoints.empty() && data.vertexJoints[i] != joint) {
            joint = data.vertexJoints[i];
            normalMatrix = NormalMatrix(mesh.matrices.at(1 + joint));
        }
        Vector3 position =
            blended ? LerpUnclamped(data.positions[i], data.blendShape[i], mesh.blend) : data.positions[i];
        _vertices[i] = {mesh.matrices[1 + joint] * Vector4(position, 1), normalMatrix * Vector4(data.normals[i], 0),
                        data.uvs[i], tinted ? data.colors[i].ToColor() * mesh.tint : data.colors[i], data.glow[i]};
    }
    _buffers.WriteVertices(geometry.place.offset, _vertices.data(), _vertices.size());
    geometry.place.current = true;
}

// Moves the mesh's own indices to its stretch: at offset 1000, the triangle 0, 2, 1 becomes 1000,
// 1002, 1001.
void MeshStore::AddIndices(const PosedMesh& mesh, const Geometry& geometry) {
    const std::vector<int>& triangles = geometry.data.triangles;
    std::size_t first = _indices.size();
    _indices.resize(first + triangles.size());
    int offset = geometry.place.offset;
    for (std::size_t i = 0; i < triangles.size(); ++i) _indices[first + i] = offset + triangles[i];
    // Mirroring turns the winding of triangles, and culling would then drop the wrong side.
    // Reversing the whole list turns each triangle back, and their order too.
    if (Mirrors(mesh.matrices[0])) std::reverse(_indices.begin() + first, _indices.end());
}

}  // namespace Gl
