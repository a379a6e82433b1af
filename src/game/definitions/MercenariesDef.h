/*
 * Holds the balance data for one kind of mercenary: its price in money and items, and separate
 * expressions for payment and victory.
 */
#pragma once

#include "game/expressions/MireExpression.h"
#include "game/foundation/BalanceBaseObject.h"

namespace hollowmere {

class NeedItemData;

// Hired help for a fight.
class MercenariesDef : public BalanceBaseObject {
public:
    int money = 0;
    List<Ref<MireExpression>> afterPayExpr;
    List<Ref<MireExpression>> afterWinExpr;
    List<Ref<NeedItemData>> needItems;
};

}  // namespace hollowmere
