// A lit sprite whose colours are swapped for others: skins, hair and armour of characters share one set of frames.
// The swap comes from colour pairs, from a palette strip (its top row holds the colours to find, its lower rows their
// replacements) or from a lookup strip laid out like the colour grading's.

#pragma cull off
#pragma trims_sprites
#pragma keywords USE_PARAMETER_COLOR_REPLACE USE_PALETTE_COLOR_REPLACE USE_LUT_COLOR_REPLACE

#include "surface.glsl"

uniform vec4 _Color = vec4(1.0);
uniform float _Emission;
// A hit blinks a sprite through these: one multiplies its colour, the other adds to it.
uniform vec4 _TintColor = vec4(1.0);
uniform vec4 _AdditiveTintColor = vec4(0.0);

#ifdef USE_PARAMETER_COLOR_REPLACE
uniform vec4 _RColor1A, _RColor2A, _RColor3A, _RColor4A, _RColor5A, _RColor6A, _RColor7A, _RColor8A, _RColor9A,
    _RColor10A, _RColor11A, _RColor12A, _RColor13A, _RColor14A, _RColor15A, _RColor16A, _RColor17A, _RColor18A,
    _RColor19A, _RColor20A;
uniform vec4 _RColor1B, _RColor2B, _RColor3B, _RColor4B, _RColor5B, _RColor6B, _RColor7B, _RColor8B, _RColor9B,
    _RColor10B, _RColor11B, _RColor12B, _RColor13B, _RColor14B, _RColor15B, _RColor16B, _RColor17B, _RColor18B,
    _RColor19B, _RColor20B;
#endif
#ifdef USE_PALETTE_COLOR_REPLACE
uniform sampler2D _Palette;
uniform vec4 _Palette_TexelSize;
#endif
#ifdef USE_LUT_COLOR_REPLACE
uniform sampler2D _ReplaceLUT;
uniform vec4 _ReplaceLUT_TexelSize;
#endif

#ifdef VERTEX
void Displace(inout Surface surface) {
    surface.color *= _Color;
}
#else
const float SAME_COLOR = 0.5 / 255.0;

bool Matches(vec3 a, vec3 b) {
    vec3 gap = abs(a - b);
    return max(gap.r, max(gap.g, gap.b)) < SAME_COLOR * 2.0;
}

#define SWAP(from, to) if (Matches(color, from.rgb)) return to.rgb;

vec3 Swapped(vec3 color) {
#ifdef USE_PARAMETER_COLOR_REPLACE
    SWAP(_RColor1A, _RColor1B) SWAP(_RColor2A, _RColor2B) SWAP(_RColor3A, _RColor3B) SWAP(_RColor4A, _RColor4B)
    SWAP(_RColor5A, _RColor5B) SWAP(_RColor6A, _RColor6B) SWAP(_RColor7A, _RColor7B) SWAP(_RColor8A, _RColor8B)
    SWAP(_RColor9A, _RColor9B) SWAP(_RColor10A, _RColor10B) SWAP(_RColor11A, _RColor11B)
    SWAP(_RColor12A, _RColor12B) SWAP(_RColor13A, _RColor13B) SWAP(_RColor14A, _RColor14B)
    SWAP(_RColor15A, _RColor15B) SWAP(_RColor16A, _RColor16B) SWAP(_RColor17A, _RColor17B)
    SWAP(_RColor18A, _RColor18B) SWAP(_RColor19A, _RColor19B) SWAP(_RColor20A, _RColor20B)
#endif
#ifdef USE_PALETTE_COLOR_REPLACE
    for (int x = 0; x < int(_Palette_TexelSize.z); ++x) {
        float u = (float(x) + 0.5) * _Palette_TexelSize.x;
        if (Matches(color, texture(_Palette, vec2(u, 2.5 * _Palette_TexelSize.y)).rgb)) {
            return texture(_Palette, vec2(u, 0.5 * _Palette_TexelSize.y)).rgb;
        }
    }
#endif
#ifdef USE_LUT_COLOR_REPLACE
    float size = _ReplaceLUT_TexelSize.w;
    vec3 cell = floor(clamp(color, 0.0, 1.0) * (size - 1.0) + 0.5);
    vec2 texel = (vec2(cell.r + cell.b * size, cell.g) + 0.5) * _ReplaceLUT_TexelSize.xy;
    return texture(_ReplaceLUT, texel).rgb;
#endif
    return color;
}

void Paint(inout Surface surface) {
    vec4 texel = texture(_MainTex, surface.uv);
    texel.rgb = Swapped(texel.rgb);
    surface.color *= texel;
    surface.color.rgb = surface.color.rgb * _TintColor.rgb + _AdditiveTintColor.rgb * _AdditiveTintColor.a;
    surface.emission = surface.color.rgb * _Emission;
}
#endif
