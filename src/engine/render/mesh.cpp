#include "engine/render/mesh.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

void Mesh::SetData(MeshData data) {
    static std::atomic<int> revisions = 0;

    std::size_t count = data.positions.size();
    if (std::ranges::any_of(data.triangles, [count](int index) { return index < 0 || index >= count; })) {
        throw std::out_of_range("A triangle names a vertex that the mesh does not have");
    }
    data.triangles.resize(data.triangles.size() / 3 * 3);
    if (data.normals.empty()) data.RecalculateNormals();
    data.Complete();
    if (data.blendShape.size() != count) data.blendShape.clear();
    data.vertexJoints.resize(data.joints.empty() ? 0 : count, -1);

    _data = std::move(data);
    _revision = ++revisions;
    RecalculateBounds();
}
