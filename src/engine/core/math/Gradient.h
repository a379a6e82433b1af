#pragma once

#include "engine/core/List.h"
#include "engine/core/math/Color.h"

namespace engine {

struct GradientColorKey {
    Color color = Color::WHITE;  // its alpha is not used
    float time = 0;

    bool operator==(const GradientColorKey&) const = default;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;

    bool operator==(const GradientAlphaKey&) const = default;
};

// Fixed takes the next key as it is, without blending.
enum class GradientMode { Blend, Fixed };

// A colour over the times 0 to 1. Colour and opacity have keys of their own; without keys it is opaque white.
struct Gradient {
    List<GradientColorKey> colorKeys;  // by rising time
    List<GradientAlphaKey> alphaKeys;  // by rising time
    GradientMode mode = GradientMode::Blend;

    static Gradient Between(Color start, Color end);

    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;
};

}  // namespace engine
