/*
 * Gathers shader property names and keyword strings in one place, so that code which writes a
 * value and code which reads it back share one constant. The properties are handed to
 * ShaderGlobals for every shader, or to a single renderer's own properties. Keywords are plain
 * character arrays that go through the two helpers at the end, which switch them globally.
 */
#pragma once

#include <string_view>

#include "engine/render/shader_values.h"

/// The shader values and keywords that the game names.
namespace ShaderHash {

// The string is what binds a constant to a shader, so it has to match the shader's own spelling,
// while the C++ name can change freely. Being inline, each constant is one object however many
// sources include the header.
inline const ShaderProperty COLOR{"_Color"};
inline const ShaderProperty MAIN_TEX{"_MainTex"};
inline const ShaderProperty ALBEDO_TINT{"_AlbedoTint"};
inline const ShaderProperty EMISSION_COLOR{"_EmissionColor"};
inline const ShaderProperty RENDER_MODE{"_RenderMode"};
// The C++ name and the shader's name differ here, so a search for one won't find the other.
inline const ShaderProperty SMOOTHNESS{"_Glossiness"};
inline const ShaderProperty METALLIC{"_Metallic"};
// A float that serves as a switch: SkyboxData writes 1 when it applies a sky and 0 when it removes
// one.
inline const ShaderProperty USE_SKYBOX{"_UseSkybox"};
inline const ShaderProperty SKY_TEXTURE{"_SkyTexture"};
// SkyboxData's animated blend reads this colour and the next back from the globals as its starting
// point, so they also record the present sky.
inline const ShaderProperty SKY_OVERLAY_COLOR_START{"_SkyOverlayColorStart"};
inline const ShaderProperty SKY_OVERLAY_COLOR_END{"_SkyOverlayColorEnd"};
inline const ShaderProperty FOG_START_DISTANCE{"_FogStartDistance"};
inline const ShaderProperty FOG_END_DISTANCE{"_FogEndDistance"};
// EnvironmentManager fills this and the next from its fadeDistance range, 50 and 55 by default.
inline const ShaderProperty FADE_MIN_DISTANCE{"_AlphaDistanceMin"};
inline const ShaderProperty FADE_MAX_DISTANCE{"_AlphaDistanceMax"};
inline const ShaderProperty CAMERA_FORWARD{"_CameraForward"};
inline const ShaderProperty CAMERA_UP{"_CameraUp"};
inline const ShaderProperty CAMERA_YAW{"_CameraYaw"};
inline const ShaderProperty CAMERA_PITCH{"_CameraPitch"};
inline const ShaderProperty CAMERA_ROLL{"_CameraRoll"};
inline const ShaderProperty OUTLINE_TOGGLE{"_OutlineToggle"};
inline const ShaderProperty OUTLINE_POSITION{"_OutlinePos"};
inline const ShaderProperty OUTLINE_THICKNESS{"_OutlineThickness"};
inline const ShaderProperty OUTLINE_COLOR{"_OutlineColor"};
// Gib sets this on its own renderer and not globally, so one piece can dissolve while others stay
// whole at 1.
inline const ShaderProperty VISIBILITY{"_Visibility"};
inline const ShaderProperty TRANSPARENCY{"_Transparency"};
inline const ShaderProperty NOISE_TEXTURE{"_NoiseMap"};
inline const ShaderProperty NOISE_CUTOFF{"_NoiseCutoff"};
inline const ShaderProperty CUTOFF{"_CutOff"};
inline const ShaderProperty SRC_BLEND{"_SrcBlend"};
inline const ShaderProperty DST_BLEND{"_DstBlend"};
inline const ShaderProperty ZWRITE{"_ZWrite"};
inline const ShaderProperty SCROLL_OFFSET{"_ScrollOffset"};
inline const ShaderProperty BLUR_AMOUNT{"_BlurAmount"};
inline const ShaderProperty SOLID_TOGGLE{"_SolidToggle"};
inline const ShaderProperty SOLID_COLOR{"_SolidColor"};
inline const ShaderProperty SOLID_OVERRIDE_COLOR{"_SolidOverrideColor"};
inline const ShaderProperty SOLID_OVERRIDE_TRANSPARENCY{"_SolidOverrideTransparency"};
inline const ShaderProperty OUTLINE_DASH_TOGGLE{"_OutlineDashToggle"};
inline const ShaderProperty OUTLINE_DASH_AMOUNT{"_OutlineDashAmont"};
inline const ShaderProperty OUTLINE_DASH_WIDTH{"_OutlineDashWidth"};
inline const ShaderProperty OUTLINE_DASH_SPEED{"_OutlineDashSpeed"};
inline const ShaderProperty XRAY_RADIUS{"_XRayRadius"};
inline const ShaderProperty XRAY_FLOOR{"_XRayFloor"};
inline const ShaderProperty XRAY_FALLOFF{"_XRayFalloff"};
inline const ShaderProperty XRAY_ANGLE{"_XRayAngle"};
inline const ShaderProperty XRAY_INTENSITY{"_XRayIntensity"};
inline const ShaderProperty GREYSCALE{"_Greyscale"};
inline const ShaderProperty GREYSCALE_AMOUNT{"_GreyscaleAmount"};

inline constexpr char OVERRIDE_ALPHA_KEYWORD[] = "OVERRIDE_ALPHA";
inline constexpr char LOW_END_KEYWORD[] = "LOW_END";
inline constexpr char DITHERING_HIGH_KEYWORD[] = "DITHERING_HIGH";
inline constexpr char DITHERING_MEDIUM_KEYWORD[] = "DITHERING_MEDIUM";
inline constexpr char MEDIUM_GRAPHICS_KEYWORD[] = "MEDIUM_GRAPHICS";
inline constexpr char LOW_GRAPHICS_KEYWORD[] = "LOW_GRAPHICS";
inline constexpr char FOG_KEYWORD[] = "FOG";
inline constexpr char POINT_LIGHTS_ENABLED_KEYWORD[] = "POINT_LIGHTS_ENABLED";

/// For all shaders.
inline void EnableKeyword(std::string_view keyword) {
    ShaderGlobals().EnableKeyword(keyword);
}

inline void DisableKeyword(std::string_view keyword) {
    ShaderGlobals().DisableKeyword(keyword);
}

}  // namespace ShaderHash
