#pragma once

#include "engine/render/gl/resource.h"
#include "engine/render/horizon.h"
#include "engine/render/shader_values.h"

class Camera;

namespace Gl {

/// What all the draws of one camera have in common.
struct View {
    explicit View(const Camera& camera);

    const Camera& camera;
    Vector3 eye;
    Matrix4 viewProjection;
    Frustum frustum;
    HiddenCone behindHorizon;
    bool showsWorld = false;   ///< As opposed to the interface or a preview.
    bool upsideDown = false;   ///< Textures are filled from their top row.
    Quaternion lightRotation;  ///< The sun shines along its z axis.
    float shadowStrength = 0;
    ShaderValues values;  ///< Those of `common.glsl`.

    GLuint shadowMap = 0;  ///< 0 when there are no shadows.
    Matrix4 shadowMatrix;

    /// How many pixels of the picture a length of one unit takes across the line of sight, at the nearest point of a
    /// sphere.
    float PixelsPerUnit(Vector3 centre, float radius = 0) const;

private:
    void SetEyeValues();
    void SetWorldLight();
    void SetStudioLight();
    void SetSkyValues();

    Vector3 _forward;
    float _pixelHeight = 0;  ///< Of the picture.
};

}  // namespace Gl
