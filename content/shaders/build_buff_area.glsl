// How far one object's buff reaches over the build grid: its data texture has one pixel per cell, red where the buff
// reaches, with a free cell around the edge.

#pragma blend alpha
#pragma depth test
#pragma cull off
#pragma queue 3000

#include "common.glsl"

uniform sampler2D _DataTex;

VARYING vec2 uv;

#ifdef VERTEX
void main() {
    uv = inUv0.xy;
    gl_Position = ToClip(ToWorld(vec4(inPosition, 1.0)));
}
#else
void main() {
    vec4 reach = texture(_DataTex, uv);
    if (reach.r < 0.05) discard;
    outColor = vec4(0.45, 0.78, 0.98, 0.3);
}
#endif
