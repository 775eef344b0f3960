/*
 * Writes a sky into the global shader values, either at once or as a routine that blends the
 * overlay colours over several frames. The globals hold the only record of the present sky, so a
 * blend begins from whatever was written last.
 */
#include "travel/environment/skybox_data.h"

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/texture.h"
#include "travel/environment/shader_hash.h"

REGISTER_ASSET(SkyboxData);

void SkyboxData::Describe(Fields& fields) {
    fields.Optional("texture", texture);
    fields("overlayStart", overlayStart);
    fields("overlayEnd", overlayEnd);
}

void SkyboxData::Apply() const {
    ShaderGlobals().SetTexture(ShaderHash::SKY_TEXTURE, texture);
    ShaderGlobals().SetColor(ShaderHash::SKY_OVERLAY_COLOR_START, overlayStart);
    ShaderGlobals().SetColor(ShaderHash::SKY_OVERLAY_COLOR_END, overlayEnd);
    ShaderGlobals().SetFloat(ShaderHash::USE_SKYBOX, 1);
}

void SkyboxData::Remove() const {
    ShaderGlobals().SetFloat(ShaderHash::USE_SKYBOX, 0);
}

Routine SkyboxData::ApplySkyBoxWithAnimation(float speed, Curve curve) const {
    // The picture switches immediately; only the two colours blend.
    ShaderGlobals().SetTexture(ShaderHash::SKY_TEXTURE, texture);
    const Color fromStart = ShaderGlobals().GetColor(ShaderHash::SKY_OVERLAY_COLOR_START);
    const Color fromEnd = ShaderGlobals().GetColor(ShaderHash::SKY_OVERLAY_COLOR_END);
    // At speed 2 and 0.125 seconds a frame, progress gains 0.25 and the blend takes four frames.
    // Speed must be above zero, or the loop never ends.
    for (float progress = 0; progress < 1;) {
        progress += Time::Delta() * speed;
        const float weight = curve.Evaluate(progress);
        ShaderGlobals().SetColor(ShaderHash::SKY_OVERLAY_COLOR_START, Lerp(fromStart, overlayStart, weight));
        ShaderGlobals().SetColor(ShaderHash::SKY_OVERLAY_COLOR_END, Lerp(fromEnd, overlayEnd, weight));
        co_yield Wait::NextFrame();
    }
}
