// A sprite in the world's light. Lanterns, lit windows and candles use it too: by the light mode that their
// day-night sprite sets, they show and glow only while their light is on. A lamp post and its
// glass fade while they hide the player.

#pragma cull off
#pragma trims_sprites

#include "surface.glsl"
#include "occlusion_fade.glsl"

uniform vec4 _Color = vec4(1.0);
uniform float _Emission;         // how much of its own colour it gives off
// A hit blinks a sprite through these: one multiplies its colour, the other adds to it.
uniform vec4 _TintColor = vec4(1.0);
uniform vec4 _AdditiveTintColor = vec4(0.0);
uniform float _LightMode = 2.0;  // 0 shown at night, 1 by day, 2 always
uniform float _SunLight = 1.0;   // the world's, 0 at night and 1 in full day

#ifdef VERTEX
float LightOnShare() {
    float sun = clamp(_SunLight, 0.0, 1.0);
    if (_LightMode < 0.5) return 1.0 - sun;
    if (_LightMode < 1.5) return sun;
    return 1.0;
}

void Displace(inout Surface surface) {
    surface.color *= _Color;
    surface.color.a *= LightOnShare();
}
#else
void Paint(inout Surface surface) {
    surface.color *= texture(_MainTex, surface.uv);
    surface.color.rgb = surface.color.rgb * _TintColor.rgb + _AdditiveTintColor.rgb * _AdditiveTintColor.a;
    surface.emission = surface.color.rgb * _Emission;
    if (FadedAwayWhileItHidesThePlayer()) surface.color.a = 0.0;
}
#endif
