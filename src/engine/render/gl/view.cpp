/*
 * Gathers, once per camera, what its draws share: matrices, culling shapes, light and shader
 * values. The constructor does all the work: it derives the eye and the matrices, then lights the
 * view either from the scene's atmosphere, horizon and light or with a fixed studio light. The
 * light direction is set after that choice, because both branches write `lightRotation`. The
 * shadow fields are left for the shadow pass, which does nothing while `shadowStrength` is 0.
 */
#include "engine/render/gl/view.h"

#include "engine/core/time.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/screen.h"
#include "engine/scene/transform.h"

namespace Gl {
namespace {

/// Shader time starts over before it loses its precision.
constexpr float TIME_PERIOD = 3600;
constexpr Color STUDIO_LIGHT = Color::WHITE * 0.55f;

void SetAmbient(ShaderValues& values, const Atmosphere& atmosphere) {
    values.SetColor("_AmbientSky", atmosphere.ambientSkyColor);
    values.SetColor("_AmbientEquator", atmosphere.ambientEquatorColor);
    values.SetColor("_AmbientGround", atmosphere.ambientGroundColor);
    values.SetColor("_RimColor", atmosphere.rimColor);
}

}  // namespace

View::View(const Camera& viewer)
    : camera(viewer),
      eye(viewer.GetTransform()->Position()),
      viewProjection(viewer.ProjectionMatrix() * viewer.ViewMatrix()),
      frustum(viewProjection),
      showsWorld(viewer.ClearsColor() && !viewer.targetTexture),
      upsideDown(viewer.targetTexture),
      _forward(viewer.GetTransform()->Forward()),
      _pixelHeight(showsWorld ? Screen::Resolution().y : viewer.PixelSize().y) {
    // The frustum was built from the matrix before this flip; only what is drawn is mirrored.
    if (upsideDown) viewProjection = Mat4::Scale({1, -1, 1}) * viewProjection;
    SetEyeValues();
    showsWorld ? SetWorldLight() : SetStudioLight();
    values.SetVector("_LightDirection", lightRotation * Vec3::BACK);
    SetSkyValues();
}

float View::PixelsPerUnit(Vector3 centre, float radius) const {
    // Measured at the sphere's near side, where it looks largest, and no nearer than the near
    // plane, so a sphere around the eye still gives a positive depth.
    float depth = Math::Max(Dot(centre - eye, _forward) - radius, camera.nearClip);
    // Picture height over visible height: 1080 pixels across a half height of 5 units give 108
    // pixels per unit.
    return _pixelHeight / Math::Max(2 * camera.HalfSizeAt(depth).y, 1e-6f);
}

void View::SetEyeValues() {
    Ref<Transform> transform = camera.GetTransform();
    values.SetFloat("_Time", std::fmod(Time::Now(), TIME_PERIOD));
    values.SetVector("_EyePosition", eye);
    values.SetVector("_EyeRight", transform->Right());
    values.SetVector("_EyeUp", transform->Up());
    values.SetVector("_EyeForward", transform->Forward());
    // The stars keep their size on the screen, whatever the lens.
    values.SetVector("_EyeSpread", Vector3(camera.Aspect(), 1, 0) * 0.58f / Math::Max(camera.Aspect(), 1));
}

void View::SetWorldLight() {
    const Atmosphere& atmosphere = Atmosphere::Current();
    SetAmbient(values, atmosphere);
    // The lower limit keeps the division below finite when the fog starts and ends at the same
    // distance.
    float fogLength = Math::Max(atmosphere.fogEndDistance - atmosphere.fogStartDistance, 0.001f);
    float fogMode = atmosphere.fog ? static_cast<float>(atmosphere.fogMode) : 0;
    values.SetVector("_Fog", Vector4(atmosphere.fogStartDistance, 1 / fogLength, fogMode, atmosphere.fogDensity));
    values.SetColor("_FogColor", atmosphere.fogColor);

    Vector3 up = Vec3::UP;
    if (Ref<Horizon> horizon = Horizon::Current()) {
        up = horizon->UpInView(Ray(eye, camera.GetTransform()->Forward()));
        // The cone takes all sight lines to start at the eye, which parallel projection does not
        // do; there the default cone hides nothing.
        if (!camera.orthographic) behindHorizon = HiddenCone(eye, horizon->GetTransform()->Position(), horizon->radius);
    }
    values.SetVector("_WorldUp", up);

    if (Ref<Light> light = Light::Current()) {
        lightRotation = light->GetTransform()->Rotation();
        // A strength of 0.25 becomes 0.5, and 0.5 or more becomes 1.
        shadowStrength = Math::Clamp01(light->shadowStrength * 2);
        values.SetColor("_LightColor", light->color * light->intensity);
    }
}

void View::SetStudioLight() {
    SetAmbient(values, {});
    // Turned along with the camera, so the light falls on the picture from the same side whichever
    // way the camera faces.
    lightRotation = camera.GetTransform()->Rotation() * Quat::Euler(35, 30, 0);
    values.SetColor("_LightColor", STUDIO_LIGHT);
    values.SetVector("_WorldUp", camera.GetTransform()->Up());
}

void View::SetSkyValues() {
    const ShaderValues& globals = ShaderGlobals();
    // Without a sky both ends take the background colour, which leaves the gradient flat.
    bool sky = camera.clear == CameraClear::Sky && globals.GetFloat("_UseSkybox") > 0;
    values.SetColor("_SkyBottom", sky ? globals.GetColor("_SkyOverlayColorStart") : camera.backgroundColor);
    values.SetColor("_SkyTop", sky ? globals.GetColor("_SkyOverlayColorEnd") : camera.backgroundColor);
    values.SetFloat("_Stars", sky ? 1 : 0);
}

}  // namespace Gl
