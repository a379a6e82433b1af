/*
 * Small helpers for tolerant comparison, rounding, joining and parsing. The ordered comparisons
 * rest on `EqualsTo`, so for finite numbers and a positive epsilon exactly one of `EqualsTo`,
 * `More` and `Less` holds.
 */
#include "game/foundation/ValueExtensions.h"

namespace MirelightTechnology {

namespace ComparisonExtensions {

// The tolerance is absolute. From 128 upwards neighbouring floats are more than the default
// epsilon apart, so there it amounts to exact equality.
bool EqualsTo(float a, float b, float epsilon) { return Math::Abs(a - b) < epsilon; }

bool EqualsTo(Vector2 a, Vector2 b, float epsilon) {
    return EqualsTo(a.x, b.x, epsilon) && EqualsTo(a.y, b.y, epsilon);
}

bool EqualsOrMore(float a, float b, float epsilon) { return EqualsTo(a, b, epsilon) || a > b; }

bool EqualsOrLess(float a, float b, float epsilon) { return EqualsTo(a, b, epsilon) || a < b; }

bool More(float a, float b, float epsilon) { return !EqualsTo(a, b, epsilon) && a > b; }

bool Less(float a, float b, float epsilon) { return !EqualsTo(a, b, epsilon) && a < b; }

}  // namespace ComparisonExtensions

// The mask keeps the shift within the 32 bits of an int, as a longer one is undefined: bit 33 acts
// as bit 1 and gives 2.
int BoolExtensions::ToInt(bool value, int bit) { return value ? 1 << (bit & 31) : 0; }

int FloatExtensions::Round05(float value) {
    // A remainder of 0 means a half or a whole number. Rounding up turns 2.5 into 3 and -2.5 into
    // -2, and leaves whole numbers alone.
    return std::fmod(value, 0.5f) == 0 ? Math::CeilToInt(value) : Math::RoundToInt(value);
}

bool FloatExtensions::IsInteger(float value) { return Math::Abs(value - Math::Round(value)) < 0.0001f; }

std::string StringExtensions::ConcatWithSeparator(std::string_view text, std::string_view toAppend,
                                                  std::string_view separator) {
    return text.empty() ? std::string(toAppend) : Format("{}{}{}", text, separator, toAppend);
}

namespace NumericExtensions {

int ToInt32Invariant(std::string_view text, int defaultValue) {
    int value = 0;
    return Strings::TryParse(Strings::Trim(text), value) ? value : defaultValue;
}

std::string ToInvariantCultureString(int value) { return ToString(value); }

std::string ToInvariantCultureString(float value) { return ToString(value); }

}  // namespace NumericExtensions
}  // namespace MirelightTechnology
