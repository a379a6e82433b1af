// A lit sprite whose colours are swapped for others: skins, hair and armour of characters share one set of frames.
// The swap comes from colour pairs, from a palette strip (its top row holds the colours to find, its lower rows their
// replacements) or from a lookup strip laid out like the colour grading's.

#pragma cull off
#pragma trims_sprites
#pragma keywords USE_PARAMETER_COLOR_REPLACE USE_PALETTE_COLOR_REPLACE USE_LUT_COLOR_REPLACE

#include "surface.glsl"
#include "color_swap.glsl"

uniform vec4 _Color = vec4(1.0);
uniform float _Emission;
// A hit blinks a sprite through these: one multiplies its colour, the other adds to it.
uniform vec4 _TintColor = vec4(1.0);
uniform vec4 _AdditiveTintColor = vec4(0.0);

#ifdef VERTEX
void Displace(inout Surface surface) {
    surface.color *= _Color;
}
#else
void Paint(inout Surface surface) {
    vec4 texel = texture(_MainTex, surface.uv);
    texel.rgb = Swapped(texel.rgb);
    surface.color *= texel;
    surface.color.rgb = surface.color.rgb * _TintColor.rgb + _AdditiveTintColor.rgb * _AdditiveTintColor.a;
    surface.emission = surface.color.rgb * _Emission;
}
#endif
