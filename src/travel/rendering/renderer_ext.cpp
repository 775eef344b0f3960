/*
 * Swaps the materials of a group of renderers for copies, changes those copies and swaps the
 * shared materials back. GetSharedMaterials sorts the renderers by material, the replace functions
 * make one copy for each entry, and the two setters work on the returned copies. Restoring needs
 * the dictionary from before the swap. The overloads that take renderers or an object do not
 * return theirs, so a caller who wants to restore has to build one first.
 */
#include "travel/rendering/renderer_ext.h"

#include <ranges>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace Pellucor::Experimental::RendererExt {

// The header's extern declaration gives this constant external linkage, which a const at namespace
// scope would otherwise lack.
const ShaderProperty VISIBILITY_PROPERTY("_Visibility");

std::vector<Ref<Renderer>> GetRenderersInChildren(const SceneObject& object, bool includeInactive) {
    return object.GetComponentsInChildren<Renderer>(includeInactive);
}

std::vector<Ref<MeshRenderer>> GetMeshRenderersInChildren(const SceneObject& object, bool includeInactive) {
    return object.GetComponentsInChildren<MeshRenderer>(includeInactive);
}

SharedMaterials GetSharedMaterials(const std::vector<Ref<Renderer>>& renderers) {
    SharedMaterials dictionary;
    for (const Ref<Renderer>& renderer : renderers) {
        const std::vector<Asset<Material>> materials = renderer->SharedMaterials();
        // The first slot alone decides: a renderer whose first slot is empty is left out even if
        // later slots are filled.
        if (materials.empty() || !materials.front()) continue;
        // The first use of a material creates its list, so no list is ever empty. Renderers A, B
        // and C with materials M, N and M give M: A, C and N: B.
        dictionary[materials.front()].push_back(renderer);
    }
    return dictionary;
}

std::vector<Asset<Material>> ReplaceSharedMaterialsWithSharedInstanceMaterials(const SharedMaterials& dictionary) {
    std::vector<Asset<Material>> copies;
    for (const auto& [shared, renderers] : dictionary) {
        // Taking the front needs a list with at least one renderer, which GetSharedMaterials
        // guarantees.
        const Asset<Material> copy = renderers.front()->OwnMaterial();
        copies.push_back(copy);
        for (const Ref<Renderer>& renderer : renderers) renderer->SetSharedMaterial(copy);
    }
    return copies;
}

std::vector<Asset<Material>> ReplaceSharedMaterialsWithSharedInstanceMaterials(
    const std::vector<Ref<Renderer>>& renderers, bool debugInfo) {
    const SharedMaterials dictionary = GetSharedMaterials(renderers);
    std::vector<Asset<Material>> copies = ReplaceSharedMaterialsWithSharedInstanceMaterials(dictionary);
    if (debugInfo) {
        // The last two counts agree, because each entry of the dictionary yields one copy.
        Log::Info("[ReplaceSharedMaterials] Renderers: {0}. Shared materials: {1}. Created material instances: {2}",
                  renderers.size(), dictionary.size(), copies.size());
    }
    return copies;
}

std::vector<Asset<Material>> ReplaceSharedMaterialsWithSharedInstanceMaterials(const SceneObject& object,
                                                                               bool includeInactiveRenderers,
                                                                               bool debugInfo) {
    return ReplaceSharedMaterialsWithSharedInstanceMaterials(GetRenderersInChildren(object, includeInactiveRenderers),
                                                             debugInfo);
}

// Meant for the copies: a keyword set on a shared material would reach its other users too.
void EnableTransparencyOnInstanceMaterials(const std::vector<Asset<Material>>& materials) {
    for (const Asset<Material>& material : std::views::reverse(materials)) {
        material->EnableKeyword(TRANSPARENCY_KEYWORD);
    }
}

void SetVisibilityOnInstanceMaterials(const std::vector<Asset<Material>>& materials, float value) {
    for (const Asset<Material>& material : std::views::reverse(materials)) {
        material->SetFloat(VISIBILITY_PROPERTY, value);
    }
}

void RestoreSharedMaterials(const SharedMaterials& dictionary) {
    for (const auto& [shared, renderers] : dictionary) {
        for (const Ref<Renderer>& renderer : std::views::reverse(renderers)) renderer->SetSharedMaterial(shared);
    }
}

}  // namespace Pellucor::Experimental::RendererExt
