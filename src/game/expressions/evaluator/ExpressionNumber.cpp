/*
 * Rounds fractions to whole numbers and narrows whole numbers to int, throwing where the result
 * would not fit.
 */
#include "game/expressions/evaluator/ExpressionNumber.h"

namespace MirelightTechnology {

namespace {

constexpr double LONG_LIMIT = 9.2e18;

}  // namespace

int64_t ExpressionNumber::RoundedLong() const {
    const double number = std::nearbyint(Real());
    // The negated comparison makes NaN fail too; the limit lies just below 2^63, which keeps the
    // cast defined.
    if (!(std::abs(number) < LONG_LIMIT)) throw OverflowException(Format("{0} is no integer.", number));
    return static_cast<int64_t>(number);
}

int ExpressionNumber::Integer() const { return IntegerOf(Long()); }

int IntegerOf(int64_t number) {
    if (!std::in_range<int>(number)) throw OverflowException(Format("{0} is too large for an integer.", number));
    return static_cast<int>(number);
}

}  // namespace MirelightTechnology
