// Fading a picture while it hides the player: the occluder writes the value into the picture's property block.

#ifdef FRAGMENT
uniform float _TransparencyOcclusionValue;  // 0 shows the picture, 1 fades it as far as it goes

// Drops up to every other pixel, in a fixed pattern on the screen, so that what stands behind shows through.
bool FadedAway(float fade) {
    if (fade <= 0.0) return false;
    vec2 cell = floor(gl_FragCoord.xy);
    float pattern = fract((cell.x + cell.y * 2.0) * 0.25) + 0.125;
    return pattern < fade * 0.6;
}

bool FadedAwayWhileItHidesThePlayer() { return FadedAway(_TransparencyOcclusionValue); }
#endif
