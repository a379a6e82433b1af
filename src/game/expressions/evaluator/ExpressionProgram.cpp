#include "game/expressions/evaluator/ExpressionProgram.h"

#include "game/expressions/evaluator/ProgramSteps.h"

namespace MirelightTechnology {

namespace {

using operators::KindOf;
using operators::KnownKind;
using steps::Operands;

ScopeReads ScopeReadsOf(const ExpressionNode& node) {
    ScopeReads reads = node.kind == ExpressionNode::Kind::Call ? node.function->scopeReads : 0;
    for (const ExpressionNode& operand : node.operands) reads |= ScopeReadsOf(operand);
    return reads;
}

// A whole constant that a single holds exactly, as a single, for the steps that know their kinds where a single is
// added to it, taken from it, multiplied, divided by it or compared with it: the two singles give the same as the
// single and the whole number, and the step works on singles.
std::optional<ExpressionNumber> AsSingleOperand(Operator operation, ExpressionNumber constant) {
    using enum Operator;
    const bool rounds = operation == Add || operation == Subtract || operation == Multiply || operation == Divide;
    const bool compares = operation >= Equal && operation <= GreaterOrEqual;
    if (!(rounds || compares) || !constant.IsInteger()) return std::nullopt;
    const auto single = static_cast<float>(constant.StoredWhole());
    if (static_cast<double>(single) != static_cast<double>(constant.StoredWhole())) return std::nullopt;
    return ExpressionNumber(single);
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
// of each number held as it will be where every value read is found, and picks for each step the body that knows its
// operands' kinds.
class ProgramCompiler {
    using Step = ExpressionProgram::Step;

public:
    explicit ProgramCompiler(ExpressionProgram& program) : program(program), steps(program.steps) {}

    void Compile(const ExpressionNode& tree) {
        Emit(tree);
        Add({.body = steps::EndBody()}, 0);
        program.generalStepCount = static_cast<int>(steps.size());
        if (!callsTheTree && anyKindKnown) {
            FindSetsAheadWhereOneIsReadTwice();
            AddStepsWithKnownKinds();
        }
        program.scopeReads = ScopeReadsOf(tree);
    }

    int MostHeld() const { return mostHeld; }

private:
    void Emit(const ExpressionNode& node) {
        switch (node.kind) {
            case ExpressionNode::Kind::Constant: AddPush({.bound = node.number}); break;
            case ExpressionNode::Kind::Call: EmitCall(node); break;
            case ExpressionNode::Kind::Operation: EmitOperation(node); break;
            case ExpressionNode::Kind::Variable: throw ExpressionException("A variable gives no number.");
        }
    }

    // The same steps again, with the bodies that know their operands' kinds; they run first. A call that reads its
    // arguments from the tree may do more than compute, and so must not run twice: a program with one has none.
    void AddStepsWithKnownKinds() {
        const size_t generalCount = steps.size();
        program.firstStep = generalCount;
        for (size_t i = 0; i < generalCount; ++i) {
            Step known = steps[i];
            known.body = knownForms[i].body;
            known.numbersBody = knownForms[i].numbersBody;
            known.bound = knownForms[i].bound;
            known.toGeneralSteps = static_cast<int>(generalCount + i);
            steps.push_back(known);
        }
    }

    void EmitCall(const ExpressionNode& call) {
        if (IsQuotedRead(call)) {
            EmitRead(call);
            return;
        }
        const ExpressionFunction& function = *call.function;
        const int count = static_cast<int>(call.operands.size());
        if (!function.numbersBody) {
            const Step step{
                .body = steps::CallBody(), .count = count, .function = &function, .arguments = call.operands.data()};
            Add(step, 1);
            kinds.push_back(KnownKind::Unknown);
            callsTheTree = true;
            return;
        }
        for (const ExpressionNode& argument : call.operands) Emit(argument);
        const KnownKind argumentsKind = CommonKindOfTop(count);
        Add({.body = function.numbersStep ? function.numbersStep : steps::CallOnNumbersBody(),
             .count = count,
             .numbersBody = function.numbersBody,
             .function = &function},
            1 - count);
        if (argumentsKind != KnownKind::Unknown && argumentsKind != KnownKind::Boolean) {
            const auto kind = static_cast<size_t>(argumentsKind);
            if (const auto knownBody = function.numbersBodyOfKind[kind]) {
                knownForms.back().numbersBody = knownBody;
                const auto knownStep = function.numbersStepOfKind[kind];
                knownForms.back().body = knownStep ? knownStep : steps::CallOnNumbersBody();
                anyKindKnown = true;
            }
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
        const bool rightIsConstant = right.kind == ExpressionNode::Kind::Constant;
        if (rightIsConstant && IsQuotedRead(left)) {
            const Step step = ReadStep(nullptr, left, {.bound = right.number});
            const std::optional<ExpressionNumber> single = AsSingleOperand(operation, right.number);
            const KnownKind rightKind = single ? KnownKind::Single : KindOf(right.number);
            AddOperator(step, 1, Operands::ReadAndBound, operation, KnownKind::Single, rightKind);
            if (single) knownForms.back().bound = *single;
            return;
        }
        Emit(left);
        if (rightIsConstant) {
            AddOperatorWithConstant(operation, PopKind(), right.number);
        } else if (IsQuotedRead(right)) {
            AddOperator(ReadStep(nullptr, right, {}), 0, Operands::TopAndRead, operation, PopKind(), KnownKind::Single);
        } else {
            Emit(right);
            const KnownKind rightKind = PopKind();
            AddOperator({}, -1, Operands::TwoTop, operation, PopKind(), rightKind);
        }
    }

    // The top number against a constant, given as a single to the step that knows a single on top.
    void AddOperatorWithConstant(Operator operation, KnownKind left, ExpressionNumber constant) {
        const std::optional<ExpressionNumber> single =
            left == KnownKind::Single ? AsSingleOperand(operation, constant) : std::nullopt;
        const KnownKind rightKind = single ? KnownKind::Single : KindOf(constant);
        AddOperator({.bound = constant}, 0, Operands::TopAndBound, operation, left, rightKind);
        if (single) knownForms.back().bound = *single;
    }

    void EmitRead(const ExpressionNode& call) {
        const bool held = call.function->heldValueSet != nullptr;
        Add(ReadStep(held ? steps::HeldReadBody(false) : steps::ReadBody(false), call, {}), 1);
        knownForms.back().body = held ? steps::HeldReadBody(true) : steps::ReadBody(true);
        if (!held) reads.back().foundAheadBody = steps::FoundReadBody();
        kinds.push_back(KnownKind::Single);
    }

    // A sign before a constant is taken in once, here: `-2` is pushed as it stands.
    void EmitPrefix(Operator operation, const ExpressionNode& operand) {
        if (operand.kind == ExpressionNode::Kind::Constant) {
            AddPush({.bound = operators::ApplyPrefix(operation, operand.number)});
            return;
        }
        Emit(operand);
        Add({.body = steps::PrefixBody(), .operation = operation}, 0);
        kinds.back() = operators::KindOfPrefix(operation, kinds.back());
    }

    void EmitShortCircuit(Operator operation, const ExpressionNode& left, const ExpressionNode& right) {
        Emit(left);
        const size_t skip = steps.size();
        Add({.body = steps::ShortCircuitBody(operation)}, -1);
        PopKind();
        Emit(right);
        Add({.body = steps::MakeFlagBody()}, 0);
        kinds.back() = KnownKind::Boolean;
        steps[skip].jump = static_cast<int>(steps.size() - skip);
    }

    // The caller adds the step, which is then the last one. A read of a set that the game holds needs no finding
    // ahead, and so is left out of the reads that may be.
    Step ReadStep(ExpressionProgram::StepBody body, const ExpressionNode& call, Step step) {
        const ExpressionNode& name = call.operands.front();
        step.body = body;
        step.heldSet = call.function->heldValueSet;
        step.valueSet = call.function->valueSet;
        step.name = name.value.IfText();
        if (!step.heldSet) reads.push_back({.step = steps.size(), .setAtHand = call.function->valueSetAtHand});
        return step;
    }

    // A rule that reads a set more than once finds every set it reads once, before the steps that know their kinds
    // run, where each can be found without failing and they are few enough; a set read once costs the same found at
    // its read. So a step either reads from sets found ahead or finds its own, and none of it keeps the others' sets.
    void FindSetsAheadWhereOneIsReadTwice() {
        const auto readTwice = [&](const Read& read) {
            return std::ranges::count(reads, read.setAtHand, &Read::setAtHand) > 1;
        };
        if (std::ranges::none_of(reads, readTwice)) return;
        std::vector<ExpressionFunction::ValueSet> sets;
        for (const Read& read : reads) {
            if (!read.setAtHand) return;
            if (std::ranges::find(sets, read.setAtHand) == sets.end()) sets.push_back(read.setAtHand);
        }
        if (sets.size() > ExpressionProgram::MOST_SETS_FOUND_AHEAD) return;
        for (const Read& read : reads) {
            steps[read.step].foundSet = static_cast<int>(std::ranges::find(sets, read.setAtHand) - sets.begin());
            knownForms[read.step].body = read.foundAheadBody;
        }
        program.setsFoundAhead = std::move(sets);
    }

    KnownKind PopKind() {
        const KnownKind kind = kinds.back();
        kinds.pop_back();
        return kind;
    }

    void AddPush(Step step) {
        step.body = steps::PushBody();
        Add(step, 1);
        kinds.push_back(KindOf(step.bound));
    }

    // An operator's step on operands of the kinds given, which the caller took off the kinds held.
    void AddOperator(Step step, int heldChange, Operands operands, Operator operation, KnownKind left,
                     KnownKind right) {
        const bool readsHeldSet = step.heldSet != nullptr;
        if (readsHeldSet)
            operands = operands == Operands::TopAndRead ? Operands::TopAndHeldRead : Operands::HeldReadAndBound;
        step.body = steps::OperatorBody(operands, operation, KnownKind::Unknown, KnownKind::Unknown);
        Add(step, heldChange);
        knownForms.back().body = steps::OperatorBody(operands, operation, left, right);
        if (operands == Operands::TopAndRead || operands == Operands::ReadAndBound) {
            const Operands foundAhead =
                operands == Operands::TopAndRead ? Operands::TopAndFoundRead : Operands::FoundReadAndBound;
            reads.back().foundAheadBody = steps::OperatorBody(foundAhead, operation, left, right);
        }
        anyKindKnown |= left != KnownKind::Unknown || right != KnownKind::Unknown;
        kinds.push_back(operators::KindOfInfix(operation, left, right));
    }

    void Add(Step step, int heldChange) {
        steps.push_back(step);
        knownForms.push_back({step.body, step.numbersBody, step.bound});
        held += heldChange;
        mostHeld = std::max(mostHeld, held);
    }

    ExpressionProgram& program;
    std::vector<Step>& steps;
    // Of each step, its body, function and constant where they know their operands' kinds.
    struct KnownForm {
        ExpressionProgram::StepBody body = nullptr;
        ExpressionFunction::NumbersBody numbersBody = nullptr;
        ExpressionNumber bound;
    };

    std::vector<KnownForm> knownForms;
    std::vector<KnownKind> kinds;  // of the numbers held
    // Of each read: its step, how its set is found without failing, and the step's body that knows its kinds where
    // the set is found ahead.
    struct Read {
        size_t step = 0;
        ExpressionFunction::ValueSet setAtHand = nullptr;
        ExpressionProgram::StepBody foundAheadBody = nullptr;
    };

    std::vector<Read> reads;
    bool callsTheTree = false;
    bool anyKindKnown = false;
    int held = 0;
    int mostHeld = 0;
};

ExpressionNumber ExpressionProgram::RunFindingSetsAhead() const {
    const GameRes* sets[MOST_SETS_FOUND_AHEAD];
    for (size_t i = 0; i < setsFoundAhead.size(); ++i) {
        sets[i] = setsFoundAhead[i]();
        if (!sets[i]) [[unlikely]]
            return RunFrom(steps.data(), nullptr);
    }
    return RunFrom(&steps[firstStep], sets);
}

std::optional<ExpressionProgram> ExpressionProgram::Compile(const ExpressionNode& tree) {
    if (!tree.givesNumber) return std::nullopt;
    ExpressionProgram program;
    ProgramCompiler compiler(program);
    compiler.Compile(tree);
    if (compiler.MostHeld() > MOST_NUMBERS_HELD) return std::nullopt;
    if (program.setsFoundAhead.empty()) program.entry = &program.steps[program.firstStep];
    return program;
}

}  // namespace MirelightTechnology
