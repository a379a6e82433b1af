// A textured mesh in the world's light.

#include "surface.glsl"

uniform vec4 _Color = vec4(1.0);
uniform vec4 _MainTex_ST = vec4(1.0, 1.0, 0.0, 0.0);  // tiling and offset
uniform float _Emission;                              // how much of its own colour it gives off
uniform float _Unlit;

#ifdef VERTEX
void Displace(inout Surface surface) {
    surface.uv = surface.uv * _MainTex_ST.xy + _MainTex_ST.zw;
    surface.color *= _Color;
}
#else
void Paint(inout Surface surface) {
    surface.color *= texture(_MainTex, surface.uv);
    surface.emission = surface.color.rgb * _Emission;
    surface.unlit = _Unlit;
}
#endif
