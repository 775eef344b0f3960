// Stands in for a surface where only its depth matters, as the ground does for the shadow volumes' count.
#ifdef VERTEX
void main() {
    gl_Position = _ViewProjection * vec4(position, 1.0);
}
#else
void main() {
    pixel = vec4(1.0);
}
#endif
