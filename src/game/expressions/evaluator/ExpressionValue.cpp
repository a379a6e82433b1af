#include "game/expressions/evaluator/ExpressionValue.h"

namespace MirelightTechnology {

namespace {

constexpr double LONG_LIMIT = 9.2e18;

template <class... Readings>
struct Overloaded : Readings... {
    using Readings::operator()...;
};

}  // namespace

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

int ExpressionValue::Integer() const {
    const int64_t number = Long();
    if (!std::in_range<int>(number)) throw OverflowException(Format("{0} is too large for an integer.", number));
    return static_cast<int>(number);
}

int64_t ExpressionValue::Long() const {
    if (IsInteger()) return std::get<int64_t>(value);
    if (IsText()) return Strings::ParseInt64(std::get<std::string>(value));
    const double number = std::nearbyint(Real());
    if (!(std::abs(number) < LONG_LIMIT)) throw OverflowException(Format("{0} is no integer.", number));
    return static_cast<int64_t>(number);
}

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

DateTime ExpressionValue::Date() const { return IsDate() ? std::get<DateTime>(value) : DateTime::Parse(Text()); }

Ref<Object> ExpressionValue::GetObject() const {
    const auto* object = std::get_if<Ref<Object>>(&value);
    return object ? *object : nullptr;
}

std::partial_ordering ExpressionValue::operator<=>(const ExpressionValue& other) const {
    if (IsNumber() && other.IsNumber()) return CompareNumbers(other);
    if (IsNone() || other.IsNone() || GetObject() || other.GetObject()) {
        return value == other.value ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
    }
    if (IsDate() || other.IsDate()) return Date() <=> other.Date();
    if (IsText() || other.IsText()) return Text() <=> other.Text();
    return CompareNumbers(other);
}

std::partial_ordering ExpressionValue::CompareNumbers(const ExpressionValue& other) const {
    if (IsSingle() || other.IsSingle()) return Number() <=> other.Number();
    if (IsReal() || other.IsReal()) return Real() <=> other.Real();
    return Long() <=> other.Long();
}

}  // namespace MirelightTechnology
