#include "game/expressions/evaluator/ProgramSteps.h"

namespace MirelightTechnology::steps {

namespace {

using Step = ExpressionProgram::Step;
using FoundSets = ExpressionProgram::FoundSets;
using operators::KnownNumber;
using enum KnownKind;

// Each step ends by going on to another one in its own place, so that a rule of any length runs in one frame and the
// top number stays in registers from step to step.
[[gnu::always_inline]] inline ExpressionNumber GoTo(const Step* step, ExpressionNumber top, ExpressionNumber* below,
                                                    FoundSets sets) {
    [[clang::musttail]] return step->body(step, top, below, sets);
}

[[gnu::always_inline]] inline ExpressionNumber Continue(const Step* step, ExpressionNumber top, ExpressionNumber* below,
                                                        FoundSets sets) {
    [[clang::musttail]] return GoTo(step + 1, top, below, sets);
}

// A value read is a single where the steps know their kinds, which give up where the set is missing; the steps that
// do not know them read the integer 0 there.
template <KnownKind KIND>
constexpr bool GivesUpWithoutSet() {
    return KIND != Unknown;
}

template <KnownKind KIND>
ExpressionNumber ValueIn(const GameRes* set, const Step& step) {
    if (!GivesUpWithoutSet<KIND>() && !set) return 0;
    return set->Get(*step.name, step.place);
}

// A single, from a set that the program found before the steps that know their kinds ran.
ExpressionNumber ValueFoundAhead(const Step& step, FoundSets sets) {
    return sets[step.foundSet]->Get(*step.name, step.place);
}

// The amount that a read finds where the game holds its set and where the step found the name the last time; null
// where either is not so, and the step's form that finds its set is to read it instead.
// Each test takes a branch of its own: folded into one, they cost a read five instructions more.
[[gnu::always_inline]] inline const float* HeldAmount(const Step& step) {
    const GameRes* set = *step.heldSet;
    if (!set) [[unlikely]]
        return nullptr;
    if (!set->HasLayout(step.place.layout)) [[unlikely]]
        return nullptr;
    return step.place.amount;
}

// Apart from the steps, so that they keep no frame for it.
[[gnu::noinline]] ExpressionNumber RunGeneralSteps(const Step* step) {
    return ExpressionProgram::RunFrom(step - step->toGeneralSteps, nullptr);
}

constexpr bool IsRoundedArithmetic(Operator operation) {
    using enum Operator;
    return operation == Add || operation == Subtract || operation == Multiply || operation == Divide;
}

// Whether a single read against a single constant is worked out on singles: the single's own arithmetic gives exactly
// what the double's does once rounded to a single, as a double holds more than twice a single's digits, with one
// rounding less between the read and the result.
template <Operator OPERATION, KnownKind LEFT, KnownKind RIGHT>
constexpr bool WorksOnSingles() {
    return LEFT == Single && RIGHT == Single && IsRoundedArithmetic(OPERATION);
}

float ApplyToSingles(Operator operation, float a, float b) {
    switch (operation) {
        case Operator::Add: return a + b;
        case Operator::Subtract: return a - b;
        case Operator::Multiply: return a * b;
        default: return a / b;
    }
}

template <Operator OPERATION, KnownKind LEFT, KnownKind RIGHT>
struct OperatorSteps {
    static ExpressionNumber Apply(ExpressionNumber a, ExpressionNumber b) {
        return operators::ApplyInfix(OPERATION, KnownNumber<LEFT>(a), KnownNumber<RIGHT>(b));
    }

    // A value read, against the step's constant.
    static ExpressionNumber ApplyToRead(float read, ExpressionNumber bound) {
        if constexpr (WorksOnSingles<OPERATION, LEFT, RIGHT>()) {
            return ApplyToSingles(OPERATION, read, static_cast<float>(bound.StoredFraction()));
        } else {
            return Apply(read, bound);
        }
    }

    static ExpressionNumber TwoTop(const Step* step, ExpressionNumber top, ExpressionNumber* below, FoundSets sets) {
        --below;
        [[clang::musttail]] return Continue(step, Apply(*below, top), below, sets);
    }

    static ExpressionNumber TopAndBound(const Step* step, ExpressionNumber top, ExpressionNumber* below,
                                        FoundSets sets) {
        [[clang::musttail]] return Continue(step, Apply(top, step->bound), below, sets);
    }

    static ExpressionNumber TopAndRead(const Step* step, ExpressionNumber top, ExpressionNumber* below,
                                       FoundSets sets) {
        const GameRes* set = step->valueSet();
        if (GivesUpWithoutSet<RIGHT>() && !set) [[unlikely]]
            return RunGeneralSteps(step);
        [[clang::musttail]] return Continue(step, Apply(top, ValueIn<RIGHT>(set, *step)), below, sets);
    }

    static ExpressionNumber ReadAndBound(const Step* step, ExpressionNumber top, ExpressionNumber* below,
                                         FoundSets sets) {
        const GameRes* set = step->valueSet();
        if (GivesUpWithoutSet<LEFT>() && !set) [[unlikely]]
            return RunGeneralSteps(step);
        *below = top;
        [[clang::musttail]] return Continue(step, Apply(ValueIn<LEFT>(set, *step), step->bound), below + 1, sets);
    }

    static ExpressionNumber TopAndFoundRead(const Step* step, ExpressionNumber top, ExpressionNumber* below,
                                            FoundSets sets) {
        [[clang::musttail]] return Continue(step, Apply(top, ValueFoundAhead(*step, sets)), below, sets);
    }

    static ExpressionNumber FoundReadAndBound(const Step* step, ExpressionNumber top, ExpressionNumber* below,
                                              FoundSets sets) {
        *below = top;
        [[clang::musttail]] return Continue(step, Apply(ValueFoundAhead(*step, sets), step->bound), below + 1, sets);
    }

    static ExpressionNumber TopAndHeldRead(const Step* step, ExpressionNumber top, ExpressionNumber* below,
                                           FoundSets sets) {
        const float* amount = HeldAmount(*step);
        if (!amount) [[unlikely]]
            [[clang::musttail]] return TopAndRead(step, top, below, sets);
        [[clang::musttail]] return Continue(step, Apply(top, *amount), below, sets);
    }

    static ExpressionNumber HeldReadAndBound(const Step* step, ExpressionNumber top, ExpressionNumber* below,
                                             FoundSets sets) {
        const float* amount = HeldAmount(*step);
        if (!amount) [[unlikely]]
            [[clang::musttail]] return ReadAndBound(step, top, below, sets);
        *below = top;
        [[clang::musttail]] return Continue(step, ApplyToRead(*amount, step->bound), below + 1, sets);
    }
};

template <KnownKind KIND>
ExpressionNumber Read(const Step* step, ExpressionNumber top, ExpressionNumber* below, FoundSets sets) {
    const GameRes* set = step->valueSet();
    if (GivesUpWithoutSet<KIND>() && !set) [[unlikely]]
        return RunGeneralSteps(step);
    *below = top;
    [[clang::musttail]] return Continue(step, ValueIn<KIND>(set, *step), below + 1, sets);
}

template <KnownKind KIND>
ExpressionNumber HeldRead(const Step* step, ExpressionNumber top, ExpressionNumber* below, FoundSets sets) {
    const float* amount = HeldAmount(*step);
    if (!amount) [[unlikely]]
        [[clang::musttail]] return Read<KIND>(step, top, below, sets);
    *below = top;
    [[clang::musttail]] return Continue(step, *amount, below + 1, sets);
}

ExpressionNumber FoundRead(const Step* step, ExpressionNumber top, ExpressionNumber* below, FoundSets sets) {
    *below = top;
    [[clang::musttail]] return Continue(step, ValueFoundAhead(*step, sets), below + 1, sets);
}

ExpressionNumber Push(const Step* step, ExpressionNumber top, ExpressionNumber* below, FoundSets sets) {
    *below = top;
    [[clang::musttail]] return Continue(step, step->bound, below + 1, sets);
}

ExpressionNumber Call(const Step* step, ExpressionNumber top, ExpressionNumber* below, FoundSets sets) {
    const ExpressionNumber result = step->function->CallForNumber({step->arguments, step->count});
    *below = top;
    [[clang::musttail]] return Continue(step, result, below + 1, sets);
}

ExpressionNumber CallOnNumbers(const Step* step, ExpressionNumber top, ExpressionNumber* below, FoundSets sets) {
    *below = top;
    ExpressionNumber* const arguments = below + 1 - step->count;
    const ExpressionNumber result = step->numbersBody({arguments, static_cast<size_t>(step->count)});
    [[clang::musttail]] return Continue(step, result, arguments, sets);
}

ExpressionNumber Prefix(const Step* step, ExpressionNumber top, ExpressionNumber* below, FoundSets sets) {
    [[clang::musttail]] return Continue(step, operators::ApplyPrefix(step->operation, top), below, sets);
}

template <bool DECIDES_WHEN>
ExpressionNumber ShortCircuit(const Step* step, ExpressionNumber top, ExpressionNumber* below, FoundSets sets) {
    if (top.Boolean() != DECIDES_WHEN) {
        --below;
        [[clang::musttail]] return Continue(step, *below, below, sets);
    }
    [[clang::musttail]] return GoTo(step + step->jump, DECIDES_WHEN, below, sets);
}

ExpressionNumber MakeFlag(const Step* step, ExpressionNumber top, ExpressionNumber* below, FoundSets sets) {
    [[clang::musttail]] return Continue(step, top.Boolean(), below, sets);
}

ExpressionNumber End(const Step*, ExpressionNumber top, ExpressionNumber*, FoundSets) { return top; }

// The operators' steps for every kind that an operand can be read as: a flag is read as a number of unknown kind,
// which gives the same, so that the tables stay small. A read operand is a single or of unknown kind.
constexpr KnownKind KINDS_READ[] = {Integer, Single, Real, Unknown};
constexpr size_t KIND_COUNT = std::size(KINDS_READ);

constexpr size_t IndexOfKind(KnownKind kind) {
    return kind == Boolean ? KIND_COUNT - 1 : static_cast<size_t>(kind) - 1;
}

constexpr size_t OPERATOR_COUNT = static_cast<size_t>(Operator::Divide) + 1;

constexpr bool IsInfix(Operator operation) {
    return operation != Operator::Or && operation != Operator::And && operation != Operator::Not;
}

constexpr bool IsRead(KnownKind kind) { return kind == Single || kind == Unknown; }

template <Operands OPERANDS, Operator OPERATION, KnownKind LEFT, KnownKind RIGHT>
constexpr StepBody OperatorBodyOf() {
    using Steps = OperatorSteps<OPERATION, LEFT, RIGHT>;
    if constexpr (!IsInfix(OPERATION)) {
        return nullptr;
    } else if constexpr (OPERANDS == Operands::TwoTop) {
        return &Steps::TwoTop;
    } else if constexpr (OPERANDS == Operands::TopAndBound) {
        return &Steps::TopAndBound;
    } else if constexpr (OPERANDS == Operands::TopAndRead && IsRead(RIGHT)) {
        return &Steps::TopAndRead;
    } else if constexpr (OPERANDS == Operands::ReadAndBound && IsRead(LEFT)) {
        return &Steps::ReadAndBound;
    } else if constexpr (OPERANDS == Operands::TopAndFoundRead && RIGHT == Single) {
        return &Steps::TopAndFoundRead;
    } else if constexpr (OPERANDS == Operands::FoundReadAndBound && LEFT == Single) {
        return &Steps::FoundReadAndBound;
    } else if constexpr (OPERANDS == Operands::TopAndHeldRead && IsRead(RIGHT)) {
        return &Steps::TopAndHeldRead;
    } else if constexpr (OPERANDS == Operands::HeldReadAndBound && IsRead(LEFT)) {
        return &Steps::HeldReadAndBound;
    } else {
        return nullptr;
    }
}

template <Operands OPERANDS, size_t INDEX>
constexpr StepBody OperatorBodyAt() {
    constexpr auto operation = static_cast<Operator>(INDEX / (KIND_COUNT * KIND_COUNT));
    return OperatorBodyOf<OPERANDS, operation, KINDS_READ[INDEX / KIND_COUNT % KIND_COUNT],
                          KINDS_READ[INDEX % KIND_COUNT]>();
}

constexpr size_t OPERATOR_BODY_COUNT = OPERATOR_COUNT * KIND_COUNT * KIND_COUNT;

template <Operands OPERANDS, size_t... INDICES>
constexpr std::array<StepBody, OPERATOR_BODY_COUNT> OperatorBodies(std::index_sequence<INDICES...>) {
    return {OperatorBodyAt<OPERANDS, INDICES>()...};
}

template <Operands OPERANDS>
constexpr auto OPERATOR_BODIES = OperatorBodies<OPERANDS>(std::make_index_sequence<OPERATOR_BODY_COUNT>());

}  // namespace

StepBody OperatorBody(Operands operands, Operator operation, KnownKind left, KnownKind right) {
    const size_t index =
        (static_cast<size_t>(operation) * KIND_COUNT + IndexOfKind(left)) * KIND_COUNT + IndexOfKind(right);
    StepBody body = nullptr;
    switch (operands) {
        case Operands::TwoTop: body = OPERATOR_BODIES<Operands::TwoTop>[index]; break;
        case Operands::TopAndBound: body = OPERATOR_BODIES<Operands::TopAndBound>[index]; break;
        case Operands::TopAndRead: body = OPERATOR_BODIES<Operands::TopAndRead>[index]; break;
        case Operands::ReadAndBound: body = OPERATOR_BODIES<Operands::ReadAndBound>[index]; break;
        case Operands::TopAndFoundRead: body = OPERATOR_BODIES<Operands::TopAndFoundRead>[index]; break;
        case Operands::FoundReadAndBound: body = OPERATOR_BODIES<Operands::FoundReadAndBound>[index]; break;
        case Operands::TopAndHeldRead: body = OPERATOR_BODIES<Operands::TopAndHeldRead>[index]; break;
        case Operands::HeldReadAndBound: body = OPERATOR_BODIES<Operands::HeldReadAndBound>[index]; break;
    }
    if (!body) throw ExpressionException(Format("No step for the operator {0}.", static_cast<int>(operation)));
    return body;
}

StepBody PushBody() { return &Push; }
StepBody ReadBody(bool kindsKnown) { return kindsKnown ? &Read<Single> : &Read<Unknown>; }
StepBody FoundReadBody() { return &FoundRead; }
StepBody HeldReadBody(bool kindsKnown) { return kindsKnown ? &HeldRead<Single> : &HeldRead<Unknown>; }
StepBody CallBody() { return &Call; }
StepBody CallOnNumbersBody() { return &CallOnNumbers; }
StepBody PrefixBody() { return &Prefix; }
StepBody ShortCircuitBody(Operator operation) {
    return operation == Operator::Or ? &ShortCircuit<true> : &ShortCircuit<false>;
}
StepBody MakeFlagBody() { return &MakeFlag; }
StepBody EndBody() { return &End; }

}  // namespace MirelightTechnology::steps
