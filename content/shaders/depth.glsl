// Writes depth alone, for the shadow map.
#ifdef VERTEX
void main() {
    gl_Position = _ShadowMatrix * vec4(position, 1.0);
}
#else
void main() {
}
#endif
