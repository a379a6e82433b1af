#pragma once

#include <string>

#include "engine/core/math/Vector3.h"

namespace engine {

// A rotation. A positive angle turns clockwise, seen from the tip of its axis.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static const Quaternion IDENTITY;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    // Turns about z, then x, then y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    // Points z along `forward`. A zero direction gives the identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::UP);

    // Each angle is at least 0 and below 360.
    Vector3 EulerAngles() const;
    Quaternion Normalized() const;
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    std::string ToString() const;

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Lerp(Quaternion from, Quaternion to, float t);
    static Quaternion Slerp(Quaternion from, Quaternion to, float t);
    static Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
    static Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees);

    // The right-hand rotation is applied first.
    Quaternion operator*(Quaternion other) const;
    Quaternion& operator*=(Quaternion other) { return *this = *this * other; }
    Vector3 operator*(Vector3 point) const;

    // The same rotation within about a sixth of a degree; Equals is exact.
    constexpr bool operator==(Quaternion other) const { return Math::Abs(Dot(*this, other)) > 0.999999f; }
    constexpr bool Equals(Quaternion other) const {
        return x == other.x && y == other.y && z == other.z && w == other.w;
    }
};

inline constexpr Quaternion Quaternion::IDENTITY{};

}  // namespace engine
