/*
 * Swaps the meshes of a chest's two parts independently, so either can change alone; a part given
 * a mesh must have its renderer field set.
 */
#include "progression/grand_prize/chest_mesh_changer.h"

#include "engine/data/fields.h"
#include "engine/render/mesh_renderer.h"

namespace Qivra::Misc {

REGISTER_COMPONENT(ChestMeshChanger);

void ChestMeshChanger::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("bottomMeshFilter", bottomMeshFilter);
    fields("topMeshFilter", topMeshFilter);
}

void ChestMeshChanger::SetMesh(const Asset<Mesh>& bottomMesh, const Asset<Mesh>& topMesh) {
    if (bottomMesh) bottomMeshFilter->SetMesh(bottomMesh);
    if (topMesh) topMeshFilter->SetMesh(topMesh);
}

}  // namespace Qivra::Misc
