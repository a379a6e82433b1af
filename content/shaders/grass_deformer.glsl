// A round footprint that pushes the grass away from its middle, drawn only into the grass's deformation texture.
// Red and green hold the push along x and z, 0.5 for none.

#pragma blend alpha
#pragma depth off
#pragma cull off
#pragma queue 3000

#include "common.glsl"

uniform float _Push = 0.9;

VARYING vec2 uv;

#ifdef VERTEX
void main() {
    uv = inUv0.xy;
    gl_Position = ToClip(ToWorld(vec4(inPosition, 1.0)));
}
#else
void main() {
    vec2 away = uv - 0.5;
    float reach = clamp(1.0 - length(away) * 2.0, 0.0, 1.0);
    outColor = vec4(0.5 + normalize(away + 1e-4) * 0.5 * _Push, 0.0, smoothstep(0.0, 0.5, reach));
}
#endif
