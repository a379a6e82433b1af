#pragma once

#include "game/expressions/MireExpression.h"

namespace hollowmere {

// An interaction that a world object's definition spells out in rules.
class CustomInteraction : public Object {
public:
    Ref<MireExpression> condition = New<MireExpression>();
    List<Ref<MireExpression>> execution;
    std::string hint;  // a text id; one in square brackets shows the tool row instead

    std::string ToString() const { return condition->ToString(); }
};

}  // namespace hollowmere
