// The vertex stage of a pass that covers its whole target. The source picture is _MainTex.

#pragma depth off
#pragma cull off

#include "common.glsl"

uniform vec4 _MainTex_TexelSize;  // 1 / width, 1 / height, width, height

VARYING vec2 uv;

#ifdef VERTEX
void main() {
    uv = inUv0.xy;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
#endif
#ifdef FRAGMENT
// A software driver builds an unblended pass that never discards twice, once for the blocks that it covers whole and
// once for the others, and one that may discard only once, which halves the cost of its first draw. No pixel of the
// target lies outside the picture, so nothing is ever discarded.
void BuildOnlyOnce() {
    if (uv.x < -1.0) discard;
}
#endif
