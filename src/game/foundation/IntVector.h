/*
 * Integer vectors of two and three components, with arithmetic that works component by component.
 * Operators that take a single int spread it over a whole vector and use the vector form, so both
 * follow the same rules. Conversion to a float vector is implicit, while the way back rounds and
 * must be written out. Equality and `GetHashCode` use the same components, which lets the
 * `std::hash` specializations at the end serve unordered containers.
 */
#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

// Both vectors round floats half to even, and a component divided by zero gives 0.

struct IntVector2 {
    int x = 0;
    int y = 0;

    constexpr IntVector2() = default;
    constexpr IntVector2(int x, int y) : x(x), y(y) {}
    // Both arguments must be ints or both floats, since a mix of the two is ambiguous and does not
    // compile. (2.5, 3.5) becomes (2, 4).
    IntVector2(float x, float y);
    explicit IntVector2(Vector2 vector) : IntVector2(vector.x, vector.y) {}
    // A float holds whole numbers exactly only up to 16777216, so a larger component may come back
    // changed.
    operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    // Returns a reference, so assigning to `V1()` changes `x`.
    int& V1() { return x; }
    int& V2() { return y; }

    float Magnitude() const;
    // The factor makes the order of the components matter: (1, 2) gives 399 and (2, 1) gives 795.
    int GetHashCode() const { return (x * 397) ^ y; }
    std::string ToString() const;

    IntVector2 operator+(IntVector2 other) const { return {x + other.x, y + other.y}; }
    IntVector2 operator-(IntVector2 other) const { return {x - other.x, y - other.y}; }
    // Multiplies by component and is no dot product: (2, 3) * (4, 5) is (8, 15).
    IntVector2 operator*(IntVector2 other) const { return {x * other.x, y * other.y}; }
    IntVector2 operator/(IntVector2 other) const;
    IntVector2 operator+(int amount) const { return *this + IntVector2(amount, amount); }
    IntVector2 operator-(int amount) const { return *this - IntVector2(amount, amount); }
    IntVector2 operator*(int factor) const { return *this * IntVector2(factor, factor); }
    IntVector2 operator/(int divisor) const { return *this / IntVector2(divisor, divisor); }

    // Whatever is compared here must stay in step with `GetHashCode`, because equal vectors must
    // have equal hashes.
    bool operator==(const IntVector2&) const = default;
    bool Equals(IntVector2 other) const { return *this == other; }
};

// Follows `IntVector2` in its constructors, conversions and operators, so a change of rule in one
// belongs in the other too.
struct IntVector3 {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr IntVector3() = default;
    constexpr IntVector3(int x, int y, int z) : x(x), y(y), z(z) {}
    IntVector3(float x, float y, float z);
    explicit IntVector3(Vector3 vector) : IntVector3(vector.x, vector.y, vector.z) {}
    operator Vector3() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }

    int& V1() { return x; }
    int& V2() { return y; }
    int& V3() { return z; }

    float Magnitude() const;
    // `z` has a factor of its own, so that trading it with `y` changes the hash: (0, 1, 0) gives 1
    // and (0, 0, 1) gives 384723.
    int GetHashCode() const { return (x * 397) ^ y ^ (z * 384723); }
    std::string ToString() const;

    IntVector3 operator+(IntVector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    IntVector3 operator-(IntVector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    IntVector3 operator*(IntVector3 other) const { return {x * other.x, y * other.y, z * other.z}; }
    // (7, 8, 9) / (2, 0, 3) is (3, 0, 3).
    IntVector3 operator/(IntVector3 other) const;
    IntVector3 operator+(int amount) const { return *this + IntVector3(amount, amount, amount); }
    IntVector3 operator-(int amount) const { return *this - IntVector3(amount, amount, amount); }
    IntVector3 operator*(int factor) const { return *this * IntVector3(factor, factor, factor); }
    IntVector3 operator/(int divisor) const { return *this / IntVector3(divisor, divisor, divisor); }

    bool operator==(const IntVector3&) const = default;
    bool Equals(IntVector3 other) const { return *this == other; }
};

}  // namespace MirelightTechnology

template <>
struct std::hash<MirelightTechnology::IntVector2> {
    // A negative hash turns into a very large `size_t`. That does no harm, as equal vectors still
    // get the same number.
    size_t operator()(MirelightTechnology::IntVector2 vector) const noexcept { return vector.GetHashCode(); }
};

template <>
struct std::hash<MirelightTechnology::IntVector3> {
    size_t operator()(MirelightTechnology::IntVector3 vector) const noexcept { return vector.GetHashCode(); }
};
