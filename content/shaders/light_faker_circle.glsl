// The round glow of a faked point light, added into the light texture that the world's shaders read.

#pragma name "Custom/Light Faker Circle"
#pragma blend additive
#pragma depth off
#pragma cull off
#pragma queue 3000

#include "common.glsl"

uniform vec4 _Color = vec4(1.0);
uniform float _Intensity = 1.0;
uniform vec4 _LocalOffset;  // where the glow's middle sits, in the circle's own units
uniform sampler2D _Cookie;

VARYING vec2 uv;

#ifdef VERTEX
void main() {
    uv = inUv0.xy;
    gl_Position = ToClip(ToWorld(vec4(inPosition + _LocalOffset.xyz, 1.0)));
}
#else
void main() {
    // Soft all the way to the rim, so that neighbouring lamps blend without a seam.
    float reach = clamp(1.0 - length(uv - 0.5) * 2.0, 0.0, 1.0);
    float falloff = reach * reach;
    vec3 glow = _Color.rgb * texture(_Cookie, uv).rgb * falloff * _Intensity;
    outColor = vec4(glow, 1.0);
}
#endif
