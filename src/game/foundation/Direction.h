#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// A facing on the ground: Right is +x and Up is +z.
enum class Direction { None, Right, Up, Left, Down };

namespace DirectionExtensions {

// For anything but the four facings these three warn and give zero.
Vector3 ConvertToVector3(Direction direction);
Vector2 ConvertToVector2XZ(Direction direction);
float ConvertToSignedAngle(Direction direction);

// The nearest facing. A diagonal gives the horizontal one, and zero gives Right.
Direction ConvertFromVector2(Vector2 ground);
Direction ConvertFromVector3(Vector3 vector);
// The facing of the quarter that holds the angle, without snapping: 89 is still Right.
Direction ConvertFromSignedAngle(float degrees);

Direction ClockwiseDir(Direction direction);
Direction OppositeDir(Direction direction);
bool IsValid(Direction direction);

// The x of the normalised (x, y), and zero.
Vector2 ConvertVector3DirectionToVector2XZ(Vector3 vector);

}  // namespace DirectionExtensions
}  // namespace hollowmere
