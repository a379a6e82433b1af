#pragma once

#include "game/expressions/evaluator/ExpressionValue.h"
#include "game/foundation/GameRes.h"

namespace MirelightTechnology {

struct ExpressionFunction;
class FunctionContext;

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
// The same for flags and numbers: two integers give an integer but for a division, a single fraction gives a single.
ExpressionNumber Calculate(Operator operation, ExpressionNumber a, ExpressionNumber b);

struct ExpressionNode {
    enum class Kind { Constant, Variable, Call, Operation };

    ExpressionValue Evaluate() const;
    // Only for a node that gives a number. A constant answers where it stands, without a call.
    ExpressionNumber EvaluateNumber() const { return kind == Kind::Constant ? number : ComputeNumber(); }
    // The number of a call or an operation.
    ExpressionNumber ComputeNumber() const;

    Kind kind = Kind::Constant;
    ExpressionValue value;  // of a constant; a variable's name
    const ExpressionFunction* function = nullptr;
    Operator operation = Operator::Or;
    std::vector<ExpressionNode> operands;
    int height = 1;
    // Where a game function last found the value that this quoted name means. It looks there again while the set
    // it found it in keeps its layout, and anew otherwise, so the same rule serves any object and any change of
    // values.
    mutable GameResPlace foundAt;
    // Found once the tree is parsed: whether the node always gives a flag or a number, whatever the game holds.
    // Such a node computes without the general value.
    bool givesNumber = false;
    ExpressionNumber number;  // of a constant that gives one
};

// Throws an ExpressionException for a text that is no expression, or is nested too deeply to be evaluated.
ExpressionNode ParseExpressionTree(std::string_view text, const FunctionContext& functions);

}  // namespace MirelightTechnology
