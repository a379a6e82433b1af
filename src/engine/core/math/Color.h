#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math/Vector4.h"

namespace engine {

// Channels run from 0 to 1 and may exceed 1 for light. A new colour is transparent black.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static const Color CLEAR, BLACK, WHITE, GRAY, RED, GREEN, BLUE, YELLOW, CYAN, MAGENTA;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    // Hue, saturation and value all run from 0 to 1.
    static Color FromHsv(float hue, float saturation, float value);
    void ToHsv(float& hue, float& saturation, float& value) const;

    // Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a common name such as "red". Failure leaves `color` alone.
    static bool TryParse(std::string_view text, Color& color);

    // Upper-case digits without the "#".
    std::string ToHexRgb() const;
    std::string ToHexRgba() const;
    std::string ToString() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vector4 ToVector4() const { return {r, g, b, a}; }
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

    static constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
    static constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Math::Clamp01(t)); }

    // Arithmetic includes the alpha channel.
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr Color operator/(float divisor) const { return {r / divisor, g / divisor, b / divisor, a / divisor}; }
    constexpr Color& operator+=(Color other) { return *this = *this + other; }
    constexpr Color& operator*=(Color other) { return *this = *this * other; }
    constexpr Color& operator*=(float factor) { return *this = *this * factor; }
    friend constexpr Color operator*(float factor, Color color) { return color * factor; }

    // Equal within Math::VECTOR_TOLERANCE; Equals is exact.
    constexpr bool operator==(Color other) const { return ToVector4() == other.ToVector4(); }
    constexpr bool Equals(Color other) const { return ToVector4().Equals(other.ToVector4()); }
};

inline constexpr Color Color::CLEAR{0, 0, 0, 0};
inline constexpr Color Color::BLACK{0, 0, 0};
inline constexpr Color Color::WHITE{1, 1, 1};
inline constexpr Color Color::GRAY{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::RED{1, 0, 0};
inline constexpr Color Color::GREEN{0, 1, 0};
inline constexpr Color Color::BLUE{0, 0, 1};
inline constexpr Color Color::YELLOW{1, 1, 0};
inline constexpr Color Color::CYAN{0, 1, 1};
inline constexpr Color Color::MAGENTA{1, 0, 1};

// A colour as pixels and vertices store it. It converts to and from Color by itself.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    Color32(Color color);
    constexpr operator Color() const { return Color(r, g, b, a) / 255; }

    std::string ToString() const;
    constexpr bool operator==(const Color32&) const = default;
};

}  // namespace engine
