// Covers the whole picture, for the passes that clear the stencil count and paint the shadow picture from it.
uniform vec4 _Color;

#ifdef VERTEX
void main() {
    gl_Position = vec4(position.xy, 0.0, 1.0);
}
#else
void main() {
    pixel = _Color;
}
#endif
