// The surface of nearly everything. Faces are flat, so light and fog are worked out per vertex.
uniform vec4 _Color;
uniform vec4 _SideColor;
uniform vec4 _AlbedoTint;
uniform vec3 _EmissionColor;
uniform vec4 _SolidColor;
uniform float _SolidToggle;
uniform float _GreyscaleAmount;
uniform float _Transparency;
uniform float _Visibility;
uniform float _ShadowIntensity;
uniform float _AlphaDistanceMin;
uniform float _AlphaDistanceMax;
uniform float _ColorVariationToggle;
uniform float _ColorVariationBlend;
uniform float _ColorVariationOpacity;
uniform float _ColorVariationContrast;
uniform float _ColorVariationIntensity;
uniform float _ColorVariationSeed;
uniform sampler2D _MainTex;
uniform vec2 _ScrollOffset;

uniform float _OutlinePos;
uniform float _OutlineThickness;
uniform vec4 _OutlineColor;
uniform float _OutlineDashToggle;
uniform float _OutlineDashAmont;
uniform float _OutlineDashWidth;
uniform float _OutlineDashSpeed;
uniform vec3 _ObjectPosition;

uniform vec3 _PlayerPos;
uniform float _XRayRadius;
uniform float _XRayFloor;
uniform float _XRayFalloff;
uniform float _XRayAngle;
uniform float _XRayIntensity;

uniform sampler2D _StencilShadows;  // White where the sun reaches past the shadow volumes, as the screen has it.
uniform vec4 _StencilShadowLight;

varying vec4 shadeColor;
varying vec3 sunColor;
varying vec3 shadowPoint;
varying vec3 worldPoint;
varying vec2 surfacePoint;
varying vec4 screenPoint;

#ifdef VERTEX
// Large soft patches of lighter and darker ground.
vec3 Vary(vec3 albedo) {
    vec3 phase = position * 0.07 + _ColorVariationSeed * 0.37;
    float noise = dot(Wave(phase + Wave(phase.yzx * 1.7) * 0.2), vec3(0.33));
    float amount = clamp(noise * (1.0 + _ColorVariationContrast), -1.0, 1.0) * _ColorVariationIntensity *
                   _ColorVariationOpacity * _ColorVariationToggle * 0.25;
    return _ColorVariationBlend < 0.0 ? albedo + amount * 0.5 : albedo * (1.0 + amount);
}

void main() {
    gl_Position = _ViewProjection * vec4(position, 1.0);
    vec4 albedo = color * _Color * _AlbedoTint;
#ifdef TWO_TONE
    albedo.rgb = mix(_SideColor.rgb, _Color.rgb, color.g) * _AlbedoTint.rgb;
#endif
#ifdef COLOR_VARIATION
    albedo.rgb = Vary(albedo.rgb);
#endif
    albedo.rgb = mix(albedo.rgb, vec3(Luminance(albedo.rgb)), _GreyscaleAmount);
    albedo.rgb = mix(albedo.rgb, _SolidColor.rgb, _SolidToggle);
#ifdef OVERRIDE_ALPHA
    albedo.a *= 1.0 - 0.7 * _Transparency;
#endif

#ifdef UNLIT
    float glow = 1.0;
#else
    float glow = max(extra, _SolidToggle);
#endif
    float grazing = 1.0 - max(dot(normal, normalize(_EyePosition - position)), 0.0);
#ifdef LOW_END
    // The cheaper look of weak devices has no rim light.
    vec3 rim = vec3(0.0) * grazing;
#else
    vec3 rim = _RimColor * (albedo.rgb * 0.6 + 0.4) * grazing * grazing * grazing *
               clamp(dot(normal, _WorldUp) + 0.7, 0.0, 1.0);
#endif
    vec3 shade = mix(albedo.rgb * Ambient(normal) + rim, albedo.rgb, glow) + _EmissionColor;

    float fog = FogAmount(position);
#ifdef DISTANCE_FADE
    fog = max(fog, smoothstep(_AlphaDistanceMin, _AlphaDistanceMax, distance(position, _EyePosition)));
#endif
    shadeColor = vec4(mix(shade, FogColor(fog, gl_Position), fog), albedo.a);
    sunColor = albedo.rgb * Sunlight(normal) * (1.0 - glow) * (1.0 - fog);
    shadowPoint = ShadowPoint(position, normal);
    worldPoint = position;
    surfacePoint = uv;
    screenPoint = gl_Position;
}
#else
float Dither() {
#if defined(DITHERING_HIGH) || defined(DITHERING_MEDIUM)
    return fract(52.9829 * fract(dot(gl_FragCoord.xy, vec2(0.06711, 0.00584))));
#else
    return fract(dot(floor(gl_FragCoord.xy), vec2(0.5, 0.25))) + 0.125;
#endif
}

// How far a point is cleared away because it stands between the eye and the player.
float SeeThrough() {
    vec3 sight = _PlayerPos + _WorldUp - _EyePosition;
    vec3 ahead = normalize(sight);
    float along = dot(worldPoint - _EyePosition, ahead);
    float aside = length(worldPoint - _EyePosition - ahead * along) * length(sight) / max(along, 0.1);
    float radius = _XRayRadius * _XRayAngle * 6.0;
    return _XRayIntensity * 0.85 * (1.0 - smoothstep(radius * (0.55 - 0.5 * _XRayFalloff), radius, aside)) *
           smoothstep(1.5, 2.2, length(sight) - along) * step(_XRayFloor, dot(worldPoint - _PlayerPos, _WorldUp));
}

// The hard shadow of the volumes. Their picture was drawn upside down, as textures are filled from the top.
float StencilShadow() {
#ifdef STENCIL_SHADOWS
    vec2 place = screenPoint.xy / screenPoint.w * 0.5 + 0.5;
    return (1.0 - texture(_StencilShadows, vec2(place.x, 1.0 - place.y)).r) * _StencilShadowLight.w;
#else
    return 0.0;
#endif
}

float Outline() {
    float pixelWidth = fwidth(surfacePoint.x);
    float line = clamp((_OutlineThickness * 0.5 - abs(surfacePoint.x - _OutlinePos)) / max(pixelWidth, 1e-4) + 0.5, 0.0, 1.0);
    vec3 fromMiddle = worldPoint - _ObjectPosition;
    float turn = atan(dot(fromMiddle, _EyeRight), dot(fromMiddle, cross(_EyeRight, _WorldUp))) / 6.2832;
    float gap = step(fract((turn + _Time * _OutlineDashSpeed * 0.25) * _OutlineDashAmont), _OutlineDashWidth * 2.0);
    return line * step(1e-4, _OutlineThickness) * (1.0 - gap * _OutlineDashToggle) * _OutlineColor.a;
}

void main() {
#ifdef XRAY
    if (SeeThrough() > Dither()) discard;
#endif
#ifdef DISSOLVE
#ifdef TRANSPARENCY
    // A material faded as a whole thins out evenly instead of crumbling.
    if (Dither() >= _Visibility) discard;
#else
    if (Hash(floor(worldPoint * 9.0)) >= _Visibility) discard;
#endif
#endif
    vec3 rgb = shadeColor.rgb + sunColor * (1.0 - max(Shadow(shadowPoint), StencilShadow()) * _ShadowIntensity);
    pixel = vec4(rgb * shadeColor.a, shadeColor.a);
#ifdef TEXTURED
    pixel *= texture(_MainTex, surfacePoint + _ScrollOffset);
#endif
#ifdef OUTLINE
    pixel = mix(pixel, vec4(_OutlineColor.rgb, 1.0), Outline());
#endif
}
#endif
