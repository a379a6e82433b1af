/*
 * Three ints for cells and sizes in space, with exact arithmetic and a matching hash for unordered
 * containers. Sums and products stay in int and must fit it, while lengths and distances are taken
 * as floats through Vector3.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/math/Vector3.h"

namespace engine {

// A cell of a grid, or a size in whole units.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    static const Vector3Int ZERO, ONE, UP, DOWN, LEFT, RIGHT, FORWARD, BACK;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x, int y, int z) : x(x), y(y), z(z) {}
    // The three roundings differ between whole numbers. For -1.5, FloorToInt gives -2 and
    // CeilToInt gives -1, so flooring is the one that keeps cells equally wide across zero.
    static Vector3Int RoundToInt(Vector3 vector);
    static Vector3Int FloorToInt(Vector3 vector);
    static Vector3Int CeilToInt(Vector3 vector);

    // The parentheses are needed: an int variable in braces does not convert to float implicitly.
    // Large coordinates are rounded to the nearest float.
    constexpr Vector3 ToVector3() const { return Vector3(x, y, z); }
    // The sum has to fit an int as well: three components of 30000 add up to 2700000000, which is
    // too large, though each square fits.
    constexpr int SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return ToVector3().Magnitude(); }
    std::string ToString() const;

    // The subtraction is done in int before the change to float, so nearby cells far from the
    // origin keep their exact offset.
    static float Distance(Vector3Int a, Vector3Int b) { return (a - b).Magnitude(); }
    static Vector3Int Min(Vector3Int a, Vector3Int b);
    static Vector3Int Max(Vector3Int a, Vector3Int b);

    constexpr Vector3Int operator-() const { return {-x, -y, -z}; }
    constexpr Vector3Int operator+(Vector3Int other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3Int operator-(Vector3Int other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3Int operator*(int factor) const { return {x * factor, y * factor, z * factor}; }
    // Drops the fraction, so both -1 and 1 divided by 2 give 0, and the block around zero is wider
    // than the others. A divisor of 0 is undefined behaviour.
    constexpr Vector3Int operator/(int divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vector3Int& operator+=(Vector3Int other) { return *this = *this + other; }
    constexpr Vector3Int& operator-=(Vector3Int other) { return *this = *this - other; }
    constexpr Vector3Int& operator*=(int factor) { return *this = *this * factor; }
    constexpr Vector3Int& operator/=(int divisor) { return *this = *this / divisor; }
    friend constexpr Vector3Int operator*(int factor, Vector3Int vector) { return vector * factor; }
    // Compares the ints exactly, as a hashed key requires: equal cells must have equal hashes.
    constexpr bool operator==(const Vector3Int&) const = default;
};

inline constexpr Vector3Int Vector3Int::ZERO{0, 0, 0};
inline constexpr Vector3Int Vector3Int::ONE{1, 1, 1};
inline constexpr Vector3Int Vector3Int::UP{0, 1, 0};
inline constexpr Vector3Int Vector3Int::DOWN{0, -1, 0};
inline constexpr Vector3Int Vector3Int::LEFT{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::RIGHT{1, 0, 0};
inline constexpr Vector3Int Vector3Int::FORWARD{0, 0, 1};
inline constexpr Vector3Int Vector3Int::BACK{0, 0, -1};

}  // namespace engine

template <>
struct std::hash<engine::Vector3Int> {
    size_t operator()(engine::Vector3Int cell) const noexcept {
        // Each axis has its own factor, so swapping coordinates usually changes the hash. Unsigned
        // arithmetic makes overflow wrap, which is well defined. Different cells may still
        // collide, and the container then tells them apart with ==.
        return static_cast<size_t>(cell.x) * 73856093 ^ static_cast<size_t>(cell.y) * 19349663 ^
               static_cast<size_t>(cell.z) * 83492791;
    }
};
