#include "game/expressions/MireExpressionEvaluationScope.h"

namespace MirelightTechnology {

void MireExpressionBase::HandleEvaluateError(const std::exception&, std::string_view) { PENDING(); }

void MireExpressionBase::ValidateExpression(std::string_view) { PENDING(); }

}  // namespace MirelightTechnology

namespace hollowmere {

// Until there is an evaluator, only rules that are plain values answer.

float MireExpression::EvaluateFloat(const MireExpressionContext&) {
    if (!HasExpression() || HasPureValue()) return pureValueFloat;
    PENDING();
    return DEFAULT_FLOAT_VALUE;
}

bool MireExpression::EvaluateBool(const MireExpressionContext&) {
    if (!HasExpression() || HasPureValue()) return pureValueBool || pureValueFloat > 0;
    PENDING();
    return false;
}

std::string MireExpression::Evaluate(const MireExpressionContext&) {
    if (!HasExpression() || HasPureValue()) return expressionString;
    PENDING();
    return {};
}

Ref<Item> MireExpression::EvaluateItem(const MireExpressionContext&) {
    PENDING();
    return {};
}

bool MireExpression::EvaluateWithCallback(Callback<>) {
    PENDING();
    return false;
}

void MireExpression::CheckExpressionInit() { PENDING(); }

void MireExpression::RegisterCustomFunctions(FunctionContext&) { PENDING(); }

MireExpressionContext MireExpressionContext::From(const ICombatEntity*) {
    PENDING();
    return {};
}

bool MireExpressionEvaluationScope::AnyOverheadItem(const std::function<bool(const Ref<Item>&)>&) {
    PENDING();
    return false;
}

Ref<Item> MireExpressionEvaluationScope::GetOverheadItemForMutation() {
    PENDING();
    return {};
}

}  // namespace hollowmere
