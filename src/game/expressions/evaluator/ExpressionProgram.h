#pragma once

#include "game/expressions/evaluator/ExpressionOperators.h"
#include "game/expressions/evaluator/FunctionContext.h"

namespace MirelightTechnology {

// One step of a compiled rule: its body and what the body works with.
struct ProgramStep {
    ProgramStepBody body = nullptr;
    ExpressionNumber bound;             // pushed, or the constant operand of an operation
    Operator operation = Operator::Or;  // of a prefix
    int count = 0;                      // of a call's arguments
    int jump = 0;                       // how far `and` and `or` go on where their left operand decides
    int toGeneralSteps = 0;             // how far back, from a read of steps that know their kinds
    ExpressionFunction::NumbersBody numbersBody = nullptr;
    const ExpressionFunction* function = nullptr;
    const ExpressionNode* arguments = nullptr;
    // Of a read: the set that the name is read from, where the game holds it or else found by the step or,
    // where it knows its kinds and the program found its sets ahead, the one numbered `foundSet`; the name; and
    // where the step found it the last time, which it reads again for as long as the set it finds is that one
    // with the same names in the same places.
    static constexpr int FOUND_AT_READ = -1;
    const GameRes* const* heldSet = nullptr;
    ExpressionFunction::ValueSet valueSet = nullptr;
    int foundSet = FOUND_AT_READ;
    const std::string* name = nullptr;
    mutable GameResPlace place;
};

// A rule that gives a flag or a number, flattened once from its tree into steps that run one after the other over a
// small stack of numbers. Each step is a function of its own that does its work and goes on to the next one, with the
// top number in registers, so that no step is decided again while the rule runs. A constant or a value read by a
// quoted name as an operand is taken into the step of its operation; a value read by a quoted name is read where it
// was found the last time; a function that takes its arguments' numbers is handed them from the stack; and `and` and
// `or` jump past their right operand where the left one decides. Where the kinds of the numbers follow from the tree,
// the program also holds its steps with operators compiled for those kinds; a set of values that those read more
// than once is found once, before they run. A call that reads its arguments itself reads them from the tree, so the
// tree must outlive the program.
class ExpressionProgram {
public:
    // The most numbers a program holds at once; a deeper rule is left to the tree walk.
    static constexpr int MOST_NUMBERS_HELD = 32;
    // The most sets of values found before the steps that know their kinds run; a rule that reads more finds each as
    // it reads it.
    static constexpr size_t MOST_SETS_FOUND_AHEAD = 4;

    using Step = ProgramStep;
    // The sets of values that the program found before the steps that know their kinds ran, in the order of
    // `setsFoundAhead`; none for the others, which find each set where they read it.
    using FoundSets = const GameRes* const*;
    // A step's work on the top number and those below it (`below` is where the next one pushed down goes). It ends
    // by going on to the step after it, or another one, which the last step answers with the top number.
    using StepBody = ProgramStepBody;

    // None for a tree that may give something other than a number, or holds too many numbers at once.
    static std::optional<ExpressionProgram> Compile(const ExpressionNode& tree);

    // Moved only, as it points into its own steps.
    ExpressionProgram() = default;
    ExpressionProgram(const ExpressionProgram&) = delete;
    ExpressionProgram& operator=(const ExpressionProgram&) = delete;
    ExpressionProgram(ExpressionProgram&&) noexcept = default;
    ExpressionProgram& operator=(ExpressionProgram&&) noexcept = default;

    // Gives what the tree's `EvaluateNumber` would, and throws where it would.
    ExpressionNumber Run() const {
        if (entry) [[likely]]
            return RunFrom(entry, nullptr);
        return RunFindingSetsAhead();
    }
    // Runs the steps from `first` on, over a stack of their own.
    static ExpressionNumber RunFrom(const Step* first, FoundSets sets) {
        union Numbers {
            Numbers() {}
            ExpressionNumber below[MOST_NUMBERS_HELD + 1];  // one more, where a call's arguments are laid in a row
        } numbers;
        return first->body(first, ExpressionNumber(), numbers.below, sets);
    }

    // What the program's functions, its arguments' included, read of the scope.
    ScopeReads ReadsOfScope() const { return scopeReads; }
    // Of the steps that do not know their kinds, the last one left out.
    int StepCount() const { return generalStepCount - 1; }
    // Whether its operators know the kinds of their operands, where every value it reads is found.
    bool KnowsKinds() const { return firstStep != 0; }

private:
    friend class ProgramCompiler;

    // Where a set that the steps knowing their kinds read is not at hand, those that do not know them run instead.
    ExpressionNumber RunFindingSetsAhead() const;

    // The steps that do not know their kinds, each ending in a last step; then those that know them, if any: those
    // run first, and a read of theirs that finds no set runs the others instead.
    std::vector<Step> steps;
    // How the sets that the steps knowing their kinds read are found before those steps run, where they are.
    std::vector<ExpressionFunction::ValueSet> setsFoundAhead;
    int generalStepCount = 0;
    size_t firstStep = 0;
    // The first step, where the program finds no sets ahead; null where it does.
    const Step* entry = nullptr;
    ScopeReads scopeReads = 0;
};

}  // namespace MirelightTechnology
