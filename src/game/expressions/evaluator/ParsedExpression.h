#pragma once

#include "game/expressions/evaluator/ExpressionProgram.h"

namespace MirelightTechnology {

// A text, and its tree and program once they were needed. A text that does not parse fails anew each time.
class ParsedExpression : public Object {
public:
    ParsedExpression(std::string text, const FunctionContext& functions)
        : text(std::move(text)), functions(functions) {}

    const ExpressionNode& Tree() {
        if (!tree) Parse();
        return *tree;
    }
    // The tree compiled, or null where it is left to the tree walk.
    const ExpressionProgram* Program() {
        if (!tree) [[unlikely]]
            Parse();
        return program ? &*program : nullptr;
    }

private:
    void Parse() {
        tree = ParseExpressionTree(text, functions);
        program = ExpressionProgram::Compile(*tree);
    }

    std::string text;
    const FunctionContext& functions;
    std::optional<ExpressionNode> tree;
    std::optional<ExpressionProgram> program;  // reads from the tree, which stays in place beside it
};

}  // namespace MirelightTechnology
