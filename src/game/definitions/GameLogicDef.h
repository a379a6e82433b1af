#pragma once

#include "game/expressions/MireExpression.h"
#include "game/foundation/BalanceBaseObject.h"

namespace hollowmere {

enum class GameLogicStartType { None = 0, Period = 1, Day = 2 };

// Rules and a script that run periodically, or at a time of certain days.
class GameLogicDef : public BalanceBaseObject {
public:
    GameLogicStartType gameLogicStartType = GameLogicStartType::None;
    float startTime = 0;
    float periodTime = 0;
    std::string dayNumber;
    float dayTime = 0;
    Ref<MireExpression> condition = New<MireExpression>();
    List<Ref<MireExpression>> execExpressions;
    std::string execFlowscriptName;

private:
    REFLECTED(GameLogicDef);

    void FillDerivedFields();
};

}  // namespace hollowmere
