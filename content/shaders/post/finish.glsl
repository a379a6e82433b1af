// Ambient occlusion, bloom, grading and vignette in one pass, since every full-size pass is dear without a GPU.

#pragma keywords OVERLAY GRADING GRADING_LUT VIGNETTE

#include "fullscreen.glsl"

uniform sampler2D _Overlay;  // bloom in the colour channels, occlusion in alpha
uniform vec3 _BloomColor;
uniform vec4 _OcclusionColor;  // alpha is the strength

uniform vec3 _ColorFilter;
uniform float _Saturation;
uniform float _Contrast;
uniform sampler2D _Lut;  // a strip of square slices: red along a slice, green upwards, blue from slice to slice
uniform vec4 _Lut_TexelSize;
uniform float _LutContribution;

uniform vec4 _VignetteColor;  // alpha is the strength

#ifdef FRAGMENT
vec3 LookUp(vec3 color) {
    float size = _Lut_TexelSize.w;
    vec3 cell = clamp(color, 0.0, 1.0) * (size - 1.0);
    float slice = min(floor(cell.b), size - 2.0);
    vec2 lower = (vec2(cell.r + slice * size, cell.g) + 0.5) * _Lut_TexelSize.xy;
    vec2 upper = lower + vec2(size * _Lut_TexelSize.x, 0.0);
    return mix(texture(_Lut, lower).rgb, texture(_Lut, upper).rgb, cell.b - slice);
}

void main() {
    BuildOnlyOnce();
    vec4 scene = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
    vec3 color = scene.rgb;
#ifdef OVERLAY
    vec4 overlay = texture(_Overlay, uv);
    color *= mix(vec3(1.0), _OcclusionColor.rgb, min(overlay.a * _OcclusionColor.a, 1.0));
    color += overlay.rgb * _BloomColor;
#endif
#ifdef GRADING
    color *= _ColorFilter;
    color = mix(vec3(Luminance(color)), color, _Saturation);
    color = (color - 0.5) * _Contrast + 0.5;
#endif
#ifdef GRADING_LUT
    color = mix(color, LookUp(color), _LutContribution);
#endif
#ifdef VIGNETTE
    vec2 fromCentre = uv - 0.5;
    color = mix(color, _VignetteColor.rgb, smoothstep(0.08, 0.55, dot(fromCentre, fromCentre)) * _VignetteColor.a);
#endif
    outColor = vec4(color, scene.a);
}
#endif
