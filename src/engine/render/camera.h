#pragma once

#include <span>

#include "engine/core/enum.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

class Material;
class Mesh;
class RenderTexture;

/// What a camera starts its picture from. `Depth` and `Nothing` draw over earlier cameras, without fog.
ENUM(CameraClear, Sky, SolidColor, Depth, Nothing);

/// Draws what lies along its z axis to the screen or into a texture. Screen points are pixels from the bottom left,
/// viewport points run from 0 to 1, and the z of both is the distance in front of the camera.
class Camera : public Component {
public:
    ~Camera() override;

    /// The first active camera that clears the screen, or else the first that draws to it.
    static Ref<Camera> Main();
    /// In drawing order.
    static std::vector<Camera*> Active();

    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    /// From the near plane.
    Ray ScreenPointToRay(Vector2 point) const;
    Ray ViewportPointToRay(Vector2 point) const;

    /// Of the target texture, or of the screen.
    Vector2 PixelSize() const;
    float Aspect() const;
    /// Half the width and height of what is seen at a distance.
    Vector2 HalfSizeAt(float distance) const;
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    Frustum GetFrustum() const { return Frustum(ProjectionMatrix() * ViewMatrix()); }
    /// The `OverlayBatch::distance` of something at a point. For an interface camera it lies over the canvases.
    float SortingDistance(Vector3 point) const;
    bool Sees(int layer) const { return cullingMask.Contains(layer); }
    bool ClearsColor() const { return clear == CameraClear::Sky || clear == CameraClear::SolidColor; }

    /// A mesh that belongs to no object.
    struct LooseMesh {
        Asset<Mesh> mesh;
        Matrix4 matrix;
        Asset<Material> material;
        int layer = 0;
    };
    /// Adds a mesh to this camera's picture for the present frame, without shadows.
    void DrawMesh(LooseMesh mesh);
    std::span<const LooseMesh> LooseMeshes() const;

    void Describe(Fields& fields) override;

    CameraClear clear = CameraClear::Sky;
    Color backgroundColor = Color::CLEAR;
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height.
    float fieldOfView = 60;      ///< Vertical, in degrees.
    float nearClip = 0.3f;
    float farClip = 1000;
    int depth = 0;  ///< Lower ones draw first; those with a texture draw before all others.
    LayerMask cullingMask = LayerMask::All();
    /// A camera with a texture has its own studio light, and no fog or shadows.
    Asset<RenderTexture> targetTexture;
    /// When set, meshes are drawn with this shader in place of their own: all of them, or with `replacementTag`
    /// only those whose material has that tag. The others keep their own shader.
    std::string replacementShader;
    std::string replacementTag;

private:
    void OnActivated() override;
    void OnDeactivated() override;

    std::vector<LooseMesh> _looseMeshes;
    int _looseMeshFrame = -1;
};

/// What a camera's way from the world to the screen reads of it, taken once for many points: where it stands and how
/// it is turned, its field or its size, and its picture's size. Each point comes out as through the camera's own
/// `WorldToScreenPoint`, bit for bit, and two that hold the same bits take every point to the same place.
class ScreenProjection {
public:
    explicit ScreenProjection(const Camera& camera);

    Vector3 ToViewport(Vector3 point) const;
    Vector3 ToScreen(Vector3 point) const;
    bool operator==(const ScreenProjection& other) const;

private:
    Vector3 _eye;
    Quaternion _inverseTurn;
    bool _orthographic;
    float _height;  ///< Half the height that is seen: at a distance of 1, or whatever the distance when orthographic.
    float _aspect;
    Vector2 _pixels;
};
