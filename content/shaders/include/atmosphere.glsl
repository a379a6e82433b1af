// The world's weather reaches every lit surface through these functions.

#pragma keywords USE_LIGHT_RT USE_CLOUDS_RT VERT_FOG

// The ground fog, which the weather's global fog sets.
uniform float _VertFog;
uniform vec4 _FogColor;
uniform float _FogLevel;
uniform float _FogHeight;
uniform float _FogPower = 1.0;
uniform float _FogIntensity;
uniform float _FogScale = 1.0;
uniform float _FogXScale = 1.0;
uniform float _FogPosition;
uniform float _FogNoiseIntensity;
uniform float _FogAmbientIntensity;
uniform vec4 _FogAdditionalLight;

// The clouds seen from above, where the platform draws their shadows into a texture.
uniform sampler2D _CloudsRT;
uniform mat4 _CloudsRTViewProjMatrix;
uniform float _CloudsRTIntensity;
uniform float _CloudsShadowStrength;

// Where a point lies in the clouds' texture, before the division by w. It is linear in the point, so the vertex stage
// works it out and the fragment stage gets it interpolated, which is the same and spares each pixel the matrix.
vec4 CloudsClip(vec3 position) {
    return _CloudsRTViewProjMatrix * vec4(position, 1.0);
}

// How much of the sun gets through the sky at a point, from its place in the clouds' texture.
float SkyVisibility(vec4 clip) {
#ifdef USE_CLOUDS_RT
    vec2 above = clip.xy / clip.w * 0.5 + 0.5;
    float cover = texture(_CloudsRT, above).a * _CloudsRTIntensity;
    return 1.0 - cover * _CloudsShadowStrength;
#else
    return 1.0;
#endif
}

// Faked point lights, drawn from the world camera's own view: a point finds its share where it lies on the screen.
uniform sampler2D _LightRT;
uniform mat4 _LightRTCameraVPMatrix;
uniform float _LightRTIntensity;

// Where a point lies in the light texture, before the division by w; like the clouds', worked out for each vertex.
vec4 LightClip(vec3 position) {
    return _LightRTCameraVPMatrix * vec4(position, 1.0);
}

// The light that falls on a point, given what the scene's lights add up to and its place in the light texture.
vec3 AdjustLight(vec3 light, vec4 clip) {
#ifdef USE_LIGHT_RT
    vec2 screen = clip.xy / clip.w * 0.5 + 0.5;
    return light + texture(_LightRT, screen).rgb * _LightRTIntensity;
#else
    return light;
#endif
}

// Slow rolling banks: two crossed waves that drift with the fog's position.
float FogBanks(vec3 position) {
    float along = position.x * 0.45 * _FogScale * _FogXScale + _FogPosition;
    float across = position.z * 0.6 * _FogScale - _FogPosition * 0.7;
    return 0.5 + 0.5 * sin(along) * sin(across + sin(along * 0.5));
}

float FogDensity(vec3 position) {
    float depth = clamp((_FogLevel + _FogHeight - position.y) / max(_FogHeight, 0.001), 0.0, 1.0);
    float density = pow(depth, _FogPower) * mix(1.0, FogBanks(position), clamp(_FogNoiseIntensity, 0.0, 1.0));
    return clamp(density * _FogIntensity, 0.0, 1.0);
}

// The colour that reaches the camera from a lit point. The weather switches the keyword on with its fog: without a
// graphics card both sides of the test below are paid for, and the fog's waves and power are a large part of a lit
// pixel's cost, so a clear day does without them.
vec3 ThroughAir(vec3 color, vec3 position) {
#ifdef VERT_FOG
    if (_VertFog < 0.5 || _FogIntensity <= 0.0) return color;
    vec3 fogColor = _FogColor.rgb * mix(vec3(1.0), _AmbientColor * 1.5, _FogAmbientIntensity) + _FogAdditionalLight.rgb;
    return mix(color, fogColor, FogDensity(position));
#else
    return color;
#endif
}
