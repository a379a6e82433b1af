/*
 * A pair of ints with exact arithmetic and equality, plus a hash that lets cells serve as keys in
 * unordered containers. Lengths and distances go through Vector2 and come out as floats, while
 * conversions back must name their rounding.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/math/Vector2.h"

namespace engine {

// A cell of a grid, or a size in whole units.
struct Vector2Int {
    int x = 0;
    int y = 0;

    static const Vector2Int ZERO, ONE, UP, DOWN, LEFT, RIGHT;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}
    static Vector2Int RoundToInt(Vector2 vector);
    static Vector2Int FloorToInt(Vector2 vector);
    static Vector2Int CeilToInt(Vector2 vector);

    // Parentheses permit the conversion from int to float, which braces would reject as narrowing.
    // Floats hold whole numbers exactly up to 16777216; beyond that, neighbouring cells can merge.
    constexpr Vector2 ToVector2() const { return Vector2(x, y); }
    // Stays in int, so it overflows once a component reaches 46341. Magnitude squares floats
    // instead and has no such limit.
    constexpr int SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return ToVector2().Magnitude(); }
    std::string ToString() const;

    static float Distance(Vector2Int a, Vector2Int b) { return (a - b).Magnitude(); }
    static Vector2Int Min(Vector2Int a, Vector2Int b);
    static Vector2Int Max(Vector2Int a, Vector2Int b);

    constexpr Vector2Int operator-() const { return {-x, -y}; }
    constexpr Vector2Int operator+(Vector2Int other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2Int operator-(Vector2Int other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2Int operator*(int factor) const { return {x * factor, y * factor}; }
    // Rounds towards zero, so (-3, 3) / 2 is (-1, 1), where FloorToInt on the halved floats would
    // give -2 for x. The divisor must not be 0.
    constexpr Vector2Int operator/(int divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vector2Int& operator+=(Vector2Int other) { return *this = *this + other; }
    constexpr Vector2Int& operator-=(Vector2Int other) { return *this = *this - other; }
    constexpr Vector2Int& operator*=(int factor) { return *this = *this * factor; }
    constexpr Vector2Int& operator/=(int divisor) { return *this = *this / divisor; }
    friend constexpr Vector2Int operator*(int factor, Vector2Int vector) { return vector * factor; }
    constexpr bool operator==(const Vector2Int&) const = default;
};

inline constexpr Vector2Int Vector2Int::ZERO{0, 0};
inline constexpr Vector2Int Vector2Int::ONE{1, 1};
inline constexpr Vector2Int Vector2Int::UP{0, 1};
inline constexpr Vector2Int Vector2Int::DOWN{0, -1};
inline constexpr Vector2Int Vector2Int::LEFT{-1, 0};
inline constexpr Vector2Int Vector2Int::RIGHT{1, 0};

}  // namespace engine

// Must be seen before the first unordered container of cells is used, which is why it sits beside
// the type.
template <>
struct std::hash<engine::Vector2Int> {
    size_t operator()(engine::Vector2Int cell) const noexcept {
        // The casts come first so that negative coordinates wrap around as unsigned numbers
        // instead of overflowing int. Multiplication binds tighter than ^, and the differing
        // factors keep (1, 0) and (0, 1) apart.
        return static_cast<size_t>(cell.x) * 73856093 ^ static_cast<size_t>(cell.y) * 19349663;
    }
};
