#pragma once

#include "game/expressions/evaluator/FunctionContext.h"

namespace MirelightTechnology {

// A text, and its tree once it was needed. A text that does not parse fails anew each time.
class ParsedExpression : public Object {
public:
    ParsedExpression(std::string text, const FunctionContext& functions)
        : text(std::move(text)), functions(functions) {}

    const ExpressionNode& Tree() {
        if (!tree) tree = ParseExpressionTree(text, functions);
        return *tree;
    }

private:
    std::string text;
    const FunctionContext& functions;
    std::optional<ExpressionNode> tree;
};

}  // namespace MirelightTechnology
