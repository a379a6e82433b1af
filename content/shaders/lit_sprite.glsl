// A sprite in the world's light.

#pragma cull off

#include "surface.glsl"

uniform vec4 _Color = vec4(1.0);
uniform float _Emission;  // how much of its own colour it gives off

#ifdef VERTEX
void Displace(inout Surface surface) {
    surface.color *= _Color;
}
#else
void Paint(inout Surface surface) {
    surface.color *= texture(_MainTex, surface.uv);
    surface.emission = surface.color.rgb * _Emission;
}
#endif
