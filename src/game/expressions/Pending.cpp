#include "game/expressions/MireExpressionEvaluationScope.h"
#include "game/expressions/evaluator/FunctionContext.h"
#include "game/expressions/functions/ProgressionFunctions.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"

namespace hollowmere {

void MireExpression::RegisterCustomFunctions(FunctionContext& functions) {
    PENDING();
    RegisterProgressionFunctions(functions);
    functions.Register("PPar", [](const Arguments& args) -> ExpressionValue {
        return MainGame::GetPlayerData()->GetRes(args.Text(0));
    });
}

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
