// The canvases' picture. Pure blue pixels are a marker: they take the colour that the vertices carry in uv2.

#include "screen.glsl"

#ifdef FRAGMENT
void main() {
    vec4 pixel = texture(_MainTex, uv);
    bool isMarker = pixel.b - pixel.r - pixel.g > 0.98;
    outColor = (isMarker ? vec4(uv2.rgb, uv2.a * pixel.a) : pixel) * color;
}
#endif
