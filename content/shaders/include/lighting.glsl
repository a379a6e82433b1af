// Ambient light, the sun with its shadows, a back light and the point lights in view.

#pragma keywords SUN_SHADOWS SOFT_SHADOWS POINT_LIGHTS

const int MAX_POINT_LIGHTS = 16;

uniform vec3 _AmbientColor;
uniform vec3 _SunDirection;  // towards the sun
uniform vec3 _SunColor;
uniform vec3 _BackDirection;
uniform vec3 _BackColor;

uniform mat4 _ShadowMatrix;
uniform vec2 _ShadowParameters;  // strength, blur radius in map space
uniform sampler2DShadow _ShadowMap;

uniform int _PointLightCount;
uniform vec4 _PointLightPositions[MAX_POINT_LIGHTS];  // w is 1 / range squared
uniform vec4 _PointLightColors[MAX_POINT_LIGHTS];

vec3 ShadowCoordinate(vec3 position) {
    return (_ShadowMatrix * vec4(position, 1.0)).xyz;
}

#ifdef FRAGMENT
// 1 in full sun, less in shadow.
float SunVisibility(vec3 coordinate) {
#if defined(SOFT_SHADOWS) && defined(SUN_SHADOWS)
    vec3 reach = vec3(_ShadowParameters.y, _ShadowParameters.y * 0.4, 0.0);
    float lit = 0.5 * (texture(_ShadowMap, coordinate + reach) + texture(_ShadowMap, coordinate - reach));
#elif defined(SUN_SHADOWS)
    float lit = texture(_ShadowMap, coordinate);
#else
    float lit = 1.0;
#endif
    return mix(1.0, lit, _ShadowParameters.x);
}

// Light wraps around corners, so that a lamp also brightens the flat sprites standing beside it.
vec3 PointLighting(vec3 position, vec3 normal) {
    vec3 total = vec3(0.0);
#ifdef POINT_LIGHTS
    for (int i = 0; i < _PointLightCount; ++i) {
        vec3 toLight = _PointLightPositions[i].xyz - position;
        float distanceSquared = dot(toLight, toLight) + 0.0001;
        float falloff = max(1.0 - distanceSquared * _PointLightPositions[i].w, 0.0);
        float facing = dot(normal, toLight) * inversesqrt(distanceSquared) * 0.4 + 0.6;
        total += _PointLightColors[i].rgb * (falloff * falloff * facing);
    }
#endif
    return total;
}

vec3 Lighting(vec3 position, vec3 normal, float sunVisibility) {
    vec3 sun = _SunColor * (max(dot(normal, _SunDirection), 0.0) * sunVisibility);
    vec3 back = _BackColor * max(dot(normal, _BackDirection), 0.0);
    return _AmbientColor + sun + back + PointLighting(position, normal);
}
#endif
