#include "engine/render/mesh.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "engine/data/fields.h"

REGISTER_ASSET(Mesh);

namespace {

/// Checks the triangles and fills whatever the geometry leaves out.
void Prepare(MeshData& data, std::size_t jointCount) {
    std::size_t count = data.positions.size();
    if (std::ranges::any_of(data.triangles, [count](int index) { return index < 0 || index >= count; })) {
        throw std::out_of_range("A triangle names a vertex that the mesh does not have");
    }
    data.triangles.resize(data.triangles.size() / 3 * 3);
    if (data.normals.empty()) data.RecalculateNormals();
    data.Complete();
    if (data.blendShape.size() != count) data.blendShape.clear();
    data.vertexJoints.resize(jointCount == 0 ? 0 : count, -1);
}

}  // namespace

void Mesh::SetData(MeshData data) {
    static std::atomic<int> revisions = 0;

    Prepare(data, data.joints.size());
    _data = std::move(data);
    _caster.reset();
    _revision = ++revisions;
    RecalculateBounds();
}

void Mesh::SetCaster(MeshData data) {
    Prepare(data, _data.joints.size());
    if (std::ranges::any_of(data.vertexJoints, [&](int joint) { return joint >= std::ssize(_data.joints); })) {
        throw std::out_of_range("A vertex names a joint that the mesh does not have");
    }
    data.joints.clear();
    _caster = std::make_shared<const MeshData>(std::move(data));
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
