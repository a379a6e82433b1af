#include "fullscreen.glsl"

#ifdef FRAGMENT
void main() {
    outColor = texture(_MainTex, uv);
}
#endif
