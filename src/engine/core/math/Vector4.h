/*
 * Four floats that serve as the columns of Matrix4 and as the working form of quaternions in
 * Quaternion.cpp, where they can be added and scaled freely before being normalized. The
 * arithmetic treats w like the other components; giving it a meaning is left to the caller.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math/Vector3.h"

namespace engine {

struct Vector4 {
    // The order of these fields matters: Matrix4::Data hands out a pointer to the first x, and the
    // numbers are read on from there, column by column.
    float x = 0;
    float y = 0;
    float z = 0;
    // Starts at 0, unlike the w of a Quaternion, so a default Vector4 is not the identity
    // rotation.
    float w = 0;

    static const Vector4 ZERO, ONE;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // With w at 0 a matrix's translation has no effect, which suits directions; pass 1 for a
    // position.
    constexpr explicit Vector4(Vector3 xyz, float w = 0) : x(xyz.x), y(xyz.y), z(xyz.z), w(w) {}

    constexpr Vector2 XY() const { return {x, y}; }
    // Drops w without dividing by it, so (2, 4, 6, 2) gives (2, 4, 6) and not (1, 2, 3).
    constexpr Vector3 XYZ() const { return {x, y, z}; }

    // Includes w: (1, 2, 2, 4) gives 25, and so a length of 5.
    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return Math::Sqrt(SqrMagnitude()); }

    // A vector too short to have a direction gives zero.
    Vector4 Normalized() const;
    void Normalize() { *this = Normalized(); }

    float& operator[](int axis);
    float operator[](int axis) const;

    // The pattern is applied to each component.
    std::string ToString(std::string_view pattern = "F2") const;

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static constexpr Vector4 LerpUnclamped(Vector4 from, Vector4 to, float t) { return from + (to - from) * t; }
    static constexpr Vector4 Lerp(Vector4 from, Vector4 to, float t) {
        // Blends straight between the ends, so two unit vectors give a shorter one in between;
        // Quaternion::Lerp normalizes afterwards for this reason.
        return LerpUnclamped(from, to, Math::Clamp01(t));
    }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator+(Vector4 other) const { return {x + other.x, y + other.y, z + other.z, w + other.w}; }
    constexpr Vector4 operator-(Vector4 other) const { return {x - other.x, y - other.y, z - other.z, w - other.w}; }
    constexpr Vector4 operator*(float factor) const { return {x * factor, y * factor, z * factor, w * factor}; }
    constexpr Vector4 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor, w / divisor}; }
    constexpr Vector4& operator+=(Vector4 other) { return *this = *this + other; }
    constexpr Vector4& operator-=(Vector4 other) { return *this = *this - other; }
    constexpr Vector4& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector4& operator/=(float divisor) { return *this = *this / divisor; }
    friend constexpr Vector4 operator*(float factor, Vector4 vector) { return vector * factor; }

    // Equal within Math::VECTOR_TOLERANCE; Equals is exact.
    constexpr bool operator==(Vector4 other) const {
        // A quaternion and its negative differ here although they are the same rotation;
        // Quaternion has its own == for that.
        return (*this - other).SqrMagnitude() < Math::VECTOR_TOLERANCE * Math::VECTOR_TOLERANCE;
    }
    constexpr bool Equals(Vector4 other) const { return x == other.x && y == other.y && z == other.z && w == other.w; }
};

inline constexpr Vector4 Vector4::ZERO{0, 0, 0, 0};
// w is 1 as well, so this is not Vector3::ONE widened with the default w.
inline constexpr Vector4 Vector4::ONE{1, 1, 1, 1};

}  // namespace engine
