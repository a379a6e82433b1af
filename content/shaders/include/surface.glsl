// The frame of a lit shader. The including file defines Displace for the vertex stage and Paint for the fragment
// stage; lighting, shadows and the shadow pass follow from them.

#pragma keywords SHADOW_PASS

#include "common.glsl"
#include "lighting.glsl"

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
VARYING vec3 surfaceShadow;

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
    surfaceShadow = ShadowCoordinate(surface.position);
    gl_Position = ToClip(surface.position);
}
#else
#include "atmosphere.glsl"

uniform float _Cutoff = 0.5;
uniform float _Blended;         // 1 while the engine blends this draw, which makes the cut-off needless
uniform float _ReceiveShadows;

void Paint(inout Surface surface);

void main() {
    Surface surface = Surface(surfacePosition, surfaceNormal, surfaceUv, surfaceColor, vec3(0.0), 0.0);
    Paint(surface);
    if (surface.color.a < mix(_Cutoff, 0.002, _Blended)) discard;
#ifndef SHADOW_PASS
    float sun = mix(1.0, SunVisibility(surfaceShadow), _ReceiveShadows) * SkyVisibility(surface.position);
    vec3 light = AdjustLight(Lighting(surface.position, surface.normal, sun), surface.position);
    vec3 color = surface.color.rgb * mix(light, vec3(1.0), surface.unlit) + surface.emission;
    outColor = vec4(ThroughAir(color, surface.position), mix(1.0, surface.color.a, _Blended));
#endif
}
#endif
