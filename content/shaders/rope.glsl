// A rope hanging between two points, drawn on one flat quad. The quad's texture coordinates run from -1 to 1 across it
// (the start point at its centre); the rope sags below the straight line by its looseness and weight, and is drawn
// on a coarse grid so that it matches the pixel art.

#pragma blend alpha
#pragma depth test
#pragma cull off
#pragma queue 3000

#include "common.glsl"

uniform vec4 _StartPoint;
uniform vec4 _EndPoint;
uniform float _Looseness = 0.5;
uniform float _Thickness = 0.02;
uniform vec4 _RopeColor = vec4(1.0);
uniform float _EmissionIntensity = 0.3;
uniform float _GravityStrength = 2.0;
uniform float _Resolution = 256.0;
uniform float _AntiAliasing = 1.0;

VARYING vec2 uv;

#ifdef VERTEX
void main() {
    uv = inUv0.xy * 2.0 - 1.0;
    gl_Position = ToClip(ToWorld(vec4(inPosition, 1.0)));
}
#else
void main() {
    vec2 cells = vec2(_Resolution * 0.5);
    vec2 point = (floor(uv * cells) + 0.5) / cells;
    vec2 span = _EndPoint.xy - _StartPoint.xy;
    float along = abs(span.x) > 1e-5 ? (point.x - _StartPoint.x) / span.x : 0.5;
    if (along < 0.0 || along > 1.0) discard;

    float sag = _Looseness * _GravityStrength * 0.25 * 4.0 * along * (1.0 - along);
    float ropeY = mix(_StartPoint.y, _EndPoint.y, along) - sag;
    float distance = abs(point.y - ropeY);
    float edge = _AntiAliasing > 0.5 ? 1.0 / cells.y : 0.0;
    float coverage = 1.0 - smoothstep(_Thickness, _Thickness + edge, distance);
    if (coverage <= 0.0) discard;
    outColor = vec4(_RopeColor.rgb * (1.0 + _EmissionIntensity), _RopeColor.a * coverage);
}
#endif
