// Keeps the middle of a picture that was drawn wider than wanted, so that only its height grows.

#pragma name "Hidden/Ortho/AddVerticalOnlyCropX"

#include "fullscreen.glsl"

uniform float _CropXF = 1.0;  // how many times too wide the picture is

#ifdef FRAGMENT
void main() {
    BuildOnlyOnce();
    vec2 source = vec2(0.5 + (uv.x - 0.5) / max(_CropXF, 1.0), uv.y);
    outColor = texture(_MainTex, source);
}
#endif
