// Copies the world's picture to the screen, blurring along the edges that it finds in the brightness.
uniform sampler2D _MainTex;
uniform vec2 _Texel;

varying vec2 place;

#ifdef VERTEX
void main() {
    place = vec2(gl_VertexID == 1 ? 2.0 : 0.0, gl_VertexID == 2 ? 2.0 : 0.0);
    gl_Position = vec4(place * 2.0 - 1.0, 0.0, 1.0);
}
#else
#ifdef SAME_SIZE
// The picture has the screen's size, so every tap below falls within the nine texels around the pixel: they are read
// once, and the taps are filtered from them here, where each filtered read of the picture would cost four.
vec3 texels[9];

vec3 Texel(int x, int y) {
    return texels[(y + 1) * 3 + x + 1];
}

void ReadTexels() {
    ivec2 here = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(_MainTex, 0) - 1;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            texels[(y + 1) * 3 + x + 1] = texelFetch(_MainTex, clamp(here + ivec2(x, y), ivec2(0), last), 0).rgb;
        }
    }
}

// Between the texels, up to one texel away on either axis.
vec3 Sample(vec2 offset) {
    vec2 ahead = step(0.0, offset);
    vec2 weight = abs(offset);
    vec3 beside = mix(Texel(-1, 0), Texel(1, 0), ahead.x);
    vec3 over = mix(Texel(0, -1), Texel(0, 1), ahead.y);
    vec3 corner = mix(mix(Texel(-1, -1), Texel(1, -1), ahead.x), mix(Texel(-1, 1), Texel(1, 1), ahead.x), ahead.y);
    return mix(mix(Texel(0, 0), beside, weight.x), mix(over, corner, weight.x), weight.y);
}
#else
void ReadTexels() {}

vec3 Sample(vec2 offset) {
    return texture(_MainTex, place + offset * _Texel).rgb;
}
#endif

void main() {
    ReadTexels();
    float rising = Luminance(Sample(vec2(0.5, 0.5)) - Sample(vec2(-0.5, -0.5)));
    float falling = Luminance(Sample(vec2(0.5, -0.5)) - Sample(vec2(-0.5, 0.5)));
    vec2 edge = vec2(falling - rising, rising + falling);
    edge = clamp(edge / (min(abs(edge.x), abs(edge.y)) + 0.02), -4.0, 4.0);
    edge /= max(1.0, length(edge) / 3.5);
    // One tap to each side along the edge, each at most 0.84 texels away on an axis.
    pixel = vec4((Sample(edge * 0.24) + Sample(edge * -0.24)) * 0.5, 1.0);
}
#endif
