#pragma once

#include "game/Prelude.h"

namespace hollowmere::MathUtilities {

Vector2 RadianToVector2(float radians);
Vector2 AngleToVector2(float degrees);

// A value beyond one end jumps to the other.
int ClampCycle(int value, int min, int max);
float ClampCycle(float value, float min, float max);

// The same, but the overshoot is kept, which is a true wrap only for a range that starts at 0. The float form wraps
// `max` itself too.
float ClampCycleWithinRange(int value, int min, int max);
float ClampCycleWithinRange(float value, float min, float max);

Vector2 Clamp(Vector2 value, Vector2 min, Vector2 max);

}  // namespace hollowmere::MathUtilities
