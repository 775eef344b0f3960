/*
 * Checks and completes geometry before a mesh takes it, and picks the lightest form that an
 * allowed error permits. `SetData` comes first: it drops the caster and all forms, and those added
 * later are checked against its joints.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "engine/data/fields.h"

REGISTER_ASSET(Mesh);

namespace {

/// How much further than allowed a form in use may stray before a finer one takes its place.
constexpr float HOLD = 1.2f;

/// Checks the triangles and fills whatever the geometry leaves out.
void Prepare(MeshData& data, std::size_t jointCount) {
    std::size_t count = data.positions.size();
    if (std::ranges::any_of(data.triangles, [count](int index) { return index < 0 || index >= count; })) {
        throw std::out_of_range("A triangle names a vertex that the mesh does not have");
    }
    // Drops an incomplete last triangle: 8 indices become 6.
    data.triangles.resize(data.triangles.size() / 3 * 3);
    if (data.normals.empty()) data.RecalculateNormals();
    data.Complete();
    if (data.blendShape.size() != count) data.blendShape.clear();
    // Vertices without an entry get -1; a mesh without joints keeps no entries at all.
    data.vertexJoints.resize(jointCount == 0 ? 0 : count, -1);
}

/// Checks a lighter form of a mesh with these joints.
std::shared_ptr<const MeshData> PrepareForm(MeshData data, const std::vector<MeshJoint>& joints) {
    Prepare(data, joints.size());
    if (std::ranges::any_of(data.vertexJoints, [&](int joint) { return joint >= std::ssize(joints); })) {
        throw std::out_of_range("A vertex names a joint that the mesh does not have");
    }
    // A form is posed by the joints of its mesh, so its own are not kept.
    data.joints.clear();
    return std::make_shared<const MeshData>(std::move(data));
}

int Within(const std::vector<MeshForm>& forms, float error, int current) {
    int chosen = 0;
    while (chosen < std::ssize(forms) && forms[chosen].error <= error) ++chosen;
    if (current > chosen && current <= std::ssize(forms) && forms[current - 1].error <= error * HOLD) return current;
    return chosen;
}

}  // namespace

void Mesh::SetData(MeshData data) {
    static std::atomic<int> revisions = 0;

    // Runs before any member changes, so geometry that throws here leaves the mesh as it was.
    Prepare(data, data.joints.size());
    _data = std::move(data);
    _caster.reset();
    _forms.clear();
    _casterForms.clear();
    // The counter is shared by all meshes, and atomic so that two threads cannot draw the same
    // number.
    _revision = ++revisions;
    RecalculateBounds();
}

void Mesh::SetCaster(MeshData data) {
    _caster = PrepareForm(std::move(data), _data.joints);
}

void Mesh::AddForm(MeshData data, float error) {
    _forms.push_back({PrepareForm(std::move(data), _data.joints), error});
}

void Mesh::AddCasterForm(MeshData data, float error) {
    _casterForms.push_back({PrepareForm(std::move(data), _data.joints), error});
}

int Mesh::FormWithin(float error, int current) const {
    return Within(_forms, error, current);
}

int Mesh::CasterWithin(float error, int current) const {
    return Within(_casterForms, error, current);
}

void Mesh::Describe(Fields& fields) {
    fields("positions", _data.positions);
    fields("normals", _data.normals);
    fields("triangles", _data.triangles);
    fields("boundsCenter", _bounds.center);
    fields("boundsExtents", _bounds.extents);
}

void Mesh::OnFieldsChanged() {
    // `SetData` recalculates the bounds, so the loaded ones are set aside first; zero extents
    // count as none stored.
    const Bounds stored = _bounds;
    SetData(std::move(_data));
    if (stored.extents != Vector3()) _bounds = stored;
}
