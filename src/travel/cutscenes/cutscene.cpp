/*
 * Runs the template side of a cutscene: it copies the player's mesh onto the doubles, starts the
 * sequence and pushes the sky overlay colours into global shader values. The handler calls
 * `UpdateColors` while the instance lives, and `RestoreColors` puts the authored colours back.
 */
#include "travel/cutscenes/cutscene.h"

#include "engine/animation/sequence_player.h"
#include "engine/data/fields.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "travel/cutscenes/cutscene_handler.h"
#include "travel/environment/shader_hash.h"

namespace {

void ShowSky(Color start, Color end) {
    ShaderGlobals().SetColor(ShaderHash::SKY_OVERLAY_COLOR_START, start);
    ShaderGlobals().SetColor(ShaderHash::SKY_OVERLAY_COLOR_END, end);
}

}  // namespace

REGISTER_COMPONENT(Cutscene);

void Cutscene::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("sequencePlayer", sequencePlayer);
    fields("playerHolder", playerHolder);
    fields("playerPosition", playerPosition);
    fields("finishGameCameraPoint", finishGameCameraPoint);
    fields("skyboxOverlayStart", skyboxOverlayStart);
    fields("skyboxOverlayEnd", skyboxOverlayEnd);
    fields("playerSkinnedMeshRenders", playerSkinnedMeshRenders);
}

void Cutscene::OnCreated() {
    // The sequence overwrites the two fields, so the authored colours are kept apart for
    // `RestoreColors`.
    _startColor = skyboxOverlayStart;
    _endColor = skyboxOverlayEnd;
}

void Cutscene::Play(Ref<CutsceneHandler> cutsceneHandler) {
    for (const Ref<MeshRenderer>& renderer : playerSkinnedMeshRenders) {
        renderer->SetMesh(cutsceneHandler->PlayerSkinnedMeshRenderer()->GetMesh());
    }
    // Subscribed before `Play`, so that even a sequence that stops at once is noticed.
    sequencePlayer->stopped.Add(this, [this, cutsceneHandler] {
        // The handler may be gone or inactive by the time the sequence stops; then only the
        // colours are restored.
        if (cutsceneHandler && cutsceneHandler->ActiveInHierarchy()) cutsceneHandler->Finish();
        RestoreColors();
    });
    sequencePlayer->Play();
}

void Cutscene::UpdateColors() const {
    ShowSky(skyboxOverlayStart, skyboxOverlayEnd);
}

void Cutscene::RestoreColors() const {
    ShowSky(_startColor, _endColor);
}
