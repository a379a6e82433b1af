// Tufts of grass on the terrain, in the world's light: their tops sway with the wind, their roots stay put.

#pragma cull off

#include "surface.glsl"

uniform vec4 _Color = vec4(1.0);
uniform float _WindValue;          // the weather's, 0 to 1
uniform float _SwayReach = 0.04;   // how far a top moves in a calm breeze, in world units
uniform float _SwaySpeed = 1.7;    // waves a second
uniform float _BendReach = 0.22;   // how far a tip is pushed by a foot
// What presses the grass down, drawn from the world camera's view.
uniform sampler2D _ScreenDeformTex;
uniform mat4 _CameraVPMatrix;

// The push at a point: red and green are the push along x and z, 0.5 for none.
vec2 PushAt(vec3 position) {
    vec4 clip = _CameraVPMatrix * vec4(position, 1.0);
    vec2 screen = clip.xy / clip.w * 0.5 + 0.5;
    if (any(lessThan(screen, vec2(0.0))) || any(greaterThan(screen, vec2(1.0)))) return vec2(0.0);
    return texture(_ScreenDeformTex, screen).rg * 2.0 - 1.0;
}

#ifdef VERTEX
void Displace(inout Surface surface) {
    float wind = clamp(_WindValue, 0.0, 1.0);
    // The texture's top row is the tuft's tip; neighbouring tufts sway a little apart.
    float tip = surface.uv.y;
    float phase = _Time * _SwaySpeed * (1.0 + wind) + dot(surface.position.xz, vec2(0.9, 0.6));
    surface.position.x += sin(phase) * tip * _SwayReach * (0.5 + 2.5 * wind);
    // Pushed tips bend over and so stand lower.
    vec2 push = PushAt(surface.position) * tip;
    surface.position.xz += push * _BendReach;
    surface.position.y -= length(push) * _BendReach * 0.6;
    surface.color *= _Color;
}
#else
void Paint(inout Surface surface) {
    surface.color *= texture(_MainTex, surface.uv);
}
#endif
