// The canvases' picture. Pure blue pixels are a marker: they take the colour that the vertices carry in uv2.
// Under a soft mask the alpha is scaled by the mask sprite's alpha where it covers the pixel.

#pragma keywords SOFT_MASK

#include "screen.glsl"
#include "soft_mask.glsl"

#ifdef FRAGMENT
void main() {
    vec4 pixel = texture(_MainTex, uv);
    bool isMarker = pixel.b - pixel.r - pixel.g > 0.98;
    outColor = (isMarker ? vec4(uv2.rgb, uv2.a * pixel.a) : pixel) * color;
#ifdef SOFT_MASK
    outColor.a *= SoftMaskShows();
#endif
}
#endif
