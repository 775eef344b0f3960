// A shadow mesh, stretched away from the sun wherever its faces turn from it, so that the faces of the volume it
// sweeps can be counted in the stencil buffer. It draws no colour.
uniform vec4 _StencilShadowLight;  // Towards the sun, and the strength of its shadows.
uniform float _ShadowExtrusion;

#ifdef VERTEX
void main() {
    float away = step(dot(normal, _StencilShadowLight.xyz), -1e-4);
    gl_Position = _ViewProjection * vec4(position - _StencilShadowLight.xyz * (_ShadowExtrusion * away), 1.0);
}
#else
void main() {
    pixel = vec4(0.0);
}
#endif
