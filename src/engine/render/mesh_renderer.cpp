/*
 * Keeps the list of active mesh renderers and brings each one's world-space pose up to date on
 * request. `Pose` binds joints when the mesh changed, then refreshes the matrices, and only if
 * something differs recomputes the bounds and marks the stored vertices as outdated. That order
 * matters: `BindJoints` sizes the matrices that `UpdateMatrices` fills and `UpdateBounds` reads.
 */
#include "engine/render/mesh_renderer.h"

#include <cstring>

#include "engine/core/immortal.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"

REGISTER_COMPONENT(MeshRenderer);

namespace {

std::vector<MeshRenderer*>& ActiveRenderers() {
    return ProcessWide<std::vector<MeshRenderer*>>();
}

/// Answers whether the value changed. Vectors compare with a tolerance, which would let slow motion stand still.
bool Replace(Matrix4& stored, const Matrix4& value) {
    if (std::memcmp(&stored, &value, sizeof value) == 0) return false;
    stored = value;
    return true;
}

}  // namespace

MeshRenderer::~MeshRenderer() {
    // The list holds raw pointers, so a renderer that dies while active must leave it.
    if (ActiveAndEnabled()) OnDeactivated();
}

const std::vector<MeshRenderer*>& MeshRenderer::Active() {
    return ActiveRenderers();
}

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("mesh", mesh);
    fields("blendShapeWeight", blendShapeWeight);
    fields("castShadows", castShadows);
    fields("receiveShadows", receiveShadows);
    fields.Method("SetMesh", &MeshRenderer::SetMesh);
}

void MeshRenderer::OnActivated() {
    ActiveRenderers().push_back(this);
}

void MeshRenderer::OnDeactivated() {
    std::erase(ActiveRenderers(), this);
}

PosedMesh& MeshRenderer::Pose() {
    int revision = mesh ? mesh->Revision() : 0;
    // `SetMesh` marks nothing, so the revision is what reveals a swap. The exchange stands first
    // because it must run on each call; the empty matrices catch the first call, even without a
    // mesh, when both revisions are 0.
    bool newMesh = std::exchange(_meshRevision, revision) != revision || _pose.matrices.empty();
    if (newMesh) {
        _pose.mesh = mesh;
        _pose.form = 0;
        _pose.casterForm = 0;
        BindJoints();
    }
    // Kept out of the condition below, where a short circuit would skip the update.
    bool moved = UpdateMatrices();
    float blend = blendShapeWeight / 100;
    if (newMesh || moved || _pose.blend != blend || _pose.tint != color) {
        _pose.blend = blend;
        _pose.tint = color;
        _pose.stored.current = false;
        _pose.storedCaster.current = false;
        UpdateBounds();
    }
    return _pose;
}

void MeshRenderer::BindJoints() {
    _joints.clear();
    if (mesh) {
        for (const MeshJoint& joint : mesh->Data().joints) {
            Ref<SceneObject> object = GetObject()->Find(joint.name);
            // A joint without an object keeps a null entry, so that indices here match those of
            // the mesh's joints.
            _joints.push_back(object ? object->GetTransform() : nullptr);
        }
    }
    _pose.matrices.resize(1 + _joints.size());
}

bool MeshRenderer::UpdateMatrices() {
    bool moved = Replace(_pose.matrices[0], GetTransform()->LocalToWorld());
    for (std::size_t i = 0; i < _joints.size(); ++i) {
        // Parents come earlier in the list, so their matrices are already fresh, and parent -1
        // lands on slot 0, the object. Subtracting the pivot puts it at the limb's origin: with a
        // pivot at height 2, a vertex at height 3 sits 1 above it.
        const MeshJoint& joint = mesh->Data().joints[i];
        // A limb without an object of its own is carried by its parent.
        Matrix4 matrix = _joints[i] ? _joints[i]->LocalToWorld() * Mat4::Translate(-joint.pivot)
                                    : _pose.matrices.at(1 + joint.parent);
        moved |= Replace(_pose.matrices[1 + i], matrix);
    }
    return moved;
}

void MeshRenderer::UpdateBounds() {
    Bounds local = mesh ? mesh->GetBounds() : Bounds();
    if (mesh && _pose.blend != 0) {
        for (Vector3 position : mesh->Data().blendShape) local.Encapsulate(position);
    }

    const Matrix4& matrix = _pose.matrices[0];
    _pose.bounds = local.Transformed(matrix);
    float largestScale = 0;
    for (int axis = 0; axis < 3; ++axis) largestScale = Math::Max(largestScale, Magnitude(Vector3(matrix[axis])));
    _pose.scale = largestScale;
    // Both radii enclose the box, and either may be tighter. A unit cube turned by 45 degrees
    // about y gives 0.87 against 1.12; one stretched tenfold along x gives 8.66 against 5.05.
    _pose.radius = Math::Min(Magnitude(local.extents) * largestScale, Magnitude(_pose.bounds.extents));
    if (_joints.empty()) return;

    for (const Ref<Transform>& joint : _joints) {
        if (joint) _pose.bounds.Encapsulate(joint->Position());
    }
    // Limbs swing out of the box that they fill at rest.
    _pose.radius = Magnitude(_pose.bounds.extents) * 1.5f;
}
