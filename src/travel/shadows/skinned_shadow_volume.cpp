/*
 * Keeps a jointed mesh's material list in step with the shadow renderer's stencil backend.
 * OnStarted and SetIsSimple only raise a flag; SetShadowMaterials, run each late frame, does the
 * rebuild and returns early when nothing has changed.
 */
#include "travel/shadows/skinned_shadow_volume.h"

#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "travel/shadows/shadow_volume_renderer.h"

REGISTER_COMPONENT(SkinnedShadowVolume);

// Gives back the count taken in OnActivated when the volume dies while still active.
SkinnedShadowVolume::~SkinnedShadowVolume() {
    if (ActiveAndEnabled()) OnDeactivated();
}

void SkinnedShadowVolume::OnActivated() {
    ShadowVolumeRenderer::CountVolume(1);
}

void SkinnedShadowVolume::OnDeactivated() {
    ShadowVolumeRenderer::CountVolume(-1);
}

void SkinnedShadowVolume::Describe(Fields& fields) {
    materials.Describe(fields);
    fields("isSimple", isSimple);
    fields.Inspect("backend", backend);
    fields.Method("IsSetupCorrectly", &SkinnedShadowVolume::IsSetupCorrectly);
}

void SkinnedShadowVolume::SetIsSimple(bool simple) {
    if (simple != isSimple) updateMaterials = true;
    isSimple = simple;
}

void SkinnedShadowVolume::SetShadowMaterials() {
    const Ref<ShadowVolumeRenderer> renderer = ShadowVolumeRenderer::Instance();
    if (!renderer) return;
    // The flag forces the first list: the backend field already starts as StencilBuffer, so a
    // matching renderer would otherwise look up to date.
    if (renderer->Backend() == backend && !updateMaterials) return;
    backend = renderer->Backend();
    updateMaterials = false;

    const Ref<MeshRenderer> skinned = GetComponent<MeshRenderer>();
    // Starts again from the first material, so old passes are dropped, not piled up: a full
    // StencilBuffer volume ends with 1 + 2 = 3.
    std::vector<Asset<Material>> list{skinned->SharedMaterial()};
    for (Asset<Material>& pass : materials.Passes(backend, isSimple)) list.push_back(std::move(pass));
    skinned->SetSharedMaterials(std::move(list));
}

bool SkinnedShadowVolume::IsSetupCorrectly() const {
    Log::Info("Before Loop");
    for (const Asset<Material>& material : GetComponent<MeshRenderer>()->SharedMaterials()) {
        if (!material) return false;
        Log::Info("Material: {}", material->Name());
    }
    return true;
}
