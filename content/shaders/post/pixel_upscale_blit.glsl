// Enlarges the world picture, which holds two texels per art pixel and a margin, to the screen. Each screen pixel
// shows the texel under it after the scroll, so art pixels stay whole while the camera moves by single screen pixels.

#pragma name "Hidden/PixelUpscaleBlit"

#include "fullscreen.glsl"

uniform float _PixelSize;  // screen pixels per art pixel
uniform vec2 _Offset;      // screen pixels, margin and scroll together
uniform vec2 _DstSize;     // the screen
uniform vec2 _SrcSize;     // the world picture

#ifdef FRAGMENT
void main() {
    BuildOnlyOnce();
    vec2 screenPixel = floor(uv * _DstSize) + 0.5;
    vec2 texel = (screenPixel + _Offset) * 2.0 / _PixelSize;
    outColor = texture(_MainTex, texel / _SrcSize);
}
#endif
