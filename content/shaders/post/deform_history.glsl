// Carries the grass's deformation over to the next picture: shifted by the art pixels the camera moved, so that it
// stays on the ground, and a little nearer to upright each time, so that trodden grass rises again.

#include "fullscreen.glsl"

uniform vec4 _Offset;               // art pixels, which are texels of the deformation texture
uniform float _Recovery = 0.015;    // of the way back to upright, each picture

#ifdef FRAGMENT
void main() {
    BuildOnlyOnce();
    vec2 from = uv - _Offset.xy * _MainTex_TexelSize.xy;
    vec4 neutral = vec4(0.5, 0.5, 0.0, 1.0);
    bool outside = any(lessThan(from, vec2(0.0))) || any(greaterThan(from, vec2(1.0)));
    vec4 history = outside ? neutral : texture(_MainTex, from);
    outColor = mix(history, neutral, _Recovery);
}
#endif
