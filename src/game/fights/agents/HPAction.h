#pragma once

#include "game/expressions/MireExpression.h"

namespace hollowmere {

// A rule that runs when an object's hit points become exactly `hp`.
class HPAction : public Object {
public:
    bool isValidAction = false;
    int hp = 0;
    Ref<MireExpression> expression = New<MireExpression>();

    void EvaluateExpression(const Ref<WgoData>& data) const { expression->Evaluate(data); }
};

}  // namespace hollowmere
