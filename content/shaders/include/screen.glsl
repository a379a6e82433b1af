// The vertex stage of screen-space batches: positions are pixels from the bottom left.

#pragma blend alpha
#pragma depth off
#pragma cull off

#include "common.glsl"

VARYING vec2 uv;
VARYING vec4 uv2;
VARYING vec4 color;

#ifdef VERTEX
void main() {
    uv = inUv0.xy;
    uv2 = inUv1;
    color = inColor;
    gl_Position = ToClip(ToWorld(vec4(inPosition, 1.0)));
}
#endif
