// The shadow meshes that shadow volumes draw, prepared from the models that `content/shadows/` names.

#include "content_builder/build_step.h"
#include "engine/assets/content.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/data/json.h"
#include "engine/render/mesh.h"
#include "engine/render/models/model_library.h"
#include "travel/shadows/shadow_mesh_creator.h"

namespace Shadows {
namespace {

constexpr std::string_view LIST_FOLDER = "shadows/";

/// The models to prepare, and how far their bounds reach past them.
struct ShadowMeshList {
    void Describe(Fields& fields) {
        fields("abstract", abstract);
        fields("boundsMargin", boundsMargin);
        fields("models", models);
    }

    bool abstract = true;  ///< The list is for the builder alone.
    float boundsMargin = 0;
    std::vector<std::string> models;
};

void BuildShadowMesh(BuildContext& context, const std::string& model, float boundsMargin) {
    const Asset<Mesh> mesh = Models::Find(model);
    if (!mesh) throw std::runtime_error(Format("there is no model {0}", model));
    // A stored mesh keeps no joints, so the shadow of a jointed model would stand still while its limbs move.
    if (!mesh->Data().joints.empty()) throw std::runtime_error(Format("the model {0} has joints", model));
    const Asset<Mesh> shadow = ShadowMeshCreator::CalculateShadowMesh(*mesh, boundsMargin);
    if (!shadow) throw std::runtime_error(Format("the model {0} has too many triangles for a shadow mesh", model));

    // The address comes first, where the catalogue looks for it.
    DataNode document = DataNode::Map({{"address", "shadows/" + model}, {"asset", "Mesh"}});
    document.Merge(WriteData(*shadow));
    context.Write("shadows/" + model + ".json", WriteJson(document));
}

void BuildShadowMeshes(BuildContext& context) {
    Content::Mount(context.Authored());
    for (const std::string& address : Content::Addresses()) {
        if (!address.starts_with(LIST_FOLDER)) continue;
        const ShadowMeshList list = ReadContent<ShadowMeshList>(Content::Expand(*Content::Find(address)));
        for (const std::string& model : list.models) BuildShadowMesh(context, model, list.boundsMargin);
    }
}

const RegisterBuildStep SHADOW_MESHES({"shadow_meshes", {"shadows", "models", "palette"}, BuildShadowMeshes});

}  // namespace
}  // namespace Shadows
