// The world's weather reaches every lit surface through these three functions.

// How much of the sun gets through the sky at a point.
float SkyVisibility(vec3 position) {
    return 1.0;
}

// The light that falls on a point, given what the scene's lights add up to.
vec3 AdjustLight(vec3 light, vec3 position) {
    return light;
}

// The colour that reaches the camera from a lit point.
vec3 ThroughAir(vec3 color, vec3 position) {
    return color;
}
