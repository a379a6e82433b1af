// One direction of a nine-texel bell blur, read as five filtered samples.

#include "fullscreen.glsl"

uniform vec2 _Direction;  // texels

#ifdef FRAGMENT
vec4 Pair(float reach) {
    vec2 offset = _Direction * _MainTex_TexelSize.xy * reach;
    return texture(_MainTex, uv + offset) + texture(_MainTex, uv - offset);
}

void main() {
    BuildOnlyOnce();
    outColor = texture(_MainTex, uv) * 0.228 + Pair(1.385) * 0.316 + Pair(3.231) * 0.070;
}
#endif
