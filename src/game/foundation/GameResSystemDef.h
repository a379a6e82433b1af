#pragma once

#include "game/expressions/MireExpression.h"
#include "game/foundation/BalanceBaseObject.h"

namespace hollowmere {

// The bounds and rules of one bounded resource.
class GameResSystemDef : public BalanceBaseObject {
public:
    std::string overrodeResName;
    Ref<MireExpression> start = New<MireExpression>();
    Ref<MireExpression> min = New<MireExpression>();
    Ref<MireExpression> max = New<MireExpression>();
    // Run once for a change that gains or loses whole units, with their number as the value delta.
    List<Ref<MireExpression>> expressionsOnIncrease;
    List<Ref<MireExpression>> expressionsOnDecrease;

    // The name of the resource. A system finds its definition by that name, so leave `overrodeResName` blank.
    const std::string& ResId() const { return Strings::IsBlank(overrodeResName) ? id : overrodeResName; }
};

}  // namespace hollowmere
