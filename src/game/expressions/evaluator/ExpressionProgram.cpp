#include "game/expressions/evaluator/ExpressionProgram.h"

#include "game/expressions/evaluator/KnownKinds.h"

namespace MirelightTechnology {

namespace {

using operators::KindOf;
using operators::KnownKind;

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

// Lays the steps of a tree down in the order they run, and counts the numbers they hold at once. It follows the kind
// of each number held as it will be where every value read is found, and picks for each operator the step that
// knows its operands' kinds.
class ProgramCompiler {
    using Step = ExpressionProgram::Step;
    using StepKind = Step::Kind;

public:
    explicit ProgramCompiler(ExpressionProgram& program) : steps(program.steps) {}

    int MostHeld() const { return mostHeld; }

    void Emit(const ExpressionNode& node) {
        switch (node.kind) {
            case ExpressionNode::Kind::Constant: AddPush({.bound = node.number}); break;
            case ExpressionNode::Kind::Call: EmitCall(node); break;
            case ExpressionNode::Kind::Operation: EmitOperation(node); break;
            case ExpressionNode::Kind::Variable: throw ExpressionException("A variable gives no number.");
        }
    }

    // The steps again with the operators that know their operands' kinds, or none where that gains nothing or where
    // a call reads its arguments from the tree, which may do more than compute and so must not run twice.
    std::vector<Step> StepsWithKnownKinds() const {
        if (callsTheTree || !anyKindKnown) return {};
        std::vector<Step> known = steps;
        for (size_t i = 0; i < known.size(); ++i) {
            if (knownForms[i].infix) known[i].infix = knownForms[i].infix;
            if (knownForms[i].numbersBody) known[i].numbersBody = knownForms[i].numbersBody;
        }
        return known;
    }

private:
    void EmitCall(const ExpressionNode& call) {
        if (IsQuotedRead(call)) {
            Add(ReadStep(StepKind::Read, call, {}), 1);
            kinds.push_back(KnownKind::Single);
            return;
        }
        const ExpressionFunction& function = *call.function;
        const int count = static_cast<int>(call.operands.size());
        if (!function.numbersBody) {
            Add({.kind = StepKind::Call, .count = count, .function = &function, .arguments = call.operands.data()}, 1);
            kinds.push_back(KnownKind::Unknown);
            callsTheTree = true;
            return;
        }
        for (const ExpressionNode& argument : call.operands) Emit(argument);
        const KnownKind argumentsKind = CommonKindOfTop(count);
        Add({.kind = StepKind::CallOnNumbers,
             .count = count,
             .numbersBody = function.numbersBody,
             .function = &function},
            1 - count);
        if (argumentsKind != KnownKind::Unknown && argumentsKind != KnownKind::Boolean) {
            knownForms.back().numbersBody = function.numbersBodyOfKind[static_cast<size_t>(argumentsKind)];
            anyKindKnown |= knownForms.back().numbersBody != nullptr;
        }
        kinds.resize(kinds.size() - count);
        kinds.push_back(KindOfResult(function.resultKind, argumentsKind));
    }

    // The kind of the `count` numbers on top, where they are all of one kind; else unknown.
    KnownKind CommonKindOfTop(int count) const {
        if (count == 0) return KnownKind::Unknown;
        const auto top = std::span(kinds).last(count);
        const bool allAlike = std::ranges::all_of(top, [&](KnownKind kind) { return kind == top.front(); });
        return allAlike ? top.front() : KnownKind::Unknown;
    }

    static KnownKind KindOfResult(ResultKind rule, KnownKind arguments) {
        switch (rule) {
            case ResultKind::OfArguments: return arguments;
            case ResultKind::OfProduct: return operators::KindOfPrefix(Operator::Minus, arguments);
            case ResultKind::Unknown: break;
        }
        return KnownKind::Unknown;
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
            EmitInfix(node.operation, left, right);
        }
    }

    void EmitInfix(Operator operation, const ExpressionNode& left, const ExpressionNode& right) {
        const operators::NumberInfix infix = operators::InfixFor(operation);
        const bool rightIsConstant = right.kind == ExpressionNode::Kind::Constant;
        if (rightIsConstant && IsQuotedRead(left)) {
            const Step step = ReadStep(StepKind::ReadInfixWithBound, left, {.bound = right.number, .infix = infix});
            AddOperator(step, 1, operation, KnownKind::Single, KindOf(right.number));
            return;
        }
        Emit(left);
        if (rightIsConstant) {
            const Step step{.kind = StepKind::InfixWithBound, .bound = right.number, .infix = infix};
            AddOperator(step, 0, operation, PopKind(), KindOf(right.number));
        } else if (IsQuotedRead(right)) {
            AddOperator(ReadStep(StepKind::InfixWithRead, right, {.infix = infix}), 0, operation, PopKind(),
                        KnownKind::Single);
        } else {
            Emit(right);
            const KnownKind rightKind = PopKind();
            AddOperator({.kind = StepKind::Infix, .infix = infix}, -1, operation, PopKind(), rightKind);
        }
    }

    // A sign before a constant is taken in once, here: `-2` is pushed as it stands.
    void EmitPrefix(Operator operation, const ExpressionNode& operand) {
        if (operand.kind == ExpressionNode::Kind::Constant) {
            AddPush({.bound = operators::ApplyPrefix(operation, operand.number)});
            return;
        }
        Emit(operand);
        Add({.kind = StepKind::Prefix, .operation = operation}, 0);
        kinds.back() = operators::KindOfPrefix(operation, kinds.back());
    }

    void EmitShortCircuit(Operator operation, const ExpressionNode& left, const ExpressionNode& right) {
        Emit(left);
        const size_t skip = steps.size();
        Add({.kind = operation == Operator::And ? StepKind::SkipUnlessTrue : StepKind::SkipIfTrue}, -1);
        PopKind();
        Emit(right);
        Add({.kind = StepKind::MakeFlag}, 0);
        kinds.back() = KnownKind::Boolean;
        steps[skip].target = steps.size();
    }

    static Step ReadStep(StepKind kind, const ExpressionNode& call, Step step) {
        step.kind = kind;
        step.function = call.function;
        step.arguments = call.operands.data();
        step.name = call.operands.front().value.IfText();
        return step;
    }

    KnownKind PopKind() {
        const KnownKind kind = kinds.back();
        kinds.pop_back();
        return kind;
    }

    void AddPush(Step step) {
        Add(step, 1);
        kinds.push_back(KindOf(step.bound));
    }

    // An operator's step on operands of the kinds given, which the caller took off the kinds held.
    void AddOperator(Step step, int heldChange, Operator operation, KnownKind left, KnownKind right) {
        Add(step, heldChange);
        knownForms.back().infix = operators::KnownInfixFor(operation, left, right);
        anyKindKnown |= left != KnownKind::Unknown || right != KnownKind::Unknown;
        kinds.push_back(operators::KindOfInfix(operation, left, right));
    }

    void Add(Step step, int heldChange) {
        steps.push_back(step);
        knownForms.push_back({});
        held += heldChange;
        mostHeld = std::max(mostHeld, held);
    }

    std::vector<Step>& steps;
    // Of each step, where its operator or function knows its operands' kinds.
    struct KnownForm {
        operators::NumberInfix infix = nullptr;
        ExpressionFunction::NumbersBody numbersBody = nullptr;
    };

    std::vector<KnownForm> knownForms;
    std::vector<KnownKind> kinds;  // of the numbers held
    bool callsTheTree = false;
    bool anyKindKnown = false;
    int held = 0;
    int mostHeld = 0;
};

std::optional<ExpressionProgram> ExpressionProgram::Compile(const ExpressionNode& tree) {
    if (!tree.givesNumber) return std::nullopt;
    ExpressionProgram program;
    ProgramCompiler compiler(program);
    compiler.Emit(tree);
    if (compiler.MostHeld() > MOST_NUMBERS_HELD) return std::nullopt;
    program.stepsWithKnownKinds = compiler.StepsWithKnownKinds();
    program.scopeReads = ScopeReadsOf(tree);
    return program;
}

// The top number is held apart from those below it, so that most steps work on it where it stands. Steps that know
// their kinds expect every value read to be found, as a single; where a set is missing, they finish that step on a
// single 0 and give up, for the general steps to run instead, where the read gives the integer 0.
template <bool KINDS_KNOWN>
std::optional<ExpressionNumber> ExpressionProgram::RunSteps(const std::vector<Step>& program) {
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
    bool setMissing = false;
    const auto read = [&](const Step& step) -> ExpressionNumber {
        const GameRes* set = step.function->valueSet();
        if (set) return set->Get(*step.name, step.arguments->foundAt);
        setMissing = true;
        return KINDS_KNOWN ? ExpressionNumber(0.0f) : ExpressionNumber(0);
    };

    const Step* const end = program.data() + program.size();
    for (const Step* step = program.data(); step != end; ++step) {
        switch (step->kind) {
            case StepKind::Push: push(step->bound); break;
            case StepKind::Read: push(read(*step)); break;
            case StepKind::Call: push(step->function->CallForNumber({step->arguments, step->count})); break;
            case StepKind::CallOnNumbers: {
                below.numbers[held] = top;
                const int first = held + 1 - step->count;
                top = step->numbersBody({below.numbers + first, static_cast<size_t>(step->count)});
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
            case StepKind::InfixWithRead: top = step->infix(top, read(*step)); break;
            case StepKind::ReadInfixWithBound: push(step->infix(read(*step), step->bound)); break;
            case StepKind::SkipUnlessTrue:
            case StepKind::SkipIfTrue: {
                const bool skipsWhen = step->kind == StepKind::SkipIfTrue;
                if (top.Boolean() != skipsWhen) {
                    pop();
                    break;
                }
                top = skipsWhen;
                step = program.data() + step->target - 1;  // the loop steps on to the target
                break;
            }
            case StepKind::MakeFlag: top = top.Boolean(); break;
        }
        if (KINDS_KNOWN && setMissing) return std::nullopt;
    }
    return top;
}

template std::optional<ExpressionNumber> ExpressionProgram::RunSteps<true>(const std::vector<Step>&);
template std::optional<ExpressionNumber> ExpressionProgram::RunSteps<false>(const std::vector<Step>&);

}  // namespace MirelightTechnology
