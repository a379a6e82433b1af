// Tufts of grass on the terrain, in the world's light: their tops sway with the wind, their roots stay put.

#pragma cull off

#include "surface.glsl"

uniform vec4 _Color = vec4(1.0);
uniform float _WindValue;          // the weather's, 0 to 1
uniform float _SwayReach = 0.04;   // how far a top moves in a calm breeze, in world units
uniform float _SwaySpeed = 1.7;    // waves a second

#ifdef VERTEX
void Displace(inout Surface surface) {
    float wind = clamp(_WindValue, 0.0, 1.0);
    // The texture's top row is the tuft's tip; neighbouring tufts sway a little apart.
    float tip = surface.uv.y;
    float phase = _Time * _SwaySpeed * (1.0 + wind) + dot(surface.position.xz, vec2(0.9, 0.6));
    surface.position.x += sin(phase) * tip * _SwayReach * (0.5 + 2.5 * wind);
    surface.color *= _Color;
}
#else
void Paint(inout Surface surface) {
    surface.color *= texture(_MainTex, surface.uv);
}
#endif
