/*
 * A pair of floats with the arithmetic for positions, directions and sizes in the plane. Vectors
 * are passed and returned by value, and the operators build new ones, so only the assigning
 * operators, Normalize and writes to a component change a vector in place. The wider vector types
 * follow the same pattern and rest on this header.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math/Math.h"

namespace engine {

struct Vector2 {
    float x = 0;
    float y = 0;

    static const Vector2 ZERO, ONE, UP, DOWN, LEFT, RIGHT;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    // Needs no square root, so it is the cheaper choice for comparing lengths.
    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return Math::Sqrt(SqrMagnitude()); }

    // A vector too short to have a direction gives zero.
    Vector2 Normalized() const;
    void Normalize() { *this = Normalized(); }

    float& operator[](int axis);
    float operator[](int axis) const;

    // The pattern is applied to each component.
    std::string ToString(std::string_view pattern = "F2") const;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Goes past the ends when t is outside 0 to 1: from (0, 0) to (10, 20) with t 1.5 gives (15,
    // 30). Rounding can make t 1 miss `to` slightly.
    static constexpr Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) { return from + (to - from) * t; }
    static constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) {
        return LerpUnclamped(from, to, Math::Clamp01(t));
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static Vector2 Min(Vector2 a, Vector2 b);
    static Vector2 Max(Vector2 a, Vector2 b);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
    // `velocity` is a reference to the caller's variable, so each moving value needs a variable of
    // its own.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);
    static Vector2 Reflect(Vector2 direction, Vector2 normal);

    // From 0 to 180 degrees; 0 when either vector is zero.
    static float Angle(Vector2 from, Vector2 to);

    // Positive when the turn is anticlockwise.
    static constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

    // A quarter turn anticlockwise.
    static constexpr Vector2 Perpendicular(Vector2 direction) { return {-direction.y, direction.x}; }

    // Component by component, not a dot product: (2, 3) * (4, 5) is (8, 15).
    constexpr Vector2 operator*(Vector2 other) const { return Scale(*this, other); }
    // There is no test for zero; a zero component in `other` gives infinity or NaN in that
    // component alone.
    constexpr Vector2 operator/(Vector2 other) const { return {x / other.x, y / other.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector2& operator/=(float divisor) { return *this = *this / divisor; }
    // Lets the number stand on the left; a member operator needs the vector there.
    friend constexpr Vector2 operator*(float factor, Vector2 vector) { return vector * factor; }

    // Equal within Math::VECTOR_TOLERANCE; Equals is exact.
    constexpr bool operator==(Vector2 other) const {
        // Compares squares to avoid the root. Closeness does not carry over: a may equal b and b
        // equal c while a and c differ, so this equality does not suit hashed keys. A NaN
        // component makes the vector unequal even to itself.
        return (*this - other).SqrMagnitude() < Math::VECTOR_TOLERANCE * Math::VECTOR_TOLERANCE;
    }
    constexpr bool Equals(Vector2 other) const { return x == other.x && y == other.y; }
};

// Defined out here because the type is still incomplete inside its own body. `inline` lets many
// sources include the header without duplicate definitions.
inline constexpr Vector2 Vector2::ZERO{0, 0};
inline constexpr Vector2 Vector2::ONE{1, 1};
inline constexpr Vector2 Vector2::UP{0, 1};
inline constexpr Vector2 Vector2::DOWN{0, -1};
inline constexpr Vector2 Vector2::LEFT{-1, 0};
inline constexpr Vector2 Vector2::RIGHT{1, 0};

}  // namespace engine
