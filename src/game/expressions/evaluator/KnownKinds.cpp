#include "game/expressions/evaluator/KnownKinds.h"

namespace MirelightTechnology::operators {

namespace {

using enum KnownKind;

bool IsComparison(Operator operation) { return operation >= Operator::Equal && operation <= Operator::GreaterOrEqual; }

bool IsBitwise(Operator operation) { return operation >= Operator::BitwiseOr && operation <= Operator::ShiftRight; }

// As `Arithmetic` decides its result's kind.
KnownKind KindOfArithmetic(Operator operation, KnownKind a, KnownKind b) {
    if (a == Integer && b == Integer) return operation == Operator::Divide ? Real : Integer;
    if (a == Single || b == Single) return Single;
    if (a == Unknown || b == Unknown) return Unknown;
    return Real;
}

// The steps are chosen for the kinds an operand can be read as; a flag is read as a number of unknown kind, which
// gives the same, so that the table stays small.
constexpr size_t READ_KINDS = 4;

constexpr size_t ReadKindOf(KnownKind kind) {
    return kind == Boolean ? static_cast<size_t>(Unknown) - 1 : static_cast<size_t>(kind) - 1;
}

constexpr KnownKind KindRead(size_t index) { return static_cast<KnownKind>(index + 1); }

constexpr size_t OPERATORS = static_cast<size_t>(Operator::Minus) + 1;

template <size_t INDEX>
constexpr NumberInfix KnownInfixAt() {
    constexpr size_t operation = INDEX / (READ_KINDS * READ_KINDS);
    constexpr size_t left = INDEX / READ_KINDS % READ_KINDS;
    constexpr size_t right = INDEX % READ_KINDS;
    return &KnownInfixOf<static_cast<Operator>(operation), KindRead(left), KindRead(right)>;
}

constexpr size_t KNOWN_INFIX_COUNT = OPERATORS * READ_KINDS * READ_KINDS;

template <size_t... INDICES>
constexpr std::array<NumberInfix, KNOWN_INFIX_COUNT> KnownInfixes(std::index_sequence<INDICES...>) {
    return {KnownInfixAt<INDICES>()...};
}

constexpr auto KNOWN_INFIXES = KnownInfixes(std::make_index_sequence<KNOWN_INFIX_COUNT>());

}  // namespace

KnownKind KindOfInfix(Operator operation, KnownKind a, KnownKind b) {
    if (IsComparison(operation)) return Boolean;
    if (IsBitwise(operation)) return Integer;
    return KindOfArithmetic(operation, a, b);
}

KnownKind KindOfPrefix(Operator operation, KnownKind operand) {
    if (operation == Operator::Not) return Boolean;
    return KindOfArithmetic(Operator::Multiply, operand, Integer);
}

NumberInfix KnownInfixFor(Operator operation, KnownKind a, KnownKind b) {
    const size_t index = (static_cast<size_t>(operation) * READ_KINDS + ReadKindOf(a)) * READ_KINDS + ReadKindOf(b);
    return KNOWN_INFIXES[index];
}

}  // namespace MirelightTechnology::operators
