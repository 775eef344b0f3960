#include "engine/render/gl/mesh_store.h"

#include <algorithm>
#include <utility>

#include "engine/render/mesh_renderer.h"

namespace Gl {
namespace {

constexpr int LEAST_CAPACITY = 500'000;

int VertexCount(const PosedMesh& mesh) {
    return static_cast<int>(mesh.mesh->Vertices().size());
}

/// Never repeats, so that no mesh takes its place in an earlier store for one in this.
int NextGeneration() {
    static int generations = 0;
    return ++generations;
}

}  // namespace

MeshStore::MeshStore(RenderStats& stats)
    : _buffers(sizeof(Vertex),
               {{Input::Position, 3, offsetof(Vertex, position)},
                {Input::Normal, 3, offsetof(Vertex, normal)},
                {Input::Uv, 2, offsetof(Vertex, uv)},
                {Input::Color, 4, offsetof(Vertex, color)},
                {Input::Extra, 1, offsetof(Vertex, glow)}},
               stats),
      _generation(NextGeneration()) {}

void MeshStore::Load(std::span<PosedMesh* const> meshes) {
    MakeRoom(meshes);
    _indices.clear();
    _firstIndices.assign(1, 0);
    for (PosedMesh* mesh : meshes) {
        if (!HasPlace(*mesh)) {
            mesh->storeGeneration = _generation;
            mesh->storeCapacity = VertexCount(*mesh);
            mesh->storeOffset = std::exchange(_used, _used + mesh->storeCapacity);
            mesh->storeCurrent = false;
        }
        if (!mesh->storeCurrent) Write(*mesh);
        AddIndices(*mesh);
        _firstIndices.push_back(_indices.size());
    }
    _buffers.SetIndices(_indices);
}

void MeshStore::Draw(std::size_t first, std::size_t end) {
    if (end > first) _buffers.Draw(_firstIndices[first], _firstIndices[end] - _firstIndices[first]);
}

bool MeshStore::HasPlace(const PosedMesh& mesh) const {
    return mesh.storeGeneration == _generation && mesh.storeCapacity >= VertexCount(mesh);
}

void MeshStore::MakeRoom(std::span<PosedMesh* const> meshes) {
    int total = 0;
    int missing = 0;
    for (const PosedMesh* mesh : meshes) {
        total += VertexCount(*mesh);
        if (!HasPlace(*mesh)) missing += VertexCount(*mesh);
    }
    if (_used + missing <= _capacity) return;

    _generation = NextGeneration();
    _used = 0;
    _capacity = Math::Max(Math::Max(_capacity, LEAST_CAPACITY), total * 3);
    _buffers.SetVertices(nullptr, _capacity);
}

void MeshStore::Write(PosedMesh& mesh) {
    const MeshData& data = mesh.mesh->Data();
    bool blended = mesh.blend != 0 && !data.blendShape.empty();
    bool tinted = mesh.tint != Color::WHITE;
    int joint = -1;
    Matrix4 normalMatrix = NormalMatrix(mesh.matrices[0]);

    _vertices.resize(data.positions.size());
    for (std::size_t i = 0; i < _vertices.size(); ++i) {
        if (!data.vertexJoints.empty() && data.vertexJoints[i] != joint) {
            joint = data.vertexJoints[i];
            normalMatrix = NormalMatrix(mesh.matrices.at(1 + joint));
        }
        Vector3 position =
            blended ? LerpUnclamped(data.positions[i], data.blendShape[i], mesh.blend) : data.positions[i];
        _vertices[i] = {mesh.matrices[1 + joint] * Vector4(position, 1), normalMatrix * Vector4(data.normals[i], 0),
                        data.uvs[i], tinted ? data.colors[i].ToColor() * mesh.tint : data.colors[i], data.glow[i]};
    }
    _buffers.WriteVertices(mesh.storeOffset, _vertices.data(), _vertices.size());
    mesh.storeCurrent = true;
}

void MeshStore::AddIndices(const PosedMesh& mesh) {
    const std::vector<int>& triangles = mesh.mesh->Triangles();
    std::size_t first = _indices.size();
    _indices.resize(first + triangles.size());
    for (std::size_t i = 0; i < triangles.size(); ++i) _indices[first + i] = mesh.storeOffset + triangles[i];
    if (Mirrors(mesh.matrices[0])) std::reverse(_indices.begin() + first, _indices.end());
}

}  // namespace Gl
