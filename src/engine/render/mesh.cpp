#include "engine/render/mesh.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "engine/data/fields.h"

REGISTER_ASSET(Mesh);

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

void Mesh::Describe(Fields& fields) {
    fields("positions", _data.positions);
    fields("normals", _data.normals);
    fields("triangles", _data.triangles);
    fields("boundsCenter", _bounds.center);
    fields("boundsExtents", _bounds.extents);
}

void Mesh::OnFieldsChanged() {
    const Bounds stored = _bounds;
    SetData(std::move(_data));
    if (stored.extents != Vector3()) _bounds = stored;
}
