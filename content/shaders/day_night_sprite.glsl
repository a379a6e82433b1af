// A sprite that shows, and glows, only while its light is on: by night, by day or always, as its day-night sprite
// says. Laid over the unlit picture of the same thing, it lights a lantern at dusk.

#pragma cull off

#include "surface.glsl"

uniform vec4 _Color = vec4(1.0);
uniform float _Emission = 0.3;   // how much of its own colour it gives off while on
uniform float _LightMode = 2.0;  // 0 on at night, 1 on by day, 2 always
uniform float _SunLight = 1.0;   // the world's, 0 at night and 1 in full day

float LightOnShare() {
    float sun = clamp(_SunLight, 0.0, 1.0);
    if (_LightMode < 0.5) return 1.0 - sun;
    if (_LightMode < 1.5) return sun;
    return 1.0;
}

#ifdef VERTEX
void Displace(inout Surface surface) {
    surface.color *= _Color;
    surface.color.a *= LightOnShare();
}
#else
void Paint(inout Surface surface) {
    surface.color *= texture(_MainTex, surface.uv);
    surface.emission = surface.color.rgb * _Emission;
}
#endif
