// The shape of a mask in a screen-space batch: where its picture is not transparent.

#include "screen.glsl"

#ifdef FRAGMENT
void main() {
    if (texture(_MainTex, uv).a < 0.01) discard;
    outColor = vec4(1.0);
}
#endif
