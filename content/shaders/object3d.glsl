// A world model: a mesh or an upright sprite that can be recoloured, shaken by a chop, felled, faded while it hides
// the player and tinted while it is selected. The values come from each slot's property block.

#pragma cull off
#pragma trims_sprites
#pragma keywords LUT

#include "surface.glsl"
#include "occlusion_fade.glsl"

uniform vec4 _Color = vec4(1.0);
uniform sampler2D _ReplaceLUT;        // a row of colours, looked up by the red of the texture
uniform float _IsTreeCrown;
uniform float _TreeChopAmplitude;     // how far a chop bends the crown, in units at the top
uniform float _UseCrownDeformOnly;
uniform float _TreeDestruction;       // 1 while a chop or a fall is shown
uniform float _TreeChopPhase;         // 0 to 1
uniform float _TreeDestrPhase;        // 0 to 1
uniform float _TreeHeight = 4.0;      // units
uniform vec4 _ObjectPivot;            // where the model stands; w is 1 when it is given
uniform float _Unlit;
uniform float _ReplaceBlue;
uniform vec4 _ReplaceBlueColor;
uniform vec4 _SelectionTintColor = vec4(1.0);
uniform float _SelectionTintAmount;

#ifdef VERTEX
vec3 Pivot() {
    return _ObjectPivot.w > 0.5 ? _ObjectPivot.xyz : ObjectOrigin();
}

// A chop shakes the crown from side to side, less and less; the higher a point, the further it moves.
vec3 Chopped(vec3 position, float height) {
    float share = clamp(height / max(_TreeHeight, 0.5), 0.0, 1.0);
    if (_UseCrownDeformOnly > 0.5 && _IsTreeCrown < 0.5) share = 0.0;
    float swing = sin(_TreeChopPhase * 18.85) * (1.0 - _TreeChopPhase);
    return position + vec3(swing * _TreeChopAmplitude * share * share, 0.0, 0.0);
}

// A fall tips the model over about its foot, to the right, faster towards the ground.
vec3 Felled(vec3 position, vec3 pivot) {
    float angle = _TreeDestrPhase * _TreeDestrPhase * 1.45;
    vec2 offset = position.xy - pivot.xy;
    float c = cos(angle);
    float s = sin(angle);
    return vec3(pivot.xy + vec2(offset.x * c + offset.y * s, -offset.x * s + offset.y * c), position.z);
}

void Displace(inout Surface surface) {
    surface.color *= _Color;
    if (_TreeDestruction > 0.5) {
        vec3 pivot = Pivot();
        surface.position = Chopped(surface.position, surface.position.y - pivot.y);
        surface.position = Felled(surface.position, pivot);
    }
}
#else
void Paint(inout Surface surface) {
    vec4 texel = texture(_MainTex, surface.uv);
    if (_ReplaceBlue > 0.5 && texel.b > 0.9 && texel.r < 0.1 && texel.g < 0.1) texel = _ReplaceBlueColor;
#ifdef LUT
    texel.rgb = texture(_ReplaceLUT, vec2(texel.r, 0.5)).rgb;
#endif
    surface.color *= texel;
    surface.color.rgb = mix(surface.color.rgb, _SelectionTintColor.rgb, _SelectionTintAmount);
    if (FadedAwayWhileItHidesThePlayer()) surface.color.a = 0.0;
    surface.unlit = _Unlit;
}
#endif
