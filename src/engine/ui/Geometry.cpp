/*
 * Does the arithmetic for alignments and insets, and reads insets from their short forms in a
 * document.
 */
#include "engine/ui/Geometry.h"

#include "engine/reflect/Document.h"
#include "engine/reflect/Reflect.h"

namespace engine {

REFLECT_ENUM(Axis);
REFLECT_ENUM(Alignment);

REFLECT(Insets) {
    FIELD(left);
    FIELD(top);
    FIELD(right);
    FIELD(bottom);
    READ_WITH(ReadShortForm);
}

float LeadingShare(Alignment alignment, Axis axis) {
    // Relies on the enum running row by row, three to a row: BottomLeft is 6, so 6 % 3 = 0 gives 0
    // across and 6 / 3 = 2 gives 1 down.
    const int place = static_cast<int>(alignment);
    return static_cast<float>(axis == Axis::Horizontal ? place % 3 : place / 3) / 2;
}

Alignment Mirrored(Alignment alignment) {
    const int place = static_cast<int>(alignment);
    const int column = place % 3;
    return static_cast<Alignment>(place - column + (2 - column));
}

Rect Insets::Shrink(const Rect& rect) const {
    // The origin moves by `bottom`, not `top`, because y grows upwards here.
    return {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - top - bottom};
}

bool Insets::ReadShortForm(const Document& node, ReadContext&) {
    if (node.IsNumber()) {
        left = top = right = bottom = node.AsFloat();
        return true;
    }
    // Any other shape returns false with the insets untouched.
    if (!node.IsList() || node.Count() != 2) return false;
    left = right = node.At(0).AsFloat();
    top = bottom = node.At(1).AsFloat();
    return true;
}

}  // namespace engine
