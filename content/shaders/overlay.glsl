// Unlit triangles: the interface, text, sprites, particles and trails.
uniform sampler2D _MainTex;
uniform float _Greyscale;
uniform float _Additive;
uniform float _Fogged;

varying vec4 tint;
varying vec3 texturePoint;  // z: the threshold of a distance field, or 0 for a picture.

#ifdef VERTEX
void main() {
    gl_Position = _ViewProjection * vec4(position, 1.0);
    float alpha = color.a * (1.0 - FogAmount(position) * _Fogged);
    tint = vec4(color.rgb * alpha, alpha * (1.0 - _Additive));
    texturePoint = vec3(uv, extra);
}
#else
void main() {
    vec4 texel = texture(_MainTex, texturePoint.xy, -0.45);
    float cut = clamp((texel.a - texturePoint.z) / max(fwidth(texel.a), 0.004) + 0.5, 0.0, 1.0);
    pixel = tint * (texturePoint.z > 0.0 ? vec4(cut) : texel);
    pixel.rgb = mix(pixel.rgb, vec3(Luminance(pixel.rgb)), _Greyscale);
}
#endif
