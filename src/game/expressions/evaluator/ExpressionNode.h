#pragma once

#include "game/expressions/evaluator/FunctionContext.h"

namespace MirelightTechnology {

// From the loosest to the tightest: each operator has a level of its own, so `a * b mod c` is `a * (b mod c)`.
enum class Operator {
    Or,
    And,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessOrEqual,
    GreaterOrEqual,
    Not,
    BitwiseOr,
    BitwiseXor,
    BitwiseAnd,
    ShiftLeft,
    ShiftRight,
    Add,
    Subtract,
    Multiply,
    Modulus,
    Divide,
    Coalesce,
    Plus,
    Minus,
};

// Add, Subtract, Multiply, Modulus or Divide. None in gives none out; adding to a text joins.
ExpressionValue Calculate(Operator operation, const ExpressionValue& a, const ExpressionValue& b);

struct ExpressionNode {
    enum class Kind { Constant, Variable, Call, Operation };

    ExpressionValue Evaluate() const;

    Kind kind = Kind::Constant;
    ExpressionValue value;  // of a constant; a variable's name
    const ExpressionFunction* function = nullptr;
    Operator operation = Operator::Or;
    std::vector<ExpressionNode> operands;
    int height = 1;
    // Where a game function last found the value that this quoted name means. It looks there first and searches
    // only when that place now holds another name, so the same rule serves any object and any change of values.
    mutable int foundAt = -1;
};

// Throws ExpressionException for a text that is no expression, or is nested too deeply to be evaluated.
ExpressionNode ParseExpressionTree(std::string_view text, const FunctionContext& functions);

}  // namespace MirelightTechnology
