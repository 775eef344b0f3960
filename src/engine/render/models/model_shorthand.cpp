// The `model:` key of template nodes.

#include <unordered_map>

#include "engine/core/immortal.h"
#include "engine/data/reader.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/models/model_composer.h"
#include "engine/render/models/model_library.h"
#include "engine/scene/node_builder.h"

namespace {

/// Models written in place, by their text, so that the thousand copies in a level share one mesh.
struct InlineMeshes : std::unordered_map<std::string, std::weak_ptr<Mesh>> {};

Asset<Mesh> InlineMesh(const DataNode& model) {
    std::weak_ptr<Mesh>& known = ProcessWide<InlineMeshes>()[WriteJson(model)];
    Asset<Mesh> mesh = known.lock();
    if (!mesh) mesh = ComposeModelMesh(model);
    known = mesh.Pointer();
    return mesh;
}

void CreateJoints(SceneObject& object, const std::vector<MeshJoint>& joints) {
    std::vector<Ref<Transform>> created;
    for (const MeshJoint& joint : joints) {
        bool nested = joint.parent >= 0;
        Ref<Transform> parent = nested ? created[joint.parent] : object.GetTransform();
        Ref<SceneObject> limb = object.Find(joint.name);
        if (limb) {
            limb->GetTransform()->SetParent(parent, false);
        } else {
            limb = SceneObject::Create(joint.name, parent);
        }
        limb->GetTransform()->SetLocalPosition(joint.pivot - (nested ? joints[joint.parent].pivot : Vec3::ZERO));
        created.push_back(limb->GetTransform());
    }
}

void BuildModel(const DataNode& model, SceneObject& object, Reader& reader) {
    if (model.IsNull()) return;
    Asset<Mesh> mesh = model.IsScalar() ? Models::Find(model.Text()) : InlineMesh(model);
    if (!mesh) {
        reader.Fail(model, "there is no model '" + model.Text() + "'");
        return;
    }
    Ref<MeshRenderer> renderer = object.GetComponent<MeshRenderer>();
    if (!renderer) renderer = object.AddComponent<MeshRenderer>();
    renderer->SetMesh(mesh);
    CreateJoints(object, mesh->Data().joints);
}

const NodeShorthand MODEL("model", BuildModel);

}  // namespace
