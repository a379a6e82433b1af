// A tinted picture in a screen-space batch.

#include "screen.glsl"

#ifdef FRAGMENT
void main() {
    outColor = texture(_MainTex, uv) * color;
}
#endif
