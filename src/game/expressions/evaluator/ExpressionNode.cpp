/*
 * Computes a parsed tree by walking it, along two paths that mirror each other: one passes general
 * values, the other bare numbers. Evaluate turns into the number path at a node marked as giving a
 * number. Operators evaluate their own operands, so that Or, And and Coalesce can leave the right
 * one alone, while a call gets the operand nodes themselves. The arithmetic of both paths ends in
 * the same Arithmetic template, which keeps their answers alike.
 */
#include "game/expressions/evaluator/ExpressionNode.h"

#include "game/expressions/evaluator/ExpressionOperators.h"
#include "game/expressions/evaluator/FunctionContext.h"

namespace MirelightTechnology {

using enum Operator;
using operators::ApplyInfix;
using operators::ApplyPrefix;

namespace {

[[noreturn]] void FailVariable(const ExpressionValue& name, std::string_view problem) {
    throw ExpressionException("The variable '" + name.Text() + "' " + std::string(problem));
}

// Hands the node's value to `use`; a constant is handed where it stands, without a copy.
template <class Use>
ExpressionValue WithValueOf(const ExpressionNode& node, Use use) {
    if (node.kind == ExpressionNode::Kind::Constant) return use(node.value);
    return use(node.Evaluate());
}

ExpressionValue Operate(Operator operation, const std::vector<ExpressionNode>& operands) {
    const ExpressionNode& first = operands.front();
    // The operand count tells a prefix operator from an infix one; with one operand, front and
    // back are the same node.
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
            // Evaluated in a statement of its own, since C++ leaves the order of function
            // arguments open: the left operand comes first, and so does its failure.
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
    // Tested before none, so a text plus none still joins. Only the left side decides: a number on
    // the left sends a text on the right to AsNumber.
    if (operation == Add && a.IsText()) return a.Text() + b.Text();
    if (a.IsNone() || b.IsNone()) return {};
    const ExpressionNumber first = a.AsNumber();
    return ExpressionValue(Calculate(operation, first, b.AsNumber()));
}

ExpressionNumber Calculate(Operator operation, ExpressionNumber a, ExpressionNumber b) {
    return operators::Arithmetic(operation, a, b);
}

// Reached for an integer remainder by zero: `7 mod 0` throws, while `7 / 0` is worked out in
// doubles and gives infinity.
void operators::FailDivisionByZero() { throw DivideByZeroException("Attempted to divide by zero."); }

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

// Needs a node with givesNumber set: MarkNumbers fills `number` for such constants alone, and any
// other constant still holds the default 0 there.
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
