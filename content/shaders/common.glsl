// Put in front of every shader. A shader holds both of its stages, under VERTEX and FRAGMENT.
// Geometry arrives in world space, and colours leave with their alpha multiplied in.
precision highp float;
precision highp sampler2DShadow;

#ifdef VERTEX
#define varying out
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in float extra;  // The glow of a mesh, the edge of an overlay.
#else
#define varying in
out vec4 pixel;
#endif

uniform mat4 _ViewProjection;
uniform mat4 _ShadowMatrix;
uniform float _Time;
uniform vec3 _EyePosition;
uniform vec3 _EyeRight;
uniform vec3 _EyeUp;
uniform vec3 _EyeForward;
uniform vec3 _WorldUp;  // Where the sky is, for the part of the world in view.
uniform vec3 _LightDirection;  // Towards the light.
uniform vec3 _LightColor;
uniform vec3 _AmbientSky;
uniform vec3 _AmbientEquator;
uniform vec3 _AmbientGround;
uniform vec3 _RimColor;
uniform vec3 _FogColor;
uniform vec4 _Fog;  // Start, 1 / length, mode (0 off, 1 linear, 2 exponential, 3 squared), density.
uniform vec3 _SkyTop;
uniform vec3 _SkyBottom;
uniform vec3 _Shadow;  // Strength, a texel in the map, a texel in the world.
uniform sampler2DShadow _ShadowMap;

float Luminance(vec3 rgb) {
    return dot(rgb, vec3(0.299, 0.587, 0.114));
}

float Hash(vec3 point) {
    point = fract(point * 0.1031);
    point += dot(point, point.zyx + 31.32);
    return fract((point.x + point.y) * point.z);
}

// A wave between -1 and 1 with a period of 1, cheaper than a sine.
vec3 Wave(vec3 phase) {
    vec3 ramp = abs(fract(phase) * 2.0 - 1.0);
    return ramp * ramp * (6.0 - 4.0 * ramp) - 1.0;
}

float FogAmount(vec3 point) {
    float depth = dot(point - _EyePosition, _EyeForward);
    if (_Fog.z < 1.5) return clamp((depth - _Fog.x) * _Fog.y, 0.0, 1.0) * _Fog.z;
    float thickness = max(depth, 0.0) * _Fog.w;
    return 1.0 - exp(_Fog.z < 2.5 ? -thickness : -thickness * thickness);
}

// `height` runs from -1 at the bottom of the picture to 1 at its top.
vec3 SkyColor(float height) {
    return mix(_SkyBottom, _SkyTop, smoothstep(-0.25, 1.1, height));
}

// Thick fog takes the colour of the sky behind it, so that nothing pops at the far plane.
vec3 FogColor(float amount, vec4 clip) {
    return mix(_FogColor, SkyColor(clip.y / clip.w), amount * amount);
}

// The ambient light is cooled a little, so that shade is blue beside a warm sun even under a white sky.
vec3 Ambient(vec3 facing) {
    float up = dot(facing, _WorldUp);
    vec3 light = mix(_AmbientEquator, up > 0.0 ? _AmbientSky : _AmbientGround, abs(up));
    return light * mix(vec3(0.52, 0.49, 0.62), vec3(0.56, 0.63, 0.78), up * 0.5 + 0.5);
}

vec3 Sunlight(vec3 facing) {
    return _LightColor * vec3(0.96, 0.76, 0.42) * smoothstep(-0.35, 1.05, dot(facing, _LightDirection)) *
           smoothstep(-0.02, 0.2, dot(facing, _LightDirection));
}

vec3 ShadowPoint(vec3 point, vec3 facing) {
    return (_ShadowMatrix * vec4(point + facing * _Shadow.z * 0.7, 1.0)).xyz * 0.5 + 0.5;
}

#ifdef FRAGMENT
// How much of the sun a point loses. Shadows fade out towards the edge of the map; the low-end look takes one tap.
float Shadow(vec3 point) {
#ifdef SHADOWS
#if defined(SOFT_SHADOWS) && !defined(LOW_END)
    // Three filtered taps a texel away, around a triangle turned off the texel rows so that no edge steps.
    float lit = (texture(_ShadowMap, point + vec3(0.45, 1.0, 0.0) * _Shadow.y) +
                 texture(_ShadowMap, point + vec3(-1.09, -0.12, 0.0) * _Shadow.y) +
                 texture(_ShadowMap, point + vec3(0.65, -0.89, 0.0) * _Shadow.y)) / 3.0;
#else
    float lit = texture(_ShadowMap, point);
#endif
    vec3 fromMiddle = abs(point - 0.5);
    float inside = clamp((0.5 - max(max(fromMiddle.x, fromMiddle.y), fromMiddle.z)) * 25.0, 0.0, 1.0);
    return (1.0 - lit) * inside * _Shadow.x;
#else
    return 0.0;
#endif
}
#endif
