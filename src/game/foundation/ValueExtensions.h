#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

namespace ComparisonExtensions {

inline constexpr float DEFAULT_EPSILON = 0.00001f;

bool EqualsTo(float a, float b, float epsilon = DEFAULT_EPSILON);
bool EqualsTo(Vector2 a, Vector2 b, float epsilon = DEFAULT_EPSILON);
bool EqualsOrMore(float a, float b, float epsilon = DEFAULT_EPSILON);
bool EqualsOrLess(float a, float b, float epsilon = DEFAULT_EPSILON);
bool More(float a, float b, float epsilon = DEFAULT_EPSILON);
bool Less(float a, float b, float epsilon = DEFAULT_EPSILON);

}  // namespace ComparisonExtensions

namespace BoolExtensions {

// That bit alone when the value is true, else 0.
int ToInt(bool value, int bit = 0);

}  // namespace BoolExtensions

namespace FloatExtensions {

// Halves go up.
int Round05(float value);
bool IsInteger(float value);

}  // namespace FloatExtensions

namespace StringExtensions {

// No separator follows an empty text.
std::string ConcatWithSeparator(std::string_view text, std::string_view toAppend, std::string_view separator = "\n");

}  // namespace StringExtensions

namespace NumericExtensions {

int ToInt32Invariant(std::string_view text, int defaultValue = 0);
std::string ToInvariantCultureString(int value);
std::string ToInvariantCultureString(float value);

}  // namespace NumericExtensions

// Inside the game this needs its full name, because the game's namespace of the same name hides it.
namespace VectorExtensions {

constexpr Vector2 SetX(Vector2 vector, float x) { return {x, vector.y}; }
constexpr Vector2 SetY(Vector2 vector, float y) { return {vector.x, y}; }
constexpr Vector3 SetX(Vector3 vector, float x) { return vector.WithX(x); }
constexpr Vector3 SetY(Vector3 vector, float y) { return vector.WithY(y); }
constexpr Vector3 SetZ(Vector3 vector, float z) { return vector.WithZ(z); }

}  // namespace VectorExtensions
}  // namespace MirelightTechnology

namespace hollowmere::VectorExtensions {

// The point on the ground.
constexpr Vector3 XZ(Vector3 vector) { return vector.WithY(0); }
constexpr Vector3 XZ(Vector2 ground) { return Vector3::FromXZ(ground); }
constexpr Vector2 XZ2(Vector3 vector) { return vector.XZ(); }

}  // namespace hollowmere::VectorExtensions
