#pragma once

#include "engine/core/math/Rect.h"
#include "engine/reflect/Reflected.h"

namespace engine {

class Document;
class ReadContext;

enum class Axis { Horizontal, Vertical };

inline float& Along(Vector2& vector, Axis axis) { return axis == Axis::Horizontal ? vector.x : vector.y; }
inline float Along(const Vector2& vector, Axis axis) { return axis == Axis::Horizontal ? vector.x : vector.y; }

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// 0, 0.5 or 1: the share of spare room that lies to the left of the content, or above it.
float LeadingShare(Alignment alignment, Axis axis);

// Left and right swapped.
Alignment Mirrored(Alignment alignment);

// Distances from the edges of a rectangle inwards. In YAML: `4`, `[sides, topAndBottom]` or all four.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    float Leading(Axis axis) const { return axis == Axis::Horizontal ? left : top; }
    float Total(Axis axis) const { return axis == Axis::Horizontal ? left + right : top + bottom; }
    Rect Shrink(const Rect& rect) const;
    bool operator==(const Insets&) const = default;

private:
    REFLECTED(Insets);
    bool ReadShortForm(const Document& node, ReadContext& context);
};

}  // namespace engine
