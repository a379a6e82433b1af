#pragma once

#include "game/expressions/evaluator/ExpressionProgram.h"
#include "game/expressions/evaluator/KnownKinds.h"

// The bodies of a compiled rule's steps. An operator's step is made for the kinds of its operands, which it reads
// without testing them; `Unknown` reads an operand as `ExpressionNumber` does, which is what the steps that do not
// know their kinds use throughout.
namespace MirelightTechnology::steps {

using StepBody = ExpressionProgram::StepBody;
using operators::KnownKind;

// Where an operator's step finds its operands, left and right.
enum class Operands : uint8_t {
    TwoTop,             // the two top numbers
    TopAndBound,        // the top number and the step's constant
    TopAndRead,         // the top number and the value that the step reads
    ReadAndBound,       // the value that the step reads, pushed, and the constant
    TopAndFoundRead,    // as TopAndRead, from a set found before the steps ran
    FoundReadAndBound,  // as ReadAndBound, from a set found before the steps ran
    TopAndHeldRead,     // as TopAndRead, from the set where the game holds it
    HeldReadAndBound,   // as ReadAndBound, from the set where the game holds it
};

// An operator between two operands but Or, And and Coalesce. A read operand of a step that knows its kinds is a
// single; where its set is missing, the step gives up and has the steps that do not know their kinds run instead.
StepBody OperatorBody(Operands operands, Operator operation, KnownKind left, KnownKind right);

// Pushes the step's constant.
StepBody PushBody();
// Pushes the value that the step reads; `kindsKnown` as for a read operand.
StepBody ReadBody(bool kindsKnown);
// Pushes the value that the step reads, a single, from a set found before the steps ran.
StepBody FoundReadBody();
// Pushes the value that the step reads from the set where the game holds it; `kindsKnown` as for a read operand.
StepBody HeldReadBody(bool kindsKnown);
// Pushes what the step's function gives, reading its arguments from the tree.
StepBody CallBody();
// Calls the step's `numbersBody` on the `count` numbers on top, which it replaces by what it gives.
StepBody CallOnNumbersBody();
// The same with the body `BODY` written into the step, for a function to give as its `numbersStep`: the body needs
// no call of its own, and the numbers on top are handed to it where they are.
template <ExpressionFunction::NumbersBody BODY>
ExpressionNumber CallOnNumbersWith(const ProgramStep* step, ExpressionNumber top, ExpressionNumber* below,
                                   const GameRes* const* sets) {
    *below = top;
    ExpressionNumber* const arguments = below + 1 - step->count;
    const ExpressionNumber result = BODY({arguments, static_cast<size_t>(step->count)});
    const ProgramStep* const next = step + 1;
    [[clang::musttail]] return next->body(next, result, arguments, sets);
}

// Applies the step's `operation` to the top number.
StepBody PrefixBody();
// `and` or `or`: a top number that decides is kept as a flag and the program goes on `jump` steps further; another
// one is dropped.
StepBody ShortCircuitBody(Operator operation);
// The top number as a flag.
StepBody MakeFlagBody();
// Ends the program with the top number.
StepBody EndBody();

}  // namespace MirelightTechnology::steps
