// Texture times colour, blended: particles, lines and markers.

#pragma blend alpha
#pragma depth test
#pragma cull off
#pragma queue 3000

#include "common.glsl"

uniform vec4 _Color = vec4(1.0);

VARYING vec2 uv;
VARYING vec4 color;

#ifdef VERTEX
void main() {
    uv = inUv0.xy;
    color = inColor * _Color;
    gl_Position = ToClip(ToWorld(vec4(inPosition, 1.0)));
}
#else
void main() {
    outColor = texture(_MainTex, uv) * color;
}
#endif
