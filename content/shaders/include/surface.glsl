// The frame of a lit shader. The including file defines Displace for the vertex stage and Paint for the fragment
// stage; lighting, shadows and the shadow pass follow from them. Light is worked out for each vertex, unless the file
// defines PIXEL_NORMALS first because its Paint changes the normal.

#pragma keywords SHADOW_PASS

#include "common.glsl"
#include "lighting.glsl"
#include "atmosphere.glsl"

struct Surface {
    vec3 position;  // world space
    vec3 normal;
    vec2 uv;
    vec4 color;     // Paint receives the vertex colour and leaves the surface's
    vec3 emission;
    float unlit;    // 1 shows the colour as it is
};

VARYING vec2 surfaceUv;
VARYING vec4 surfaceColor;
VARYING vec3 surfacePosition;
VARYING vec3 surfaceNormal;
VARYING vec3 surfaceSky;
VARYING vec3 surfaceSun;
VARYING vec4 surfaceShadow;  // w is the strength
VARYING vec3 surfaceLamps;
#ifdef USE_CLOUDS_RT
VARYING vec4 surfaceCloudsClip;
#endif
#ifdef USE_LIGHT_RT
VARYING vec4 surfaceLightClip;
#endif

uniform float _Cutoff = 0.5;
uniform float _Blended;  // 1 while the engine blends this draw, which makes the cut-off needless
uniform float _ReceiveShadows;

#ifdef VERTEX
void Displace(inout Surface surface);

void main() {
    vec3 position = ToWorld(vec4(inPosition, 1.0));
    Surface surface = Surface(position, NormalToWorld(inNormal), inUv0.xy, inColor, vec3(0.0), 0.0);
    Displace(surface);
    surfaceUv = surface.uv;
    surfaceColor = surface.color;
    surfacePosition = surface.position;
    surfaceNormal = surface.normal;
    surfaceSky = SkyLight(surface.normal);
    surfaceSun = SunLight(surface.normal);
    surfaceShadow = vec4(ShadowCoordinate(surface.position), _ShadowParameters.x * _ReceiveShadows);
    surfaceLamps = LampCoordinate(surface.position, surface.normal);
#ifdef USE_CLOUDS_RT
    surfaceCloudsClip = CloudsClip(surface.position);
#endif
#ifdef USE_LIGHT_RT
    surfaceLightClip = LightClip(surface.position);
#endif
    gl_Position = ToClip(surface.position);
}
#else
void Paint(inout Surface surface);

#ifdef USE_CLOUDS_RT
#define CLOUDS_CLIP surfaceCloudsClip
#else
#define CLOUDS_CLIP vec4(0.0)
#endif
#ifdef USE_LIGHT_RT
#define LIGHT_CLIP surfaceLightClip
#else
#define LIGHT_CLIP vec4(0.0)
#endif

vec3 LightOn(Surface surface) {
    float sunVisibility = (1.0 - Shade(surfaceShadow.xyz) * surfaceShadow.w) * SkyVisibility(CLOUDS_CLIP);
#ifdef PIXEL_NORMALS
    vec3 daylight = SkyLight(surface.normal) + SunLight(surface.normal) * sunVisibility;
#else
    vec3 daylight = surfaceSky + surfaceSun * sunVisibility;
#endif
    return AdjustLight(daylight + LampLight(surfaceLamps), LIGHT_CLIP);
}

void main() {
    Surface surface = Surface(surfacePosition, surfaceNormal, surfaceUv, surfaceColor, vec3(0.0), 0.0);
    Paint(surface);
    if (surface.color.a < mix(_Cutoff, 0.002, _Blended)) discard;
#ifndef SHADOW_PASS
    vec3 color = surface.color.rgb * mix(LightOn(surface), vec3(1.0), surface.unlit) + surface.emission;
    outColor = vec4(ThroughAir(color, surface.position), mix(1.0, surface.color.a, _Blended));
#endif
}
#endif
