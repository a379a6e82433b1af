#include "game/expressions/MireExpression.h"
#include "game/expressions/MireExpressionEvaluationScope.h"
#include "game/expressions/evaluator/ParsedExpression.h"
#include "game/items/Item.h"

namespace MirelightTechnology {

void MireExpressionBase::HandleEvaluateError(const std::exception& error, std::string_view errorMessagePrefix) {
    const std::string report =
        Format("Error in expression {0} ({1}): {2}", "ParsedExpression", expressionString, error.what());
    Log::Error(errorMessagePrefix.empty() ? report : Format("{0}\n{1}", errorMessagePrefix, report));
}

void MireExpressionBase::ValidateExpression(std::string_view errorMessagePrefix) {
    try {
        CheckExpressionInit();
        if (expression && HasExpression()) expression->Tree();
    } catch (const std::exception& error) {
        HandleEvaluateError(error, errorMessagePrefix);
    }
}

}  // namespace MirelightTechnology

namespace hollowmere {

namespace {

const Callback<> NO_CALLBACK;  // for the forms that take none, so that no evaluation makes and drops one

[[noreturn, gnu::noinline, gnu::cold]] void ThrowNotFinite(float number) {
    throw OverflowException(Format("The result is {0}.", number));
}

// The test stays in the evaluation and the throw out of it, so that a fraction's result needs no call.
float FiniteNumber(float number) {
    if (!std::isfinite(number)) [[unlikely]]
        ThrowNotFinite(number);
    return number;
}

// A flag or a whole number always fits a float, so only a fraction needs the check. The whole number goes through a
// double as the general reading does, so that a large one rounds alike.
float FiniteNumber(const ExpressionNumber& number) {
    if (!number.IsReal()) return static_cast<float>(static_cast<double>(number.StoredWhole()));
    return FiniteNumber(static_cast<float>(number.StoredFraction()));
}

// The readings of a rule's value; those of a float and a flag take a number as well.
struct ReadFloat {
    float operator()(const ExpressionValue& value) const { return FiniteNumber(value.Number()); }
    float operator()(const ExpressionNumber& number) const { return FiniteNumber(number); }
};

struct ReadBool {
    bool operator()(const ExpressionValue& value) const { return value.Boolean(); }
    bool operator()(const ExpressionNumber& number) const { return number.Boolean(); }
};

// Hands a reading that takes no number the general value that the number stands for.
template <class Reading>
std::invoke_result_t<Reading, ExpressionValue> ReadNumber(Reading read, ExpressionNumber number) {
    if constexpr (std::is_invocable_v<Reading, ExpressionNumber>) {
        return read(number);
    } else {
        return read(ExpressionValue(number));
    }
}

template <class Reading>
[[gnu::noinline]] std::invoke_result_t<Reading, ExpressionValue> RunInWholeScope(const MireExpressionContext& about,
                                                                                 const ExpressionProgram& running,
                                                                                 const Callback<>& callback,
                                                                                 Reading read) {
    const MireExpressionEvaluationScope::Opening scope(about, callback, READS_WHOLE_SCOPE);
    return ReadNumber(read, running.Run());
}

}  // namespace

FunctionContext& MireExpression::SharedContext() {
    static FunctionContext& shared = *[] {
        auto* functions = new FunctionContext;
        RegisterCustomFunctions(*functions);
        return functions;
    }();
    return shared;
}

void MireExpression::CheckExpressionInit() {
    if (!expression && !HasPureValue()) expression = New<ParsedExpression>(expressionString, SharedContext());
}

template <class Reading>
std::invoke_result_t<Reading, ExpressionValue> MireExpression::EvaluateAs(const MireExpressionContext& about,
                                                                          const Callback<>& callback, Reading read) {
    // A rule compiled before has a text, and no plain value.
    if (!program && !HasExpression()) return {};
    context = about;
    try {
        if (program) [[likely]]
            return RunProgram(*program, callback, read);
        return EvaluateInScope(callback, read);
    } catch (const std::exception& error) {
        HandleEvaluateError(error);
        return {};
    }
}

template <class Reading>
std::invoke_result_t<Reading, ExpressionValue> MireExpression::EvaluateInScope(const Callback<>& callback,
                                                                               Reading read) {
    if (pureValueType != PureValueType::None) [[unlikely]]
        return read(PureValue());
    if (!expression) [[unlikely]]
        CheckExpressionInit();
    // A function may give this rule another text; the parsed one stays in memory until the frame ends.
    ParsedExpression& running = *expression;
    if (const ExpressionProgram* compiled = running.Program()) {
        program = compiled;
        return RunProgram(*compiled, callback, read);
    }
    const MireExpressionEvaluationScope::Opening scope(context, callback, READS_WHOLE_SCOPE);
    return read(running.Tree().Evaluate());
}

// The program is passed on rather than read from the rule, as a function may give the rule another text meanwhile;
// the program stays in memory until the frame ends. Written into the evaluation, which holds little else, so that the
// hottest rules make one call less.
template <class Reading>
[[gnu::always_inline]] std::invoke_result_t<Reading, ExpressionValue> MireExpression::RunProgram(
    const ExpressionProgram& running, const Callback<>& callback, Reading read) {
    // Opening and closing the whole scope takes a call at each end, across which the result would wait in memory;
    // the rules that read less make no call but their steps'.
    if (running.ReadsOfScope() == READS_WHOLE_SCOPE) [[unlikely]]
        return RunInWholeScope(context, running, callback, read);
    const MireExpressionEvaluationScope::Opening scope(context, callback, running.ReadsOfScope());
    return ReadNumber(read, running.Run());
}

ExpressionValue MireExpression::PureValue() const {
    switch (pureValueType) {
        case PureValueType::Float: return pureValueFloat;
        case PureValueType::Bool: return pureValueBool;
        case PureValueType::String: return expressionString;
        case PureValueType::None: break;
    }
    return {};
}

float MireExpression::EvaluateFloat(const MireExpressionContext& about) {
    if (pureValueType == PureValueType::Float) return pureValueFloat;
    return EvaluateAs(about, NO_CALLBACK, ReadFloat());
}

bool MireExpression::EvaluateBool(const MireExpressionContext& about) {
    if (pureValueType == PureValueType::Float) return pureValueFloat > 0;
    return EvaluateAs(about, NO_CALLBACK, ReadBool());
}

std::string MireExpression::Evaluate(const MireExpressionContext& about) {
    return EvaluateAs(about, NO_CALLBACK, [](const ExpressionValue& value) { return value.Text(); });
}

Ref<Item> MireExpression::EvaluateItem(const MireExpressionContext& about) {
    return EvaluateAs(about, NO_CALLBACK, [](const ExpressionValue& value) { return As<Item>(value.GetObject()); });
}

bool MireExpression::EvaluateWithCallback(Callback<> callback) {
    const auto isMarker = [](const ExpressionValue& value) { return Is<CallbackAvailableMarker>(value.GetObject()); };
    return EvaluateAs(context, callback, isMarker);
}

}  // namespace hollowmere
