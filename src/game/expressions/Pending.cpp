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
    functions.Register("GetDeltaValue", [](const Arguments&) -> ExpressionValue {
        return MireExpressionEvaluationScope::context.deltaValue;
    });
    functions.Register("AddPPar", [](const Arguments& args) -> ExpressionValue {
        const std::string resource = args.Text(0);
        MainGame::GetPlayerData()->AddRes(resource, args.Number(1));
        return MainGame::GetPlayerData()->GetRes(resource);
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
