#include "travel/shadows/shadow_volume_renderer.h"

#include "engine/data/fields.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_entity.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"

REGISTER_COMPONENT(ShadowVolumeRenderer);

namespace {

constexpr float FAR_CLIP = 1000;
constexpr int BEFORE_THE_MAIN_CAMERA = -2;
/// Where the shadow picture is read from, and the depth of what the ground shader alone draws into it.
constexpr char SHADOW_TEXTURE[] = "_StencilShadows";
constexpr char DEPTH_SHADER[] = "depth_only";
constexpr char WRITES_DEPTH[] = "WriteDepth";

const ShaderProperty SHADOW_LIGHT("_StencilShadowLight");

}  // namespace

void ShadowVolumeRenderer::Describe(Fields& fields) {
    fields("stencilClear", stencilClear);
    fields("blackScreen", blackScreen);
    fields("stencilDraw", stencilDraw);
    fields("backend", backend);
    fields("layer", layer);
}

Ref<ShadowVolumeRenderer> ShadowVolumeRenderer::Instance() {
    if (!instance) instance = Scenes::FindComponent<ShadowVolumeRenderer>();
    return instance;
}

void ShadowVolumeRenderer::OnStarted() {
    ResetInstance();
    if (!shadowCam) CreateShadowCam();
    if (!quadMesh) CreateQuadMesh();
}

void ShadowVolumeRenderer::CreateShadowCam() {
    if (camObject) DestroyNow(camObject);
    camObject = SceneObject::Create("StencilShadowsCam", GetTransform());
    shadowCam = camObject->AddComponent<Camera>();
    mainCam = GetComponent<Camera>();
    shadowCam->clear = CameraClear::SolidColor;
    shadowCam->backgroundColor = Color::WHITE;
    shadowCam->farClip = FAR_CLIP;
    shadowCam->nearClip = mainCam->nearClip;
    shadowCam->depth = BEFORE_THE_MAIN_CAMERA;
    // The count has to be right only for the ground, which alone receives these shadows, so nothing else needs to
    // stand in the depth. Without the game's catalogue the camera sees all, as cameras do.
    if (AssetManager::I) shadowCam->cullingMask = AssetManager::Assets().layers.ground | LayerMask::Only(layer);
    shadowCam->replacementShader = DEPTH_SHADER;
    shadowCam->replacementTag = WRITES_DEPTH;
    FitTexture();
}

void ShadowVolumeRenderer::FitTexture() {
    const Vector2Int size(mainCam->PixelSize());
    if (shadowTex && shadowTex->Width() == size.x && shadowTex->Height() == size.y) return;
    shadowTex = MakeShared<RenderTexture>(size.x, size.y);
    shadowCam->targetTexture = shadowTex;
    ShaderGlobals().SetTexture(SHADOW_TEXTURE, shadowTex);
}

void ShadowVolumeRenderer::CreateQuadMesh() {
    MeshData quad;
    quad.positions = {{-1, 1, 0}, {1, 1, 0}, {-1, -1, 0}, {1, -1, 0}};
    quad.triangles = {0, 1, 2, 2, 1, 3};
    quadMesh = MakeShared<Mesh>(std::move(quad));
    quadMesh->SetName("Quad Mesh");
    const float everywhere = std::numeric_limits<float>::max();
    quadMesh->SetBounds({Vector3(), Vector3(everywhere, everywhere, everywhere)});
}

void ShadowVolumeRenderer::OnLateFrame() {
    if (!shadowCam) return;
    shadowCam->fieldOfView = mainCam->fieldOfView;
    // The picture is read pixel for pixel, so it follows the screen when the device turns.
    FitTexture();
    // Without a volume there is no shadow to count, and the ground's depth would be drawn for nothing.
    const bool casting = activeVolumes > 0;
    shadowCam->SetEnabled(casting);
    PublishLight(casting);
    if (casting) DrawQuadMesh();
}

void ShadowVolumeRenderer::PublishLight(bool casting) const {
    const Ref<Light> sun = Light::Current();
    if (!sun) return ShaderGlobals().SetVector(SHADOW_LIGHT, Vector4());
    const Vector3 towards = sun->GetTransform()->Rotation() * Vec3::BACK;
    const float strength = casting ? Math::Clamp01(sun->shadowStrength * 2) : 0;
    ShaderGlobals().SetVector(SHADOW_LIGHT, Vector4(towards, strength));
}

void ShadowVolumeRenderer::DrawQuadMesh() {
    if (!quadMesh) return;
    if (backend != ShadowVolumeBackend::StencilBuffer && backend != ShadowVolumeBackend::StencilBufferNoTwoSided)
        return;
    for (const Asset<Material>& pass : {blackScreen, stencilClear, stencilDraw}) {
        shadowCam->DrawMesh({quadMesh, Mat4::IDENTITY, pass, layer});
    }
}

void ShadowVolumeRenderer::Teardown() {
    quadMesh = nullptr;
    if (camObject) DestroyNow(camObject);
    if (ShaderGlobals().GetTexture(SHADOW_TEXTURE) == shadowTex) ShaderGlobals().SetTexture(SHADOW_TEXTURE, nullptr);
}
