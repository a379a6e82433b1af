#pragma once

#include "game/expressions/evaluator/ExpressionOperators.h"
#include "game/expressions/evaluator/FunctionContext.h"

namespace MirelightTechnology {

// A rule that gives a flag or a number, flattened once from its tree into steps that run one after the other over a
// small stack of numbers. Each operator step calls its operator's own function; a constant or a value read by a quoted
// name as an operand is taken into the step of its operation; a value read by a quoted name is read where it was
// found the last time; a function that takes its arguments' numbers is handed them from the stack; and `and` and `or`
// jump past their right operand where the left one decides. Where the kinds of the numbers follow from the tree, the
// operators are also compiled for those kinds. A call that reads its arguments itself reads them from
// the tree, so the tree must outlive the program.
class ExpressionProgram {
public:
    // The most numbers a program holds at once; a deeper rule is left to the tree walk.
    static constexpr int MOST_NUMBERS_HELD = 32;

    // None for a tree that may give something other than a number, or holds too many numbers at once.
    static std::optional<ExpressionProgram> Compile(const ExpressionNode& tree);

    // Gives what the tree's `EvaluateNumber` would, and throws where it would.
    ExpressionNumber Run() const {
        if (!stepsWithKnownKinds.empty()) {
            if (const std::optional<ExpressionNumber> result = RunSteps<true>(stepsWithKnownKinds)) return *result;
        }
        return *RunSteps<false>(steps);
    }

    // What the program's functions, its arguments' included, read of the scope.
    ScopeReads ReadsOfScope() const { return scopeReads; }
    int StepCount() const { return static_cast<int>(steps.size()); }
    // Whether its operators know the kinds of their operands, where every value it reads is found.
    bool KnowsKinds() const { return !stepsWithKnownKinds.empty(); }

private:
    friend class ProgramCompiler;

    struct Step {
        enum class Kind : uint8_t {
            Push,                // the bound number
            Read,                // the value `name` in the set of `function`, where `arguments` found it
            Call,                // `function`, which reads its `count` `arguments` from the tree
            CallOnNumbers,       // `numbersBody` of `function`, on the `count` numbers on top of the stack
            Prefix,              // `operation` on the top number
            Infix,               // `infix` on the two top numbers
            InfixWithBound,      // `infix` on the top number and the bound one
            InfixWithRead,       // `infix` on the top number and the value read as by Read
            ReadInfixWithBound,  // `infix` on the value read as by Read and the bound number
            SkipUnlessTrue,      // `and`: a false top number gives false and goes on at `target`
            SkipIfTrue,          // `or`: a true top number gives true and goes on at `target`
            MakeFlag,            // the top number as a flag, after the right operand of `and` or `or`
        };

        Kind kind = Kind::Push;
        Operator operation = Operator::Or;
        int count = 0;
        size_t target = 0;
        ExpressionNumber bound;
        operators::NumberInfix infix = nullptr;
        ExpressionFunction::NumbersBody numbersBody = nullptr;
        const ExpressionFunction* function = nullptr;
        const ExpressionNode* arguments = nullptr;
        const std::string* name = nullptr;
    };

    // None where the steps know their kinds and a value read was not found.
    template <bool KINDS_KNOWN>
    static std::optional<ExpressionNumber> RunSteps(const std::vector<Step>& program);

    std::vector<Step> steps;
    // The same steps, their operators and functions knowing their operands' kinds; or none.
    std::vector<Step> stepsWithKnownKinds;
    ScopeReads scopeReads = 0;
};

}  // namespace MirelightTechnology
