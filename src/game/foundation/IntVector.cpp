/*
 * Rounding, length, text and division for the integer vectors. Both division operators go through
 * `Divide` for each component, so a zero in one divisor component leaves the others unaffected.
 */
#include "game/foundation/IntVector.h"

#include "engine/reflect/Reflect.h"

namespace MirelightTechnology {
namespace {

// Rounds toward zero, so 7 over -2 gives -3.
int Divide(int dividend, int divisor) {
    if (divisor == 0) return 0;
    return divisor == -1 ? -dividend : dividend / divisor;  // the processor traps on the lowest int over -1
}

}  // namespace

REFLECT(IntVector2) {
    FIELD(x);
    FIELD(y);
}

REFLECT(IntVector3) {
    FIELD(x);
    FIELD(y);
    FIELD(z);
}

IntVector2::IntVector2(float x, float y) : x(Math::RoundToInt(x)), y(Math::RoundToInt(y)) {}

// The squares are summed as ints and converted afterwards, so the sum must fit an int. Components
// up to 32767 either way do.
float IntVector2::Magnitude() const { return Math::Sqrt(static_cast<float>(x * x + y * y)); }

std::string IntVector2::ToString() const { return Format("({0},{1})", x, y); }

IntVector2 IntVector2::operator/(IntVector2 other) const { return {Divide(x, other.x), Divide(y, other.y)}; }

IntVector3::IntVector3(float x, float y, float z)
    : x(Math::RoundToInt(x)), y(Math::RoundToInt(y)), z(Math::RoundToInt(z)) {}

// With three squares in the int sum, components may go up to 26754 either way.
float IntVector3::Magnitude() const { return Math::Sqrt(static_cast<float>(x * x + y * y + z * z)); }

std::string IntVector3::ToString() const { return Format("({0},{1},{2})", x, y, z); }

IntVector3 IntVector3::operator/(IntVector3 other) const {
    return {Divide(x, other.x), Divide(y, other.y), Divide(z, other.z)};
}

}  // namespace MirelightTechnology
