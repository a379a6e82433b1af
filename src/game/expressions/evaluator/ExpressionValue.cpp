/*
 * Converts what a rule yields from one kind to another and orders two such values. Flags and
 * numbers pass to and from an ExpressionNumber with their kind kept, while text is parsed when a
 * number, a flag or a date is wanted. The comparison settles on one common kind for its two sides
 * and reads both through these conversions, so changing a conversion can also change which values
 * are equal.
 */
#include "game/expressions/evaluator/ExpressionValue.h"

namespace MirelightTechnology {

namespace {

template <class... Readings>
struct Overloaded : Readings... {
    using Readings::operator()...;
};

}  // namespace

ExpressionValue::ExpressionValue(const ExpressionNumber& number) {
    switch (number.GetKind()) {
        case ExpressionNumber::Kind::Boolean: value = number.Boolean(); break;
        case ExpressionNumber::Kind::Integer: value = number.Long(); break;
        case ExpressionNumber::Kind::Single: value = number.Number(); break;
        case ExpressionNumber::Kind::Real: value = number.Real(); break;
    }
}

std::string ExpressionValue::Text() const {
    if (IsText()) return std::get<std::string>(value);
    if (IsNone()) return {};
    if (IsBoolean()) return ToString(Boolean());
    if (IsInteger()) return ToString(Long());
    if (IsReal()) return IsSingle() ? ToString(Number()) : ToString(Real());
    if (IsDate()) return Date().ToString();
    const Object& object = *GetObject();
    return Demangle(typeid(object).name());
}

int ExpressionValue::Integer() const { return IntegerOf(Long()); }

int64_t ExpressionValue::Long() const {
    // Parsed as an integer at once, since a double on the way would lose digits past 2^53:
    // 9007199254740993 would come out as 9007199254740992.
    if (IsText()) return Strings::ParseInt64(std::get<std::string>(value));
    return AsNumber().Long();
}

// `Real` and `AsNumber` answer for flags and numbers themselves, so they send only none, text,
// dates and objects here; the last two match just the generic lambda, which throws.
double ExpressionValue::RealOfOther() const {
    return std::visit(
        Overloaded{
            [](std::monostate) { return 0.0; },
            [](bool flag) { return flag ? 1.0 : 0.0; },
            [](int64_t number) { return static_cast<double>(number); },
            [](float number) { return static_cast<double>(number); },
            [](double number) { return number; },
            [](const std::string& text) { return Strings::ParseDouble(text); },
            [this](const auto&) -> double { throw InvalidCastException(Format("'{0}' is not a number.", Text())); },
        },
        value);
}

bool ExpressionValue::Boolean() const {
    if (IsBoolean()) return std::get<bool>(value);
    return IsText() ? Strings::ParseBool(std::get<std::string>(value)) : Real() != 0;
}

ExpressionNumber ExpressionValue::AsNumber() const {
    if (const auto* number = std::get_if<float>(&value)) return *number;
    if (const auto* number = std::get_if<int64_t>(&value)) return *number;
    if (const auto* number = std::get_if<double>(&value)) return *number;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    return RealOfOther();
}

DateTime ExpressionValue::Date() const { return IsDate() ? std::get<DateTime>(value) : DateTime::Parse(Text()); }

Ref<Object> ExpressionValue::GetObject() const {
    const auto* object = std::get_if<Ref<Object>>(&value);
    return object ? *object : nullptr;
}

std::partial_ordering ExpressionValue::operator<=>(const ExpressionValue& other) const {
    if (IsNumber() && other.IsNumber()) return AsNumber() <=> other.AsNumber();
    if (IsNone() || other.IsNone() || GetObject() || other.GetObject()) {
        // Variants that hold different kinds are unequal, so none beside 0 is unordered: `==`, `<`
        // and `>` all give false.
        return value == other.value ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
    }
    if (IsDate() || other.IsDate()) return Date() <=> other.Date();
    // One text makes both sides text, compared character by character: "10" comes before the
    // number 9.
    if (IsText() || other.IsText()) return Text() <=> other.Text();
    // What is left are flags beside flags or numbers.
    return AsNumber() <=> other.AsNumber();
}

}  // namespace MirelightTechnology
