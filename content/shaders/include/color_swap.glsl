// Swaps a colour for another, as the characters' skins, hair and armour do: by colour pairs, by a palette strip (its
// top row holds the colours to find, its lower rows their replacements) or by a lookup strip laid out like the colour
// grading's. The shader that includes it declares the keywords.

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

#ifdef FRAGMENT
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
#endif
