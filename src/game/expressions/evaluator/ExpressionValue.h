#pragma once

#include <compare>
#include <variant>

#include "game/expressions/evaluator/ExpressionNumber.h"

namespace MirelightTechnology {

// What a rule or a part of one yields. A reading that cannot convert throws.
class ExpressionValue {
public:
    ExpressionValue() = default;
    ExpressionValue(bool flag) : value(flag) {}
    ExpressionValue(int number) : value(int64_t{number}) {}
    ExpressionValue(int64_t number) : value(number) {}
    ExpressionValue(float number) : value(number) {}
    ExpressionValue(double number) : value(number) {}
    ExpressionValue(std::string text) : value(std::move(text)) {}
    ExpressionValue(const char* text) : value(std::string(text)) {}
    ExpressionValue(DateTime date) : value(date) {}
    explicit ExpressionValue(const ExpressionNumber& number);
    template <class T>
    ExpressionValue(const Ref<T>& object) {
        if (object) value = Ref<Object>(object);
    }

    bool IsNone() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBoolean() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(value); }
    // The game's numbers are single floats. Whatever is computed from one prints and compares as one, so that a
    // resource set to 0.1 equals 0.1.
    bool IsSingle() const { return std::holds_alternative<float>(value); }
    bool IsReal() const { return IsSingle() || std::holds_alternative<double>(value); }
    bool IsText() const { return std::holds_alternative<std::string>(value); }
    bool IsDate() const { return std::holds_alternative<DateTime>(value); }
    // An integer or a fraction: what most rules add up and compare.
    bool IsNumber() const { return IsInteger() || IsReal(); }

    // None reads as empty, 0 or false. A fraction read as an integer is rounded, halves to even.
    std::string Text() const;
    int Integer() const;
    int64_t Long() const;
    float Number() const { return static_cast<float>(Real()); }
    double Real() const {
        if (const auto* number = std::get_if<float>(&value)) return *number;
        if (const auto* number = std::get_if<int64_t>(&value)) return static_cast<double>(*number);
        if (const auto* number = std::get_if<double>(&value)) return *number;
        if (const auto* flag = std::get_if<bool>(&value)) return *flag ? 1.0 : 0.0;
        return RealOfOther();
    }
    bool Boolean() const;
    // A flag or a number as it stands; anything else as the fraction it reads as, which may throw.
    ExpressionNumber AsNumber() const;
    // The text held, without a copy; null for anything else.
    const std::string* IfText() const { return std::get_if<std::string>(&value); }
    DateTime Date() const;
    // None for anything that is no object.
    Ref<Object> GetObject() const;

    // None is equal to none and unordered with everything else.
    std::partial_ordering operator<=>(const ExpressionValue& other) const;
    bool operator==(const ExpressionValue& other) const { return *this <=> other == 0; }

private:
    double RealOfOther() const;

    std::variant<std::monostate, bool, int64_t, float, double, std::string, DateTime, Ref<Object>> value;
};

}  // namespace MirelightTechnology
