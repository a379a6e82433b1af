// What the engine gives every shader.

uniform mat4 _ViewProjection;
uniform mat4 _InverseViewProjection;
uniform vec3 _CameraPosition;
uniform vec3 _CameraForward;
uniform vec4 _TargetSize;  // width, height, 1 / width, 1 / height
uniform float _Time;       // scaled seconds

uniform sampler2D _MainTex;

#ifdef VERTEX
#define VARYING out

layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec4 inVertexColor;
layout(location = 3) in vec4 inTangent;
layout(location = 4) in vec4 inModelRow0;
layout(location = 5) in vec4 inModelRow1;
layout(location = 6) in vec4 inModelRow2;
layout(location = 7) in vec4 inUv0;
layout(location = 8) in vec4 inUv1;  // further sets follow at locations 9 to 14
layout(location = 15) in vec4 inTint;

#define inColor (inVertexColor * inTint)

// Sprites, lines and particles arrive in world space, with the identity as their model matrix.
vec3 ToWorld(vec4 local) {
    return vec3(dot(inModelRow0, local), dot(inModelRow1, local), dot(inModelRow2, local));
}

vec3 ObjectOrigin() {
    return vec3(inModelRow0.w, inModelRow1.w, inModelRow2.w);
}

// The cofactor matrix keeps normals upright under uneven scale; the determinant's sign undoes a mirror.
vec3 NormalToWorld(vec3 normal) {
    vec3 x = cross(inModelRow1.xyz, inModelRow2.xyz);
    vec3 y = cross(inModelRow2.xyz, inModelRow0.xyz);
    vec3 z = cross(inModelRow0.xyz, inModelRow1.xyz);
    return normalize(vec3(dot(x, normal), dot(y, normal), dot(z, normal))) * sign(dot(x, inModelRow0.xyz));
}

vec4 ToClip(vec3 world) {
    return _ViewProjection * vec4(world, 1.0);
}
#else
#define VARYING in

layout(location = 0) out vec4 outColor;
#endif

float Luminance(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

// A repeatable number from 0 to 1 for a point.
float Hash(vec2 point) {
    vec3 mixed = fract(point.xyx * vec3(0.1137, 0.1379, 0.0973));
    mixed += dot(mixed, mixed.yzx + 27.17);
    return fract((mixed.x + mixed.y) * mixed.z);
}
