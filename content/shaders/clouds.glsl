// The shadows of passing clouds: soft blotches of a dark colour over the world, as dense as the weather says. The
// same picture, drawn from above into a texture, tells the world's shaders where the sun is hidden.

#pragma blend alpha
#pragma depth off
#pragma cull off
#pragma queue 3000
#pragma keywords SELF_DRIFT CHEAP_CLOUDS

#include "common.glsl"

uniform vec4 _Color = vec4(0.08, 0.1, 0.2, 0.35);  // the shade, and how dark it gets
uniform float _CDensitydef05;                      // the weather's density on the world's clouds material
uniform float _CloudsDensity;                      // the same, handed to one draw
uniform float _CloudWindOffset;                    // how far the clouds have drifted
uniform float _CloudWindSpeed = 0.4;
uniform float _CloudWindAccel = 1.2;
uniform float _WindValue;
uniform float _CloudScale = 0.3;  // blotches per world unit

VARYING vec2 ground;
VARYING float coverageLow;
VARYING float coverageHigh;

float ValueNoise(vec2 point) {
    vec2 cell = floor(point) + 41.0;  // away from the origin, where the hash repeats itself
    vec2 along = fract(point);
    vec2 ease = along * along * (3.0 - 2.0 * along);
    float a = Hash(cell);
    float b = Hash(cell + vec2(1.0, 0.0));
    float c = Hash(cell + vec2(0.0, 1.0));
    float d = Hash(cell + vec2(1.0, 1.0));
    return mix(mix(a, b, ease.x), mix(c, d, ease.x), ease.y);
}

#ifdef VERTEX
void main() {
    vec3 world = ToWorld(vec4(inPosition, 1.0));
    float drift = _CloudWindOffset;
#ifdef SELF_DRIFT
    drift += _Time * (_CloudWindSpeed + _CloudWindAccel * clamp(_WindValue, 0.0, 1.0));
#endif
    ground = world.xz * _CloudScale + vec2(drift, drift * 0.35) * _CloudScale;
    // Denser weather lowers the threshold above which the noise is cloud.
    float density = clamp(max(_CDensitydef05, _CloudsDensity), 0.0, 1.0);
    float threshold = mix(0.62, 0.2, density);
    coverageLow = threshold - 0.12;
    coverageHigh = threshold + 0.12;
    gl_Position = ToClip(world);
}
#else
void main() {
    float noise = ValueNoise(ground);
#ifndef CHEAP_CLOUDS
    noise = noise * 0.65 + ValueNoise(ground * 2.3 + 17.0) * 0.35;
#endif
    float coverage = smoothstep(coverageLow, coverageHigh, noise);
    outColor = vec4(_Color.rgb, coverage * _Color.a);
}
#endif
