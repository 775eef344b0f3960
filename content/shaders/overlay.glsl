// Unlit triangles: the interface, text, sprites, particles and trails.
uniform sampler2D _MainTex;
uniform float _Greyscale;
uniform float _Additive;
uniform float _Fogged;
uniform float _Blur;  // Pixels that a sideways smear reaches to each side; 0 for none.
uniform vec2 _TextureScale;  // For a texture whose device holds only its upper rows: its height over theirs.

varying vec4 tint;
varying vec3 texturePoint;  // z: the threshold of a distance field, or 0 for a picture.

#ifdef VERTEX
void main() {
    gl_Position = _ViewProjection * vec4(position, 1.0);
    float alpha = color.a * (1.0 - FogAmount(position) * _Fogged);
    tint = vec4(color.rgb * alpha, alpha * (1.0 - _Additive));
    texturePoint = vec3(uv * _TextureScale, extra);
}
#else
// A picture's texel, or the coverage of a distance field cut at its edge.
vec4 Shade(vec4 texel, float edgeWidth) {
    float cut = clamp((texel.a - texturePoint.z) / edgeWidth + 0.5, 0.0, 1.0);
    return texturePoint.z > 0.0 ? vec4(cut) : texel;
}

void main() {
    vec4 texel = texture(_MainTex, texturePoint.xy, -0.45);
    float edgeWidth = max(fwidth(texel.a), 0.004);
    vec4 shade = Shade(texel, edgeWidth);
    // The smear is a variant of its own: the software renderer takes a branch's samples for every pixel, taken or not.
#ifdef BLUR
    // One pixel of the picture to the right, in the texture.
    vec2 across = dFdx(texturePoint.xy);
    // Text stays sharp: a smear across a glyph sheet would pick up the neighbouring glyphs.
    if (_Blur > 0.0 && texturePoint.z <= 0.0) {
        const int TAPS = 6;
        for (int tap = 1; tap <= TAPS; ++tap) {
            vec2 offset = across * (_Blur * float(tap) / float(TAPS));
            shade += Shade(texture(_MainTex, texturePoint.xy + offset, -0.45), edgeWidth) +
                     Shade(texture(_MainTex, texturePoint.xy - offset, -0.45), edgeWidth);
        }
        shade /= float(2 * TAPS + 1);
    }
#endif
    pixel = tint * shade;
    pixel.rgb = mix(pixel.rgb, vec3(Luminance(pixel.rgb)), _Greyscale);
}
#endif
