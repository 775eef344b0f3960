// The backdrop: a gradient, twinkling stars that turn with the view, and the level's sky picture over both.
uniform vec2 _EyeSpread;  // Half the picture's width and height, one unit from the eye.
uniform float _Stars;
uniform float _CameraYaw;
uniform sampler2D _SkyTexture;

varying vec2 screenPoint;
varying vec3 direction;

#ifdef VERTEX
void main() {
    screenPoint = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    direction = _EyeForward + _EyeRight * screenPoint.x * _EyeSpread.x + _EyeUp * screenPoint.y * _EyeSpread.y;
    gl_Position = vec4(screenPoint, 1.0, 1.0);
}
#else
float Star() {
    vec3 point = normalize(direction) * 46.0;
    vec3 cell = floor(point);
    float luck = Hash(cell);
    vec3 centre = cell + 0.25 + 0.5 * fract(luck * vec3(13.0, 71.0, 233.0));
    float size = 0.045 + 0.075 * pow(fract(luck * 37.0), 5.0);
    float twinkle = 0.75 + 0.25 * Wave(vec3(_Time * 0.35 + luck * 90.0)).x;
    return smoothstep(size, size * 0.3, length(point - normalize(centre) * 46.0)) * step(0.62, luck) * twinkle * 0.9;
}

void main() {
    vec3 rgb = SkyColor(screenPoint.y);
    rgb += vec3(1.0, 0.97, 0.88) * Star() * _Stars * clamp(1.15 - Luminance(rgb) * 1.1, 0.0, 1.0);
#ifdef SKY_PICTURE
    vec2 place = vec2(screenPoint.x * _EyeSpread.x / _EyeSpread.y * 0.25 + _CameraYaw / 180.0, 0.5 - screenPoint.y * 0.5);
    vec4 picture = textureLod(_SkyTexture, vec2(fract(place.x), place.y), 0.0);
    rgb = rgb * (1.0 - picture.a) + picture.rgb;
#endif
    pixel = vec4(rgb, 1.0);
}
#endif
