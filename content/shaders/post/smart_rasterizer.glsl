// Enlarges pixel art by a factor that need not be whole: each texel keeps a hard middle and only the one screen pixel
// on its border blends with the neighbour, so pixels look even without blurring.

#pragma name "Hidden/SmartRasterizer"

#include "fullscreen.glsl"

#ifdef FRAGMENT
void main() {
    BuildOnlyOnce();
    vec2 texels = uv * _MainTex_TexelSize.zw;
    vec2 scale = max(_TargetSize.xy * _MainTex_TexelSize.xy, vec2(1.0));
    vec2 cell = floor(texels - 0.5) + 0.5;
    vec2 offset = clamp((texels - 0.5 - floor(texels - 0.5) - 0.5) * scale + 0.5, 0.0, 1.0);
    outColor = texture(_MainTex, (cell + offset) * _MainTex_TexelSize.xy);
}
#endif
