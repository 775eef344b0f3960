#pragma once

#include "engine/scene/component.h"
#include "travel/shadows/stencil_materials.h"

class Camera;
class Mesh;
class RenderTexture;
class SceneObject;

/// Sits on the main camera and owns the shadow camera, which renders the ground's depth and the shadow volumes into
/// a texture: the screen passes turn the stencil count into a picture, white where the sun reaches and black in
/// shadow, and the ground's shader reads it as "_StencilShadows".
class ShadowVolumeRenderer : public Component {
public:
    /// The published renderer, found in the scenes when there is none.
    static Ref<ShadowVolumeRenderer> Instance();
    static void ResetInstance() { instance = nullptr; }
    /// Shared by all volumes; absent before a renderer has started.
    static Ref<Camera> ShadowCamera() { return shadowCam; }
    /// Kept by the volumes, rigid and jointed, as they come and go. Without any the shadow camera draws nothing.
    static void CountVolume(int change) { activeVolumes += change; }

    ShadowVolumeBackend Backend() const { return backend; }
    int Layer() const { return layer; }

    void CreateShadowCam();
    void CreateQuadMesh();
    void DrawQuadMesh();

    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
    void OnLateFrame() override;
    void Teardown() override;

    void FitTexture();
    void PublishLight(bool casting) const;

    Asset<Material> stencilClear;
    Asset<Material> blackScreen;
    Asset<Material> stencilDraw;
    ShadowVolumeBackend backend = ShadowVolumeBackend::StencilBuffer;
    int layer = 0;  ///< Of the volumes and the screen passes, which only the shadow camera sees.
    Asset<Mesh> quadMesh;

    static inline Ref<ShadowVolumeRenderer> instance;
    static inline Ref<Camera> shadowCam;
    static inline int activeVolumes = 0;
    Ref<Camera> mainCam;
    Ref<SceneObject> camObject;
    Asset<RenderTexture> shadowTex;
};
