/*
 * Replaces meshes that look alike by one combined mesh under a root. GroupRenderers sorts the
 * usable renderers under the given objects by look, and Join builds one new child object for each
 * group of two or more and disables the originals. `batchOn` picks the lifecycle call that runs
 * Batch, while Manual leaves that to a caller.
 */
#include "travel/rendering/static_batcher.h"

#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

REGISTER_COMPONENT(StaticBatcher);

namespace {

/// Renderers that may share a batch: the same materials and the same values, without joints of their own.
struct Group {
    std::vector<Asset<Material>> materials;
    PropertyBlock block;
    Color color;
    bool castsShadows = true;
    bool receivesShadows = true;
    int layer = 0;
    std::vector<Ref<MeshRenderer>> members;

    // Compares every value that Join later gives to the whole batch. A further value would have to
    // be added to the fields, here, in GroupRenderers and in Join, or members would lose their
    // own.
    bool Takes(MeshRenderer& renderer) const {
        return renderer.SharedMaterials() == materials && renderer.GetPropertyBlock() == block &&
               renderer.GetColor() == color && renderer.CastsShadows() == castsShadows &&
               renderer.ReceivesShadows() == receivesShadows && renderer.GetObject()->Layer() == layer;
    }
};

std::vector<Group> GroupRenderers(std::span<const Ref<SceneObject>> objects) {
    std::vector<Group> groups;
    for (const Ref<SceneObject>& object : objects) {
        if (!object) continue;
        for (const Ref<MeshRenderer>& renderer : object->GetComponentsInChildren<MeshRenderer>()) {
            // Originals that an earlier run has joined are disabled, so they are passed over here
            // and not joined twice.
            if (!renderer->Enabled() || !renderer->GetMesh() || renderer->Jointed()) continue;
            auto group = std::ranges::find_if(groups, [&](const Group& each) { return each.Takes(*renderer); });
            if (group == groups.end()) {
                // The insertion may move the vector's storage, so the iterator is taken anew from
                // its result. The values follow the order of the fields in Group, and `members`
                // starts empty.
                group = groups.insert(groups.end(), {renderer->SharedMaterials(), renderer->GetPropertyBlock(),
                                                     renderer->GetColor(), renderer->CastsShadows(),
                                                     renderer->ReceivesShadows(), renderer->GetObject()->Layer()});
            }
            group->members.push_back(renderer);
        }
    }
    return groups;
}

void Join(SceneObject& root, const Group& group, int number) {
    // Vertices go from the member's space to the world and from there into the root's space. With
    // the root at x = 10 and a member at x = 12, both unturned and unscaled, the member's vertices
    // shift by 2. The root's matrix must have an inverse, so no axis may be scaled to zero.
    const Matrix4 toRoot = Mat4::Inverse(root.GetTransform()->LocalToWorld());
    MeshData joined;
    for (const Ref<MeshRenderer>& member : group.members) {
        joined.Append(member->GetMesh()->Data(), toRoot * member->GetTransform()->LocalToWorld());
        // Just the renderer goes off; the object and its other components stay.
        member->SetEnabled(false);
    }
    const Ref<SceneObject> batch = SceneObject::Create(Format("Combined Mesh {0}", number), root.GetTransform());
    batch->SetLayer(group.layer);
    const Ref<MeshRenderer> renderer = batch->AddComponent<MeshRenderer>();
    renderer->SetMesh(MakeShared<Mesh>(std::move(joined)));
    renderer->SetSharedMaterials(group.materials);
    renderer->SetPropertyBlock(group.block);
    renderer->SetColor(group.color);
    renderer->SetCastsShadows(group.castsShadows);
    renderer->SetReceivesShadows(group.receivesShadows);
}

}  // namespace

void StaticBatcher::Describe(Fields& fields) {
    fields("batchOn", batchOn);
    fields.Optional("batchRoot", batchRoot);
    fields.Method("Batch", &StaticBatcher::Batch);
}

void StaticBatcher::OnCreated() {
    if (batchOn == BatchOnType::Creation) Batch();
}

void StaticBatcher::OnActivated() {
    if (batchOn == BatchOnType::Enable) Batch();
}

void StaticBatcher::OnStarted() {
    if (batchOn == BatchOnType::FirstFrame) Batch();
}

void StaticBatcher::Batch() {
    const Ref<SceneObject> root = batchRoot ? batchRoot : GetObject();
    // A span of one over the local reference, which lives until Combine returns.
    Combine({&root, 1}, *root);
}

void StaticBatcher::Combine(std::span<const Ref<SceneObject>> objects, SceneObject& root) {
    int number = 0;
    for (const Group& group : GroupRenderers(objects)) {
        // A group of one gains nothing and keeps its renderer. Numbers are spent on joined groups
        // alone: sizes 3, 1 and 2 give the batches 1 and 2.
        if (group.members.size() > 1) Join(root, group, ++number);
    }
}
