#pragma once

#include "engine/scene/component.h"
#include "travel/shadows/stencil_materials.h"

class Camera;
class Mesh;
class SceneObject;

/// Casts a hard shadow from a rigid object: its prepared shadow mesh is drawn into the shadow camera every frame.
class ShadowVolume : public Component {
public:
    ~ShadowVolume() override;

    const Asset<Mesh>& ShadowMesh() const { return shadowMesh; }
    void SetShadowMesh(Asset<Mesh> mesh) { shadowMesh = std::move(mesh); }
    bool IsSimple() const { return isSimple; }
    void SetIsSimple(bool simple) { isSimple = simple; }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    void DrawShadowMesh();

    void Describe(Fields& fields) override;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnStarted() override;
    void OnLateFrame() override;

    StencilMaterials materials;
    Ref<Camera> shadowCam;
    Asset<Mesh> shadowMesh;  ///< Made from the object's own mesh when the content is built.
    bool isSimple = true;
    int layer = 0;  ///< The renderer's layer.
    bool isSkinned = false;
    Ref<SceneObject> shadowObject;
};
