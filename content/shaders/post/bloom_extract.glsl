// Keeps what is brighter than the threshold, at a quarter of the size.

#include "fullscreen.glsl"

uniform float _Threshold;
uniform float _SoftKnee;

#ifdef FRAGMENT
vec3 Excess(vec2 texels) {
    vec3 color = texture(_MainTex, uv + texels * _MainTex_TexelSize.xy).rgb;
    float brightness = max(color.r, max(color.g, color.b));
    float knee = _Threshold * _SoftKnee + 0.0001;
    float eased = clamp(brightness - _Threshold + knee, 0.0, 2.0 * knee);
    return color * max(eased * eased / (4.0 * knee), brightness - _Threshold) / max(brightness, 0.0001);
}

void main() {
    BuildOnlyOnce();
    vec3 total = Excess(vec2(-1.5, -0.5)) + Excess(vec2(0.5, -1.5)) + Excess(vec2(1.5, 0.5)) + Excess(vec2(-0.5, 1.5));
    outColor = vec4(total * 0.25, 0.0);
}
#endif
