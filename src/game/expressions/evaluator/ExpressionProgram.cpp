#include "game/expressions/evaluator/ExpressionProgram.h"

namespace MirelightTechnology {

namespace {

ScopeReads ScopeReadsOf(const ExpressionNode& node) {
    ScopeReads reads = node.kind == ExpressionNode::Kind::Call ? node.function->scopeReads : 0;
    for (const ExpressionNode& operand : node.operands) reads |= ScopeReadsOf(operand);
    return reads;
}

bool IsShortCircuit(Operator operation) { return operation == Operator::And || operation == Operator::Or; }

// A call that reads a value by a name written in quotes, from its function's set of values.
bool IsQuotedRead(const ExpressionNode& node) {
    if (node.kind != ExpressionNode::Kind::Call || !node.function->valueSet || node.operands.size() != 1) return false;
    const ExpressionNode& argument = node.operands.front();
    return argument.kind == ExpressionNode::Kind::Constant && argument.value.IsText();
}

}  // namespace

// Lays the steps of a tree down in the order they run, and counts the numbers they hold at once.
class ProgramCompiler {
    using Step = ExpressionProgram::Step;
    using StepKind = Step::Kind;

public:
    explicit ProgramCompiler(ExpressionProgram& program) : steps(program.steps) {}

    int MostHeld() const { return mostHeld; }

    void Emit(const ExpressionNode& node) {
        switch (node.kind) {
            case ExpressionNode::Kind::Constant: Add({.bound = node.number}, 1); break;
            case ExpressionNode::Kind::Call: EmitCall(node); break;
            case ExpressionNode::Kind::Operation: EmitOperation(node); break;
            case ExpressionNode::Kind::Variable: throw ExpressionException("A variable gives no number.");
        }
    }

private:
    void EmitCall(const ExpressionNode& call) {
        if (IsQuotedRead(call)) {
            Add(ReadStep(StepKind::Read, call, {}), 1);
            return;
        }
        const ExpressionFunction& function = *call.function;
        const int count = static_cast<int>(call.operands.size());
        if (!function.numbersBody) {
            Add({.kind = StepKind::Call, .count = count, .function = &function, .arguments = call.operands.data()}, 1);
            return;
        }
        for (const ExpressionNode& argument : call.operands) Emit(argument);
        Add({.kind = StepKind::CallOnNumbers, .count = count, .function = &function}, 1 - count);
    }

    void EmitOperation(const ExpressionNode& node) {
        const ExpressionNode& left = node.operands.front();
        const ExpressionNode& right = node.operands.back();
        if (node.operands.size() == 1) {
            EmitPrefix(node.operation, left);
        } else if (IsShortCircuit(node.operation)) {
            EmitShortCircuit(node.operation, left, right);
        } else if (node.operation == Operator::Coalesce) {
            Emit(left);  // a number is never none
        } else {
            EmitInfix(operators::InfixFor(node.operation), left, right);
        }
    }

    void EmitInfix(operators::NumberInfix infix, const ExpressionNode& left, const ExpressionNode& right) {
        const bool rightIsConstant = right.kind == ExpressionNode::Kind::Constant;
        if (rightIsConstant && IsQuotedRead(left)) {
            Add(ReadStep(StepKind::ReadInfixWithBound, left, {.bound = right.number, .infix = infix}), 1);
            return;
        }
        Emit(left);
        if (rightIsConstant) {
            Add({.kind = StepKind::InfixWithBound, .bound = right.number, .infix = infix}, 0);
        } else if (IsQuotedRead(right)) {
            Add(ReadStep(StepKind::InfixWithRead, right, {.infix = infix}), 0);
        } else {
            Emit(right);
            Add({.kind = StepKind::Infix, .infix = infix}, -1);
        }
    }

    // A sign before a constant is taken in once, here: `-2` is pushed as it stands.
    void EmitPrefix(Operator operation, const ExpressionNode& operand) {
        if (operand.kind == ExpressionNode::Kind::Constant) {
            Add({.bound = operators::ApplyPrefix(operation, operand.number)}, 1);
            return;
        }
        Emit(operand);
        Add({.kind = StepKind::Prefix, .operation = operation}, 0);
    }

    void EmitShortCircuit(Operator operation, const ExpressionNode& left, const ExpressionNode& right) {
        Emit(left);
        const size_t skip = steps.size();
        Add({.kind = operation == Operator::And ? StepKind::SkipUnlessTrue : StepKind::SkipIfTrue}, -1);
        Emit(right);
        Add({.kind = StepKind::MakeFlag}, 0);
        steps[skip].target = steps.size();
    }

    static Step ReadStep(StepKind kind, const ExpressionNode& call, Step step) {
        step.kind = kind;
        step.function = call.function;
        step.arguments = call.operands.data();
        step.name = call.operands.front().value.IfText();
        return step;
    }

    void Add(Step step, int heldChange) {
        steps.push_back(step);
        held += heldChange;
        mostHeld = std::max(mostHeld, held);
    }

    std::vector<Step>& steps;
    int held = 0;
    int mostHeld = 0;
};

std::optional<ExpressionProgram> ExpressionProgram::Compile(const ExpressionNode& tree) {
    if (!tree.givesNumber) return std::nullopt;
    ExpressionProgram program;
    ProgramCompiler compiler(program);
    compiler.Emit(tree);
    if (compiler.MostHeld() > MOST_NUMBERS_HELD) return std::nullopt;
    program.scopeReads = ScopeReadsOf(tree);
    return program;
}

ExpressionNumber ExpressionProgram::ReadValue(const Step& step) {
    const GameRes* set = step.function->valueSet();
    if (!set) return 0;
    return set->Get(*step.name, step.arguments->foundAt);
}

// The top number is held apart from those below it, so that most steps work on it where it stands.
ExpressionNumber ExpressionProgram::Run() const {
    using StepKind = Step::Kind;
    union Below {
        Below() {}
        ExpressionNumber numbers[MOST_NUMBERS_HELD + 1];  // one more, where a call's arguments are laid in a row
    } below;
    int held = 0;  // below the top
    ExpressionNumber top;
    const auto push = [&](ExpressionNumber number) {
        below.numbers[held++] = top;
        top = number;
    };
    const auto pop = [&] {
        const ExpressionNumber popped = top;
        top = below.numbers[--held];
        return popped;
    };

    const Step* const end = steps.data() + steps.size();
    for (const Step* step = steps.data(); step != end; ++step) {
        switch (step->kind) {
            case StepKind::Push: push(step->bound); break;
            case StepKind::Read: push(ReadValue(*step)); break;
            case StepKind::Call: push(step->function->CallForNumber({step->arguments, step->count})); break;
            case StepKind::CallOnNumbers: {
                below.numbers[held] = top;
                const int first = held + 1 - step->count;
                top = step->function->numbersBody({below.numbers + first, static_cast<size_t>(step->count)});
                held = first;
                break;
            }
            case StepKind::Prefix: top = operators::ApplyPrefix(step->operation, top); break;
            case StepKind::Infix: {
                const ExpressionNumber right = pop();
                top = step->infix(top, right);
                break;
            }
            case StepKind::InfixWithBound: top = step->infix(top, step->bound); break;
            case StepKind::InfixWithRead: top = step->infix(top, ReadValue(*step)); break;
            case StepKind::ReadInfixWithBound: push(step->infix(ReadValue(*step), step->bound)); break;
            case StepKind::SkipUnlessTrue:
            case StepKind::SkipIfTrue: {
                const bool skipsWhen = step->kind == StepKind::SkipIfTrue;
                if (top.Boolean() != skipsWhen) {
                    pop();
                    break;
                }
                top = skipsWhen;
                step = steps.data() + step->target - 1;  // the loop steps on to the target
                break;
            }
            case StepKind::MakeFlag: top = top.Boolean(); break;
        }
    }
    return top;
}

}  // namespace MirelightTechnology
