#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

// Outlines drawn with the engine's debug lines, for a while and in a colour.
namespace DebugDraw {

// Two lines through the point, along x and along y (in the xy plane) or z.
void DrawCross(Vector3 point, float size, Color color, float duration, bool xyPlane);
// A square of the given side around the centre, in the xy plane or the xz plane.
void DrawSquare(Vector3 center, float size, Color color, float duration, bool xyPlane);
// The twelve edges of the axis-aligned box.
void DrawBox(Vector3 center, Vector3 halfExtends, Color color, float duration);

}  // namespace DebugDraw

}  // namespace MirelightTechnology
