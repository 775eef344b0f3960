// Water, lava and the like. The ripples live in world space, so that any mesh will do and tiles join without seams.
uniform vec4 _Color;
uniform vec4 _RippleColor;
uniform float _RippleScale;
uniform float _RippleSpeed;
uniform float _WaveHeight;
uniform float _Glow;

varying vec4 shadeColor;
varying vec4 sunColor;  // Alpha: what the fog leaves of the ripples.
varying vec3 shadowPoint;
varying vec3 ripplePoint;

#ifdef VERTEX
void main() {
    float swell = dot(Wave(position * 0.11 + _Time * _RippleSpeed * vec3(0.17, 0.13, 0.21)), vec3(0.33));
    vec3 point = position + _WorldUp * swell * _WaveHeight;
    gl_Position = _ViewProjection * vec4(point, 1.0);

    vec4 albedo = color * _Color;
    float grazing = 1.0 - max(dot(normal, normalize(_EyePosition - point)), 0.0);
    vec3 shade = mix(albedo.rgb * Ambient(normal), albedo.rgb, _Glow) * (1.0 + swell * 0.07) +
                 _RippleColor.rgb * grazing * grazing * grazing * 0.4;
    float fog = FogAmount(point);
    shadeColor = vec4(mix(shade, FogColor(fog, gl_Position), fog), albedo.a);
    sunColor = vec4(albedo.rgb * Sunlight(normal) * (1.0 - _Glow), 1.0 - grazing * grazing) * (1.0 - fog);
    shadowPoint = ShadowPoint(point, normal);
    ripplePoint = point * _RippleScale;
}
#else
void main() {
    float time = _Time * _RippleSpeed;
    vec3 bent = ripplePoint + Wave(ripplePoint.yzx * 0.83 + time * vec3(0.09, -0.07, 0.08)) * 0.2;
    vec3 waves = Wave(bent + bent.zxy * 0.45 + time * vec3(0.06, 0.05, -0.07));
    float height = waves.x + waves.y + waves.z;
    float crest = smoothstep(0.3, 0.1, abs(height - 0.6)) * smoothstep(-0.5, 0.7, waves.x - waves.z);

    float sun = 1.0 - Shadow(shadowPoint);
    vec3 rgb = shadeColor.rgb + sunColor.rgb * sun;
    rgb *= 1.0 + height * 0.018 * sunColor.a;
    rgb = mix(rgb, _RippleColor.rgb, crest * _RippleColor.a * sunColor.a * (0.5 + 0.5 * sun));
    pixel = vec4(rgb * shadeColor.a, shadeColor.a);
}
#endif
