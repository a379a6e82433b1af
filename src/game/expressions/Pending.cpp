#include "game/expressions/MireExpressionEvaluationScope.h"

namespace hollowmere {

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
