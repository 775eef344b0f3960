// The `model:` key of template nodes.

#include <deque>
#include <unordered_map>

#include "engine/core/immortal.h"
#include "engine/data/reader.h"
#include "engine/data/template_bytes.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/models/model_composer.h"
#include "engine/render/models/model_library.h"
#include "engine/render/models/model_pack.h"
#include "engine/scene/node_builder.h"

namespace {

/// Models written in place, by their values, so that the thousand copies in a level share one mesh. The meshes made
/// last are also kept once nothing shows them any more, up to a number of triangles, so that a level that is left and
/// entered again, as a planet and home are, finds its meshes made.
struct InlineMeshes {
    static constexpr std::size_t KEPT_TRIANGLES = 500'000;

    std::unordered_map<std::string, std::weak_ptr<Mesh>> known;
    std::unordered_map<const Mesh*, std::string> keys;  ///< Of the meshes in `known`, while `known` holds them.
    std::deque<Asset<Mesh>> kept;                       ///< Oldest first.
    std::size_t keptTriangles = 0;

    void Keep(const Asset<Mesh>& mesh) {
        kept.push_back(mesh);
        keptTriangles += Triangles(*mesh);
        while (keptTriangles > KEPT_TRIANGLES && kept.size() > 1) {
            keptTriangles -= Triangles(*kept.front());
            kept.pop_front();
        }
    }

    static std::size_t Triangles(const Mesh& mesh) { return mesh.Triangles().size() / 3; }
};

/// The mesh of a model written in place, made or taken from the pack when the model is not known yet; null when
/// the pack has none and no model is given to compose.
Asset<Mesh> InlineMesh(const std::string& key, const DataNode* model) {
    InlineMeshes& meshes = ProcessWide<InlineMeshes>();
    std::weak_ptr<Mesh>& known = meshes.known[key];
    Asset<Mesh> mesh = known.lock();
    if (mesh) return mesh;
    mesh = Models::FromPack(key);
    if (!mesh && model) mesh = ComposeModelMesh(*model);
    if (!mesh) return nullptr;
    known = mesh.Pointer();
    meshes.keys[mesh.Get()] = key;
    meshes.Keep(mesh);
    return mesh;
}

Asset<Mesh> InlineMesh(const DataNode& model) {
    return InlineMesh(ModelPack::KeyOf(model), &model);
}

/// A template's bytes give a mesh of a model written in place by its key, which the model pack holds.
std::string KeyOfInlineMesh(const AssetObject& asset) {
    const InlineMeshes& meshes = ProcessWide<InlineMeshes>();
    const auto key = meshes.keys.find(dynamic_cast<const Mesh*>(&asset));
    if (key == meshes.keys.end()) return {};
    const auto known = meshes.known.find(key->second);
    return known != meshes.known.end() && known->second.lock().get() == &asset ? key->second : std::string();
}

const TemplateWriter::KeyedAssets INLINE_MESHES(KeyOfInlineMesh, [](std::string_view key) -> Shared<AssetObject> {
    return InlineMesh(std::string(key), nullptr);
});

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
