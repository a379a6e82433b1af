// Texture times colour, blended: particles, lines and markers.

#pragma blend alpha
#pragma depth test
#pragma cull off
#pragma queue 3000

#pragma keywords USE_SUN_LIGHT_DEPENDENCY

#include "common.glsl"

uniform vec4 _Color = vec4(1.0);
uniform float _LightMode = 2.0;  // 0 shown at night, 1 by day, 2 always
uniform float _SunLight = 1.0;   // the world's, 0 at night and 1 in full day

// How much of the particle shows at this hour.
float LightOnShare() {
#ifdef USE_SUN_LIGHT_DEPENDENCY
    float sun = clamp(_SunLight, 0.0, 1.0);
    if (_LightMode < 0.5) return 1.0 - sun;
    if (_LightMode < 1.5) return sun;
#endif
    return 1.0;
}

VARYING vec2 uv;
VARYING vec4 color;

#ifdef VERTEX
void main() {
    uv = inUv0.xy;
    color = inColor * _Color;
    color.a *= LightOnShare();
    gl_Position = ToClip(ToWorld(vec4(inPosition, 1.0)));
}
#else
void main() {
    outColor = texture(_MainTex, uv) * color;
}
#endif
