// Adds up the point lights as seen from above, so that a lit pixel costs the same under one lamp as under thirty.
// The colour is the square root of the light, which spends the precision on the dim edges; alpha is the lamps' height.

#include "fullscreen.glsl"
#include "lighting.glsl"

const int MAX_POINT_LIGHTS = 32;

uniform int _PointLightCount;
uniform vec4 _PointLightPositions[MAX_POINT_LIGHTS];  // w is the range
uniform vec4 _PointLightColors[MAX_POINT_LIGHTS];

#ifdef FRAGMENT
void main() {
    BuildOnlyOnce();
    vec2 ground = _LampArea.xy + uv * _LampArea.zw;
    vec3 light = vec3(0.0);
    float heights = 0.0;
    float weights = 0.000001;
    for (int i = 0; i < _PointLightCount; ++i) {
        vec4 lamp = _PointLightPositions[i];
        vec2 away = (ground - lamp.xz) / lamp.w;
        float falloff = max(1.0 - dot(away, away), 0.0);
        vec3 added = _PointLightColors[i].rgb * falloff * falloff;
        light += added;
        heights += Luminance(added) * (lamp.y - _LampFloor);
        weights += Luminance(added);
    }
    outColor = vec4(sqrt(light / LAMP_MAX_BRIGHTNESS), heights / weights / LAMP_MAX_HEIGHT);
}
#endif
