// Darkens creases. On a flat surface a point's depth is the mean of two opposite neighbours; in a crease it is deeper.
// _MainTex is the scene's depth.

#include "fullscreen.glsl"

#pragma blend additive

uniform vec2 _Reach;        // the radius in texture space
uniform float _DepthScale;  // turns a depth difference into radii
uniform int _PairCount;

#ifdef FRAGMENT
float Crease(float depth, vec2 offset) {
    offset = sign(offset) * min(abs(offset), min(uv, 1.0 - uv));  // both neighbours stay in the picture
    vec2 around = vec2(texture(_MainTex, uv + offset).r, texture(_MainTex, uv - offset).r);
    vec2 rise = (depth - around) * _DepthScale;
    // A neighbour far in front or behind belongs to something else, which must not leave a halo.
    float connected = clamp(3.0 - max(abs(rise.x), abs(rise.y)), 0.0, 1.0);
    return clamp(rise.x + rise.y - 0.1, 0.0, 1.0) * connected;
}

void main() {
    float depth = texture(_MainTex, uv).r;
    float total = 0.0;
    for (int i = 0; i < _PairCount; ++i) {
        float angle = 1.5708 + 2.39996 * float(i);
        float reach = 1.0 - 0.7 * float(i) / float(_PairCount);
        total += Crease(depth, vec2(cos(angle), sin(angle)) * _Reach * reach);
    }
    outColor = vec4(0.0, 0.0, 0.0, total / float(_PairCount));
}
#endif
