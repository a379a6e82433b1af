#pragma once

#include <string>

#include "engine/core/math/Vector2.h"

namespace engine {

// An upright rectangle, given by its lowest corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) {}
    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min, max - min}; }
    static constexpr Rect FromCenter(Vector2 center, Vector2 size) { return {center - size / 2, size}; }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }

    void SetPosition(Vector2 position) { *this = {position, Size()}; }
    void SetSize(Vector2 size) { *this = {Position(), size}; }
    void SetCenter(Vector2 center) { *this = FromCenter(center, Size()); }

    // The lower edges belong to the rectangle and the upper ones do not, so neighbours share no point.
    bool Contains(Vector2 point) const;
    bool Overlaps(const Rect& other) const;

    // Without width or height when the two do not overlap.
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;
    Rect Expanded(float margin) const;
    Vector2 ClosestPoint(Vector2 point) const;

    // Between points and fractions of the size, both limited to the rectangle.
    Vector2 NormalizedToPoint(Vector2 fraction) const;
    Vector2 PointToNormalized(Vector2 point) const;

    std::string ToString() const;
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
