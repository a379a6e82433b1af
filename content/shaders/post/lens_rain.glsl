// Drops that land on the lens, slide a little and dry. Each cell of a grid holds one drop at a time.

#include "fullscreen.glsl"

uniform float _Fade;

#ifdef FRAGMENT
const float ROWS = 7.0;

void main() {
    BuildOnlyOnce();
    vec2 grid = uv * vec2(_TargetSize.x * _TargetSize.w, 1.0) * ROWS;
    vec2 cell = floor(grid);
    float clock = _Time * 0.3 + Hash(cell) * 9.0;
    float age = fract(clock);
    vec2 seed = cell + floor(clock) * 17.0;
    vec2 centre = vec2(0.2, 0.5) + vec2(0.6, 0.3) * vec2(Hash(seed), Hash(seed + 5.0)) - vec2(0.0, 0.3 * age * age);
    vec2 fromCentre = (grid - cell - centre) / (0.06 + 0.08 * Hash(seed + 9.0));
    float present = step(Hash(seed + 13.0), _Fade * 0.5);
    float drop = (1.0 - smoothstep(0.7, 1.0, length(fromCentre))) * (1.0 - age) * present;
    vec4 scene = texture(_MainTex, uv - fromCentre * drop * 0.02);
    outColor = vec4(scene.rgb + drop * 0.08 * (fromCentre.y + 0.6), scene.a);
}
#endif
