/*
 * Turns angles into unit vectors and brings numbers back into a range. The cycling functions share
 * two templates, one that drops the overshoot and one that carries it over to the other end.
 */
#include "game/foundation/MathUtilities.h"

namespace hollowmere::MathUtilities {
namespace {

template <class Number>
Number JumpToOtherEnd(Number value, Number min, Number max) {
    // In a range of 0 to 10, both 11 and 15 give 0, and -1 gives 10.
    if (value > max) return min;
    return value < min ? max : value;
}

template <class Number>
Number Wrap(Number value, Number min, Number max, bool isPastMax) {
    // From 0 to 10, 13 gives 3 and -3 gives 7. The overshoot is clamped, not wrapped repeatedly,
    // so 25 gives 10.
    if (isPastMax) return min + Math::Clamp(value - max, min, max);
    return value < min ? max - Math::Clamp(min - value, min, max) : value;
}

}  // namespace

Vector2 RadianToVector2(float radians) { return {Math::Cos(radians), Math::Sin(radians)}; }

Vector2 AngleToVector2(float degrees) { return RadianToVector2(degrees * Math::DEG_TO_RAD); }

int ClampCycle(int value, int min, int max) { return JumpToOtherEnd(value, min, max); }

float ClampCycle(float value, float min, float max) { return JumpToOtherEnd(value, min, max); }

float ClampCycleWithinRange(int value, int min, int max) {
    // With `>` an int equal to `max` stays, where the float form below turns 10 into 0.
    return static_cast<float>(Wrap(value, min, max, value > max));
}

float ClampCycleWithinRange(float value, float min, float max) { return Wrap(value, min, max, value >= max); }

Vector2 Clamp(Vector2 value, Vector2 min, Vector2 max) {
    return {Math::Clamp(value.x, min.x, max.x), Math::Clamp(value.y, min.y, max.y)};
}

}  // namespace hollowmere::MathUtilities
