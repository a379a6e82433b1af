#pragma once

#include <compare>

#include "game/Prelude.h"

namespace MirelightTechnology {

// A flag or a number as a rule computes it. Most rules compute with nothing else, so these pass between the parts of
// a rule without the general value. A number keeps the kind that the general value would have (an integer, a single
// or a double fraction), and so calculates, compares and prints as that value would.
class ExpressionNumber {
public:
    enum class Kind : uint8_t { Boolean, Integer, Single, Real };

    ExpressionNumber() = default;
    ExpressionNumber(bool flag) : whole(flag ? 1 : 0), kind(Kind::Boolean) {}
    ExpressionNumber(int number) : whole(number), kind(Kind::Integer) {}
    ExpressionNumber(int64_t number) : whole(number), kind(Kind::Integer) {}
    ExpressionNumber(float number) : fraction(number), kind(Kind::Single) {}
    ExpressionNumber(double number) : fraction(number), kind(Kind::Real) {}

    Kind GetKind() const { return kind; }
    bool IsBoolean() const { return kind == Kind::Boolean; }
    bool IsInteger() const { return kind == Kind::Integer; }
    bool IsSingle() const { return kind == Kind::Single; }
    bool IsReal() const { return kind == Kind::Single || kind == Kind::Real; }

    double Real() const { return IsReal() ? fraction : static_cast<double>(whole); }
    float Number() const { return static_cast<float>(Real()); }
    bool Boolean() const { return Real() != 0; }
    // A fraction is rounded, halves to even; one beyond the range throws.
    int64_t Long() const { return IsReal() ? RoundedLong() : whole; }
    int Integer() const;

    // What is stored, without a look at the kind, for code that knows the kind already: the whole number of a flag or
    // an integer, the fraction of a single or a double.
    int64_t StoredWhole() const { return whole; }
    double StoredFraction() const { return fraction; }

    // A single fraction beside any number compares as a single, so that a value set to 0.1 equals 0.1.
    std::partial_ordering operator<=>(const ExpressionNumber& other) const {
        if (IsSingle() || other.IsSingle()) return Number() <=> other.Number();
        if (IsReal() || other.IsReal()) return Real() <=> other.Real();
        return whole <=> other.whole;
    }
    bool operator==(const ExpressionNumber& other) const { return *this <=> other == 0; }

private:
    int64_t RoundedLong() const;

    // Small enough to pass in registers.
    union {
        int64_t whole = 0;  // of a flag or an integer
        double fraction;    // of a single or a double, which holds every single exactly
    };
    Kind kind = Kind::Integer;
};

// The range check of every reading of a whole number as an `int`.
int IntegerOf(int64_t number);

}  // namespace MirelightTechnology
