#pragma once

#include "game/expressions/evaluator/ExpressionNode.h"

// How the operators act on flags, numbers and general values. Both the tree walk and the compiled program use these,
// so that a rule gives the same answer whichever way it runs.
namespace MirelightTechnology::operators {

inline constexpr int SHIFT_MASK = 31;

[[noreturn]] void FailDivisionByZero();

inline int64_t CalculateIntegers(Operator operation, int64_t a, int64_t b) {
    switch (operation) {
        case Operator::Add: return a + b;
        case Operator::Subtract: return a - b;
        case Operator::Multiply: return a * b;
        default:
            if (b == 0) FailDivisionByZero();
            return b == -1 ? 0 : a % b;
    }
}

inline double CalculateReals(Operator operation, double a, double b) {
    switch (operation) {
        case Operator::Add: return a + b;
        case Operator::Subtract: return a - b;
        case Operator::Multiply: return a * b;
        case Operator::Divide: return a / b;
        default: return std::fmod(a, b);
    }
}

// A flag or a number as the arithmetic reads it: `ExpressionNumber`, or a number whose kind is known beforehand.
template <class Number>
concept NumberLike = requires(const Number& number) {
    { number.IsSingle() } -> std::same_as<bool>;
    { number.Real() } -> std::same_as<double>;
};

// Add, Subtract, Multiply, Modulus or Divide: two integers give an integer but for a division, a single fraction
// gives a single.
template <NumberLike Left, NumberLike Right>
ExpressionNumber Arithmetic(Operator operation, const Left& a, const Right& b) {
    if (a.IsInteger() && b.IsInteger() && operation != Operator::Divide) {
        return CalculateIntegers(operation, a.Long(), b.Long());
    }
    const double result = CalculateReals(operation, a.Real(), b.Real());
    if (a.IsSingle() || b.IsSingle()) return static_cast<float>(result);
    return result;
}

inline ExpressionValue Arithmetic(Operator operation, const ExpressionValue& a, const ExpressionValue& b) {
    return Calculate(operation, a, b);
}

// Not, Plus or Minus.
template <class Value>
Value ApplyPrefix(Operator operation, const Value& operand) {
    if (operation == Operator::Not) return !operand.Boolean();
    return Arithmetic(Operator::Multiply, operand, Value(operation == Operator::Minus ? -1 : 1));
}

// Any operator between two operands but Or, And and Coalesce, which decide whether the right one is evaluated.
template <class Left, class Right>
auto ApplyInfix(Operator operation, const Left& a, const Right& b) -> decltype(Arithmetic(operation, a, b)) {
    switch (operation) {
        case Operator::Equal: return a == b;
        case Operator::NotEqual: return a != b;
        case Operator::Less: return a < b;
        case Operator::Greater: return a > b;
        case Operator::LessOrEqual: return a <= b;
        case Operator::GreaterOrEqual: return a >= b;
        case Operator::BitwiseOr: return a.Long() | b.Long();
        case Operator::BitwiseXor: return a.Long() ^ b.Long();
        case Operator::BitwiseAnd: return a.Long() & b.Long();
        case Operator::ShiftLeft: return a.Integer() << (b.Integer() & SHIFT_MASK);
        case Operator::ShiftRight: return a.Integer() >> (b.Integer() & SHIFT_MASK);
        default: return Arithmetic(operation, a, b);
    }
}

}  // namespace MirelightTechnology::operators
