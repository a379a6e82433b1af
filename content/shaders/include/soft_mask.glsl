// How much of a pixel a soft mask lets through. The canvases set these values, and the SOFT_MASK keyword, for the
// graphics under a mask.

#ifdef FRAGMENT
uniform sampler2D _SoftMaskTex;
uniform vec4 _SoftMaskUv;           // the sprite's place in its texture: corner, size
uniform vec4 _SoftMaskOrigin;       // the first corner of the mask's rectangle, in pixels
uniform vec4 _SoftMaskFromScreen;   // rows of the matrix from a pixel offset to the rectangle's 0..1 coordinates
uniform vec4 _SoftMaskInvert;       // x: show where the sprite is clear; y: show outside the rectangle

float SoftMaskShows() {
    vec2 offset = gl_FragCoord.xy - _SoftMaskOrigin.xy;
    vec2 inRect = vec2(dot(_SoftMaskFromScreen.xy, offset), dot(_SoftMaskFromScreen.zw, offset));
    bool inside = all(greaterThanEqual(inRect, vec2(0.0))) && all(lessThanEqual(inRect, vec2(1.0)));
    if (!inside) return _SoftMaskInvert.y;
    float coverage = texture(_SoftMaskTex, _SoftMaskUv.xy + inRect * _SoftMaskUv.zw).a;
    return mix(coverage, 1.0 - coverage, _SoftMaskInvert.x);
}
#endif
