#include "fullscreen.glsl"

#ifdef FRAGMENT
void main() {
    BuildOnlyOnce();
    outColor = texture(_MainTex, uv);
}
#endif
