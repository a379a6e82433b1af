/*
 * Holds the plain data of one fight, from its squads and rewards to its tech values, with no logic
 * of its own.
 */
#pragma once

#include "game/expressions/MireExpression.h"
#include "game/foundation/BalanceBaseObject.h"

namespace hollowmere {

class NeedItemData;

// The id is that of the fighting level.
class FightDef : public BalanceBaseObject {
public:
    int squads = 0;
    int defencePowerLock = 0;
    List<Ref<NeedItemData>> rewards;
    List<Ref<MireExpression>> onDebugStartExpressions;
    std::string onWinNextFightId;
    bool isBarricadesUnavailable = false;
    bool isTowersUnavailable = false;
    // The tech expressions start as objects, not null, even if a row gives none.
    Ref<MireExpression> techRed = New<MireExpression>();
    Ref<MireExpression> techGreen = New<MireExpression>();
    Ref<MireExpression> techBlue = New<MireExpression>();
};

}  // namespace hollowmere
