/*
 * Three floats for positions, directions and scales in space, used by the rotations, planes, rays
 * and matrices. Conversions to and from Vector2 choose either the upright x-y plane or the ground,
 * and the caller must keep to one of them. Equality is tolerant, which the rotation code uses to
 * recognize zero vectors, and Equals is there for exact comparison.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math/Vector2.h"

namespace engine {

// Left-handed: x is right, y is up, z is forward. The ground is the x-z plane.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static const Vector3 ZERO, ONE, UP, DOWN, LEFT, RIGHT, FORWARD, BACK;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Explicit, so that a Vector2 meant for the ground cannot slip in as x and y unnoticed.
    constexpr explicit Vector3(Vector2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}
    // The second component becomes z: the ground point (3, 4) at height 2 gives (3, 2, 4).
    static constexpr Vector3 FromXZ(Vector2 ground, float y = 0) { return {ground.x, y, ground.y}; }

    constexpr Vector2 XY() const { return {x, y}; }
    // Undoes FromXZ apart from the height. The y of the result is this vector's z, so (3, 2, 4)
    // gives (3, 4).
    constexpr Vector2 XZ() const { return {x, z}; }
    // These three return a changed copy and leave the vector as it is; the result has to be
    // assigned to have an effect.
    constexpr Vector3 WithX(float newX) const { return {newX, y, z}; }
    constexpr Vector3 WithY(float newY) const { return {x, newY, z}; }
    constexpr Vector3 WithZ(float newZ) const { return {x, y, newZ}; }

    // Enough for comparing distances if the limit is squared as well: within 5 means at most 25.
    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return Math::Sqrt(SqrMagnitude()); }

    // A vector too short to have a direction gives zero.
    Vector3 Normalized() const;
    // A zero vector stays zero, so code that needs a real direction has to test for that
    // afterwards, as Quaternion::LookRotation does.
    void Normalize() { *this = Normalized(); }

    float& operator[](int axis);
    float operator[](int axis) const;

    // The pattern is applied to each component.
    std::string ToString(std::string_view pattern = "F2") const;

    // For two vectors of length 1 this is the cosine of the angle between them: 1 when they agree,
    // 0 at a right angle, -1 when opposite.
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }
    static constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) {
        // Limits t to 0 to 1, so the result stays between the ends; use LerpUnclamped to go beyond
        // them.
        return LerpUnclamped(from, to, Math::Clamp01(t));
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 Min(Vector3 a, Vector3 b);
    static Vector3 Max(Vector3 a, Vector3 b);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
    static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
    // The speed carried from one call to the next lives in the caller's `velocity`, which has to
    // persist between frames.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);
    static Vector3 Reflect(Vector3 direction, Vector3 normal);

    // From 0 to 180 degrees; 0 when either vector is zero.
    static float Angle(Vector3 from, Vector3 to);

    // Positive when the turn is clockwise, seen from the tip of the axis.
    static Vector3 Cross(Vector3 a, Vector3 b);
    static Vector3 Project(Vector3 vector, Vector3 direction);
    // Quaternion.cpp uses this to find an axis at right angles to a given direction.
    static Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal);

    // These two turn the direction and change the length separately.
    static Vector3 Slerp(Vector3 from, Vector3 to, float t);
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxDegrees, float maxLengthChange);

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    // Dividing by 0 raises no error; components become infinite or NaN and spread through later
    // arithmetic.
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector3& operator/=(float divisor) { return *this = *this / divisor; }
    friend constexpr Vector3 operator*(float factor, Vector3 vector) { return vector * factor; }

    // Equal within Math::VECTOR_TOLERANCE; Equals is exact.
    constexpr bool operator==(Vector3 other) const {
        // The limit applies to the length of the difference, not to each component, and it does
        // not grow with the vectors. Far from the origin, where floats lie further apart, it
        // amounts to exact comparison.
        return (*this - other).SqrMagnitude() < Math::VECTOR_TOLERANCE * Math::VECTOR_TOLERANCE;
    }
    constexpr bool Equals(Vector3 other) const { return x == other.x && y == other.y && z == other.z; }
};

// The axis constants fix the handedness that Quaternion relies on: Euler turns about RIGHT, UP and
// FORWARD as x, y and z.
inline constexpr Vector3 Vector3::ZERO{0, 0, 0};
inline constexpr Vector3 Vector3::ONE{1, 1, 1};
inline constexpr Vector3 Vector3::UP{0, 1, 0};
inline constexpr Vector3 Vector3::DOWN{0, -1, 0};
inline constexpr Vector3 Vector3::LEFT{-1, 0, 0};
inline constexpr Vector3 Vector3::RIGHT{1, 0, 0};
inline constexpr Vector3 Vector3::FORWARD{0, 0, 1};
inline constexpr Vector3 Vector3::BACK{0, 0, -1};

}  // namespace engine
