#include "game/expressions/evaluator/ExpressionNode.h"

#include "game/expressions/evaluator/FunctionContext.h"

namespace MirelightTechnology {

using enum Operator;

namespace {

constexpr int SHIFT_MASK = 31;

[[noreturn]] void FailDivisionByZero() { throw DivideByZeroException("Attempted to divide by zero."); }

[[noreturn]] void FailVariable(const ExpressionValue& name, std::string_view problem) {
    throw ExpressionException("The variable '" + name.Text() + "' " + std::string(problem));
}

int64_t CalculateIntegers(Operator operation, int64_t a, int64_t b) {
    switch (operation) {
        case Add: return a + b;
        case Subtract: return a - b;
        case Multiply: return a * b;
        default:
            if (b == 0) FailDivisionByZero();
            return b == -1 ? 0 : a % b;
    }
}

double CalculateReals(Operator operation, double a, double b) {
    switch (operation) {
        case Add: return a + b;
        case Subtract: return a - b;
        case Multiply: return a * b;
        case Divide: return a / b;
        default: return std::fmod(a, b);
    }
}

// Add, Subtract, Multiply, Modulus or Divide, here where the operators below can take it in without a call.
ExpressionNumber Arithmetic(Operator operation, ExpressionNumber a, ExpressionNumber b) {
    if (a.IsInteger() && b.IsInteger() && operation != Divide) return CalculateIntegers(operation, a.Long(), b.Long());

    const double result = CalculateReals(operation, a.Real(), b.Real());
    if (a.IsSingle() || b.IsSingle()) return static_cast<float>(result);
    return result;
}

ExpressionValue Arithmetic(Operator operation, const ExpressionValue& a, const ExpressionValue& b) {
    return Calculate(operation, a, b);
}

// The operators below act alike on general values and on numbers.

template <class Value>
Value ApplyPrefix(Operator operation, const Value& operand) {
    if (operation == Not) return !operand.Boolean();
    return Arithmetic(Multiply, operand, Value(operation == Minus ? -1 : 1));
}

template <class Value>
Value ApplyInfix(Operator operation, const Value& a, const Value& b) {
    switch (operation) {
        case Equal: return a == b;
        case NotEqual: return a != b;
        case Less: return a < b;
        case Greater: return a > b;
        case LessOrEqual: return a <= b;
        case GreaterOrEqual: return a >= b;
        case BitwiseOr: return a.Long() | b.Long();
        case BitwiseXor: return a.Long() ^ b.Long();
        case BitwiseAnd: return a.Long() & b.Long();
        case ShiftLeft: return a.Integer() << (b.Integer() & SHIFT_MASK);
        case ShiftRight: return a.Integer() >> (b.Integer() & SHIFT_MASK);
        default: return Arithmetic(operation, a, b);
    }
}

// Hands the node's value to `use`; a constant is handed where it stands, without a copy.
template <class Use>
ExpressionValue WithValueOf(const ExpressionNode& node, Use use) {
    if (node.kind == ExpressionNode::Kind::Constant) return use(node.value);
    return use(node.Evaluate());
}

ExpressionValue Operate(Operator operation, const std::vector<ExpressionNode>& operands) {
    const ExpressionNode& first = operands.front();
    if (operands.size() == 1) {
        return WithValueOf(first,
                           [operation](const ExpressionValue& operand) { return ApplyPrefix(operation, operand); });
    }

    const ExpressionNode& right = operands.back();
    switch (operation) {
        case Or: return first.Evaluate().Boolean() || right.Evaluate().Boolean();
        case And: return first.Evaluate().Boolean() && right.Evaluate().Boolean();
        case Coalesce: {
            ExpressionValue left = first.Evaluate();
            return left.IsNone() ? right.Evaluate() : left;
        }
        default: {
            const ExpressionValue left = first.Evaluate();
            return WithValueOf(right, [&](const ExpressionValue& value) { return ApplyInfix(operation, left, value); });
        }
    }
}

ExpressionNumber OperateOnNumbers(Operator operation, const std::vector<ExpressionNode>& operands) {
    const ExpressionNode& first = operands.front();
    if (operands.size() == 1) return ApplyPrefix(operation, first.EvaluateNumber());

    const ExpressionNode& right = operands.back();
    switch (operation) {
        case Or: return first.EvaluateNumber().Boolean() || right.EvaluateNumber().Boolean();
        case And: return first.EvaluateNumber().Boolean() && right.EvaluateNumber().Boolean();
        case Coalesce: return first.EvaluateNumber();  // a number is never none
        default: {
            const ExpressionNumber left = first.EvaluateNumber();
            return ApplyInfix(operation, left, right.EvaluateNumber());
        }
    }
}

}  // namespace

ExpressionValue Calculate(Operator operation, const ExpressionValue& a, const ExpressionValue& b) {
    if (operation == Add && a.IsText()) return a.Text() + b.Text();
    if (a.IsNone() || b.IsNone()) return {};
    const ExpressionNumber first = a.AsNumber();
    return ExpressionValue(Calculate(operation, first, b.AsNumber()));
}

ExpressionNumber Calculate(Operator operation, ExpressionNumber a, ExpressionNumber b) {
    return Arithmetic(operation, a, b);
}

ExpressionValue ExpressionNode::Evaluate() const {
    if (givesNumber) return ExpressionValue(EvaluateNumber());
    switch (kind) {
        case Kind::Constant: return value;
        case Kind::Call: return function->Call({operands.data(), static_cast<int>(operands.size())});
        case Kind::Operation: return Operate(operation, operands);
        case Kind::Variable: break;
    }
    FailVariable(value, "has not been supplied.");
}

ExpressionNumber ExpressionNode::ComputeNumber() const {
    switch (kind) {
        case Kind::Constant: return number;
        case Kind::Call: return function->CallForNumber({operands.data(), static_cast<int>(operands.size())});
        case Kind::Operation: return OperateOnNumbers(operation, operands);
        case Kind::Variable: break;
    }
    FailVariable(value, "gives no number.");
}

}  // namespace MirelightTechnology
