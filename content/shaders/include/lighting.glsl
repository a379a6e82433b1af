// Ambient light, the sun with its shadows, a back light and the point lights in view.
// Without a GPU every number of a uniform is fetched anew for each few pixels, so the fragment stage gets by without.

#pragma keywords SUN_SHADOWS SOFT_SHADOWS POINT_LIGHTS

uniform vec3 _AmbientColor;
uniform vec3 _SunDirection;  // towards the sun
uniform vec3 _SunColor;
uniform vec3 _BackDirection;
uniform vec3 _BackColor;

uniform mat4 _ShadowMatrix;
uniform vec2 _ShadowParameters;  // strength, blur radius in map space
uniform sampler2DShadow _ShadowMap;

uniform vec4 _LampArea;  // the corner of the lamp map along x and z, and its size
uniform float _LampFloor;
uniform sampler2D _LampMap;

// How the lamp map is encoded: see lamp_map.glsl.
const float LAMP_MAX_BRIGHTNESS = 4.0;
const float LAMP_MAX_HEIGHT = 16.0;
const float LAMP_VERTICAL_REACH = 3.0;

// All that a shadow cannot take away.
vec3 SkyLight(vec3 normal) {
    return _AmbientColor + _BackColor * max(dot(normal, _BackDirection), 0.0);
}

vec3 SunLight(vec3 normal) {
    return _SunColor * max(dot(normal, _SunDirection), 0.0);
}

vec3 ShadowCoordinate(vec3 position) {
    return (_ShadowMatrix * vec4(position, 1.0)).xyz;
}

// Looking a step ahead of the surface makes the side that faces a lamp the brighter one.
vec3 LampCoordinate(vec3 position, vec3 normal) {
    vec2 ahead = position.xz + normal.xz * 0.3;
    return vec3((ahead - _LampArea.xy) / _LampArea.zw, position.y - _LampFloor);
}

#ifdef FRAGMENT
// 0 in full sun, 1 in full shadow.
float Shade(vec3 coordinate) {
#if defined(SOFT_SHADOWS) && defined(SUN_SHADOWS)
    vec3 reach = vec3(1.0, 0.4, 0.0) * _ShadowParameters.y;
    return 1.0 - 0.5 * (texture(_ShadowMap, coordinate + reach) + texture(_ShadowMap, coordinate - reach));
#elif defined(SUN_SHADOWS)
    return 1.0 - texture(_ShadowMap, coordinate);
#else
    return 0.0;
#endif
}

vec3 LampLight(vec3 coordinate) {
#ifdef POINT_LIGHTS
    vec4 lamps = texture(_LampMap, coordinate.xy);
    float above = (coordinate.z - lamps.a * LAMP_MAX_HEIGHT) / LAMP_VERTICAL_REACH;
    vec3 root = lamps.rgb * max(1.0 - above * above, 0.0);
    return root * root * LAMP_MAX_BRIGHTNESS;
#else
    return vec3(0.0);
#endif
}
#endif
