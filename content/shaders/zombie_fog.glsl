// The green fog of a fighting level: a soft, slowly churning sheet over the ground.

#pragma blend alpha
#pragma depth test
#pragma cull off
#pragma queue 3000

#include "common.glsl"

uniform vec4 _FColor = vec4(0.42, 0.62, 0.3, 0.55);  // its colour; alpha is how thick it is

VARYING vec2 ground;
VARYING vec2 uv;
VARYING vec4 color;

#ifdef VERTEX
void main() {
    vec3 world = ToWorld(vec4(inPosition, 1.0));
    ground = world.xz * 0.7 + vec2(_Time * 0.05, _Time * 0.03);
    uv = inUv0.xy;
    color = _FColor;
    gl_Position = ToClip(world);
}
#else
void main() {
    float churn = 0.5 + 0.5 * sin(ground.x + sin(ground.y * 1.3)) * sin(ground.y * 0.8 - ground.x * 0.4);
    // Thin out towards the edges of the bank, so that it has no rim.
    vec2 fromEdge = min(uv, 1.0 - uv) * 2.0;
    float edge = smoothstep(0.0, 0.45, min(fromEdge.x, fromEdge.y) * (0.75 + 0.5 * churn));
    outColor = vec4(color.rgb, color.a * mix(0.6, 1.0, churn) * edge);
}
#endif
