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
vec3 Sample(vec2 texels) {
    return texture(_MainTex, place + texels * _Texel).rgb;
}

void main() {
    float rising = Luminance(Sample(vec2(0.5, 0.5)) - Sample(vec2(-0.5, -0.5)));
    float falling = Luminance(Sample(vec2(0.5, -0.5)) - Sample(vec2(-0.5, 0.5)));
    vec2 edge = vec2(falling - rising, rising + falling);
    edge = clamp(edge / (min(abs(edge.x), abs(edge.y)) + 0.02), -4.0, 4.0);
    edge /= max(1.0, length(edge) / 3.5);
    // One tap to each side along the edge: each reads four texels, and on the software renderer each full-screen tap
    // costs as much as a tenth of the world's own drawing.
    pixel = vec4((Sample(edge * 0.24) + Sample(edge * -0.24)) * 0.5, 1.0);
}
#endif
