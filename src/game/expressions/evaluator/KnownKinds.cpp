/*
 * Works out, before a rule runs, which kind of number an operator will give: comparisons and
 * bitwise operators settle it alone, and arithmetic goes by both operands' kinds.
 */
#include "game/expressions/evaluator/KnownKinds.h"

namespace MirelightTechnology::operators {

namespace {

using enum KnownKind;

// A range test, so it holds only while the comparison operators stand side by side in `Operator`.
bool IsComparison(Operator operation) { return operation >= Operator::Equal && operation <= Operator::GreaterOrEqual; }

bool IsBitwise(Operator operation) { return operation >= Operator::BitwiseOr && operation <= Operator::ShiftRight; }

// As `Arithmetic` decides its result's kind.
KnownKind KindOfArithmetic(Operator operation, KnownKind a, KnownKind b) {
    if (a == Integer && b == Integer) return operation == Operator::Divide ? Real : Integer;
    // Tested before `Unknown`, since one single settles the result: Single with Unknown is Single.
    if (a == Single || b == Single) return Single;
    if (a == Unknown || b == Unknown) return Unknown;
    return Real;
}

}  // namespace

KnownKind KindOfInfix(Operator operation, KnownKind a, KnownKind b) {
    if (IsComparison(operation)) return Boolean;
    if (IsBitwise(operation)) return Integer;
    return KindOfArithmetic(operation, a, b);
}

KnownKind KindOfPrefix(Operator operation, KnownKind operand) {
    if (operation == Operator::Not) return Boolean;
    // Typed as a multiplication by an integer: Integer stays Integer, Boolean becomes Real.
    return KindOfArithmetic(Operator::Multiply, operand, Integer);
}

}  // namespace MirelightTechnology::operators
