// A portrait's layer of a character in the interface: the canvases' picture, marker blue included, with the
// character's colours swapped as his figure in the world has them, so that a portrait wears the colours chosen at the
// mirror.

#pragma keywords SOFT_MASK USE_PARAMETER_COLOR_REPLACE USE_PALETTE_COLOR_REPLACE USE_LUT_COLOR_REPLACE

#include "screen.glsl"
#include "soft_mask.glsl"
#include "color_swap.glsl"

#ifdef FRAGMENT
void main() {
    vec4 pixel = texture(_MainTex, uv);
    bool isMarker = pixel.b - pixel.r - pixel.g > 0.98;
    outColor = (isMarker ? vec4(uv2.rgb, uv2.a * pixel.a) : vec4(Swapped(pixel.rgb), pixel.a)) * color;
#ifdef SOFT_MASK
    outColor.a *= SoftMaskShows();
#endif
}
#endif
