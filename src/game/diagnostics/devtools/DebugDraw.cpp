/*
 * Breaks crosses, squares and boxes down into single debug lines, passing colour and duration on
 * unchanged.
 */
#include "game/diagnostics/devtools/DebugDraw.h"

#include "engine/render/Graphics.h"

namespace MirelightTechnology::DebugDraw {

// The size is the length of an arm, not of the whole line: size 2 at the origin draws from -2 to
// 2. DrawSquare takes the full side instead.
void DrawCross(Vector3 point, float size, Color color, float duration, bool xyPlane) {
    const Vector3 across = xyPlane ? Vector3{0, size, 0} : Vector3{0, 0, size};
    Graphics::DrawDebugLine(point - Vector3{size, 0, 0}, point + Vector3{size, 0, 0}, color, duration);
    Graphics::DrawDebugLine(point - across, point + across, color, duration);
}

void DrawSquare(Vector3 center, float size, Color color, float duration, bool xyPlane) {
    const float half = size / 2;
    const auto corner = [&](float dx, float dOther) {
        return xyPlane ? Vector3{center.x + dx, center.y + dOther, center.z}
                       : Vector3{center.x + dx, center.y, center.z + dOther};
    };
    // The corners follow the outline, so joining neighbours gives sides and not diagonals; the
    // modulo below joins corner 3 back to corner 0.
    const Vector3 corners[] = {corner(-half, -half), corner(-half, half), corner(half, half), corner(half, -half)};
    for (int i = 0; i < 4; ++i) Graphics::DrawDebugLine(corners[i], corners[(i + 1) % 4], color, duration);
}

void DrawBox(Vector3 center, Vector3 halfExtends, Color color, float duration) {
    // Each bit of the index picks the side on one axis: 5 is binary 101, so x and z are positive
    // and y is negative.
    const auto corner = [&](int index) {
        const float x = (index & 1) ? halfExtends.x : -halfExtends.x;
        const float y = (index & 2) ? halfExtends.y : -halfExtends.y;
        const float z = (index & 4) ? halfExtends.z : -halfExtends.z;
        return center + Vector3{x, y, z};
    };
    // An edge joins two corners whose indices differ in one bit.
    for (int from = 0; from < 8; ++from) {
        for (const int bit : {1, 2, 4}) {
            // Starting only where the bit is clear draws each edge once: 8 corners with 3 bits
            // give 24 pairs, half of them pass, and 12 edges remain.
            if (!(from & bit)) Graphics::DrawDebugLine(corner(from), corner(from | bit), color, duration);
        }
    }
}

}  // namespace MirelightTechnology::DebugDraw
