// The build grid over a zone. Two data textures hold one pixel per cell, in tenths: the cell's state (red:
// available; green: busy 1, removable 2, unremovable 4; blue: a buff reaches it) and what the pointer selects (red:
// selected 1, the preview uses a buff 2; green: an area that a module must cover whole). The mesh covers the 200 by
// 200 cells in the middle of the textures; `_BuildMode` is 0 when placing, 1 when removing and 2 when moving.

#pragma blend alpha
#pragma depth test
#pragma cull off
#pragma queue 3000

#include "common.glsl"

uniform sampler2D _DataTex;
uniform sampler2D _SelectionTex;
uniform float _BuildMode = 0.0;

const float CELLS = 200.0;
const float TEXTURE = 512.0;
const float FIRST_CELL_TEXEL = 156.0;
const float LINE = 0.06;  // of a cell, on each side

VARYING vec2 uv;

#ifdef VERTEX
void main() {
    uv = inUv0.xy;
    gl_Position = ToClip(ToWorld(vec4(inPosition, 1.0)));
}
#else
float Tenths(float channel) { return floor(channel * 10.0 + 0.5); }

bool HasFlag(float value, float flag) { return mod(floor(value / flag), 2.0) >= 1.0; }

void main() {
    vec2 cell = floor(uv * CELLS);
    vec2 texel = (vec2(FIRST_CELL_TEXEL) + cell + 0.5) / TEXTURE;
    vec4 data = texture(_DataTex, texel);
    vec4 selection = texture(_SelectionTex, texel);
    if (data.a < 0.5) discard;

    vec2 inCell = fract(uv * CELLS);
    float border = step(inCell.x, LINE) + step(1.0 - LINE, inCell.x) + step(inCell.y, LINE) + step(1.0 - LINE, inCell.y);
    bool onLine = border > 0.0;

    bool available = Tenths(data.r) >= 1.0;
    float occupancy = Tenths(data.g);
    bool busy = HasFlag(occupancy, 1.0);
    bool removable = HasFlag(occupancy, 2.0);
    bool buffed = Tenths(data.b) >= 1.0;
    float selected = Tenths(selection.r);
    bool covering = Tenths(selection.g) >= 1.0;

    vec4 colour = vec4(0.0);
    if (!available) {
        colour = onLine ? vec4(0.1, 0.08, 0.12, 0.18) : vec4(0.0);
    } else if (_BuildMode > 0.5) {
        colour = onLine ? vec4(0.95, 0.92, 0.8, 0.25) : vec4(0.0);
        if (busy) colour = removable ? vec4(0.95, 0.62, 0.2, onLine ? 0.5 : 0.16) : vec4(0.45, 0.42, 0.45, onLine ? 0.45 : 0.18);
    } else {
        colour = onLine ? vec4(0.85, 0.95, 0.7, 0.3) : vec4(0.0);
        if (busy) colour = vec4(0.85, 0.25, 0.2, onLine ? 0.45 : 0.14);
    }
    if (buffed && available) colour = mix(colour, vec4(0.45, 0.75, 0.95, 0.35), 0.5);
    if (covering) colour = mix(colour, vec4(0.95, 0.85, 0.3, 0.4), 0.6);
    if (HasFlag(selected, 1.0)) colour = vec4(1.0, 0.85, 0.35, onLine ? 0.8 : 0.3);
    if (HasFlag(selected, 2.0)) colour = mix(colour, vec4(0.35, 0.85, 1.0, 0.5), 0.6);
    if (colour.a <= 0.0) discard;
    outColor = colour;
}
#endif
