/*
 * Keeps the renderer's count of active volumes up to date and, each late frame, submits the shadow
 * mesh to the shadow camera once per material pass.
 */
#include "travel/shadows/shadow_volume.h"

#include "engine/data/fields.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/transform.h"
#include "travel/shadows/shadow_volume_renderer.h"

REGISTER_COMPONENT(ShadowVolume);

// A volume destroyed while active must still give back its count, or the renderer would go on
// counting it.
ShadowVolume::~ShadowVolume() {
    if (ActiveAndEnabled()) OnDeactivated();
}

void ShadowVolume::Describe(Fields& fields) {
    materials.Describe(fields);
    fields.Optional("shadowMesh", shadowMesh);
    fields("isSimple", isSimple);
    fields("layer", layer);
    fields("isSkinned", isSkinned);
}

void ShadowVolume::OnActivated() {
    ShadowVolumeRenderer::CountVolume(1);
}

void ShadowVolume::OnDeactivated() {
    ShadowVolumeRenderer::CountVolume(-1);
}

void ShadowVolume::OnStarted() {
    shadowCam = ShadowVolumeRenderer::ShadowCamera();
}

void ShadowVolume::OnLateFrame() {
    if (!isSkinned) DrawShadowMesh();
}

void ShadowVolume::DrawShadowMesh() {
    const Ref<ShadowVolumeRenderer> renderer = ShadowVolumeRenderer::Instance();
    // Draws nothing until mesh, renderer and camera are all there.
    if (!shadowMesh || !renderer || !shadowCam) return;
    const Matrix4& placement = GetTransform()->LocalToWorld();
    // Passes are chosen anew on each draw, so a changed isSimple takes effect at the next one.
    for (const Asset<Material>& pass : materials.Passes(renderer->Backend(), isSimple)) {
        shadowCam->DrawMesh({shadowMesh, placement, pass, layer});
    }
}
