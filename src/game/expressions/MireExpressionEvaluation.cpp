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

float FiniteNumber(const ExpressionValue& value) {
    const float number = value.Number();
    if (!std::isfinite(number)) throw OverflowException(Format("The result is {0}.", number));
    return number;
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

float MireExpression::EvaluateFloat(const MireExpressionContext& about) {
    if (pureValueType == PureValueType::Float) return pureValueFloat;
    return EvaluateAs(about, NO_CALLBACK, FiniteNumber);
}

bool MireExpression::EvaluateBool(const MireExpressionContext& about) {
    if (pureValueType == PureValueType::Float) return pureValueFloat > 0;
    return EvaluateAs(about, NO_CALLBACK, [](const ExpressionValue& value) { return value.Boolean(); });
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

template <class Reading>
std::invoke_result_t<Reading, ExpressionValue> MireExpression::EvaluateAs(const MireExpressionContext& about,
                                                                          const Callback<>& callback, Reading read) {
    if (!HasExpression()) return {};
    context = about;
    try {
        return read(EvaluateInScope(callback));
    } catch (const std::exception& error) {
        HandleEvaluateError(error);
        return {};
    }
}

ExpressionValue MireExpression::EvaluateInScope(const Callback<>& callback) {
    switch (pureValueType) {
        case PureValueType::Float: return pureValueFloat;
        case PureValueType::Bool: return pureValueBool;
        case PureValueType::String: return expressionString;
        case PureValueType::None: break;
    }
    CheckExpressionInit();
    const Ref<ParsedExpression> running = expression;  // a function may give this rule another text
    MireExpressionEvaluationScope::Begin(context, callback);
    const ScopeGuard endScope(MireExpressionEvaluationScope::End);
    return running->Tree().Evaluate();
}

}  // namespace hollowmere
