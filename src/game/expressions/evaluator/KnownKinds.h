#pragma once

#include "game/expressions/evaluator/ExpressionOperators.h"

// Numbers whose kinds a compiled rule knows before it runs: a constant's kind is fixed, a value read by name is a
// single, and most operators give a kind that follows from their operands' kinds. An operator step that knows both
// kinds reads its operands without looking at them first (ProgramSteps.h).
namespace MirelightTechnology::operators {

// The kinds of `ExpressionNumber`, in its order, and one for a number whose kind only the running rule shows.
enum class KnownKind : uint8_t { Boolean, Integer, Single, Real, Unknown };

inline KnownKind KindOf(ExpressionNumber number) { return static_cast<KnownKind>(number.GetKind()); }

// A number read as being of kind `KIND`, which must be its kind; `Unknown` reads it as `ExpressionNumber` does.
template <KnownKind KIND>
class KnownNumber {
public:
    explicit KnownNumber(ExpressionNumber number) : number(number) {}

    bool IsInteger() const {
        if constexpr (KIND == KnownKind::Unknown) return number.IsInteger();
        return KIND == KnownKind::Integer;
    }
    bool IsSingle() const {
        if constexpr (KIND == KnownKind::Unknown) return number.IsSingle();
        return KIND == KnownKind::Single;
    }
    bool IsReal() const {
        if constexpr (KIND == KnownKind::Unknown) return number.IsReal();
        return KIND == KnownKind::Single || KIND == KnownKind::Real;
    }

    double Real() const {
        if constexpr (KIND == KnownKind::Unknown) return number.Real();
        if constexpr (IsFraction()) return number.StoredFraction();
        return static_cast<double>(number.StoredWhole());
    }
    float Number() const { return static_cast<float>(Real()); }
    bool Boolean() const { return Real() != 0; }
    int64_t Long() const {
        if constexpr (KIND == KnownKind::Unknown || IsFraction()) return number.Long();
        return number.StoredWhole();
    }
    int Integer() const { return IntegerOf(Long()); }

private:
    static constexpr bool IsFraction() { return KIND == KnownKind::Single || KIND == KnownKind::Real; }

    ExpressionNumber number;
};

// Compares as `ExpressionNumber` does. Two singles compare alike as the doubles that hold them.
template <KnownKind A, KnownKind B>
std::partial_ordering operator<=>(const KnownNumber<A>& a, const KnownNumber<B>& b) {
    if constexpr (A == KnownKind::Single && B == KnownKind::Single) return a.Real() <=> b.Real();
    if (a.IsSingle() || b.IsSingle()) return a.Number() <=> b.Number();
    if (a.IsReal() || b.IsReal()) return a.Real() <=> b.Real();
    return a.Long() <=> b.Long();
}

template <KnownKind A, KnownKind B>
bool operator==(const KnownNumber<A>& a, const KnownNumber<B>& b) {
    return a <=> b == 0;
}

// The kind that an operator between two numbers of these kinds gives, or a prefix before one.
KnownKind KindOfInfix(Operator operation, KnownKind a, KnownKind b);
KnownKind KindOfPrefix(Operator operation, KnownKind operand);

}  // namespace MirelightTechnology::operators
