#pragma once

#include "game/world/objects/rules/IConditionalDrawerAction.h"

namespace hollowmere {

// The base of the actions; by default a reset changes nothing.
class ConditionalDrawerActionBase : public Object, public IConditionalDrawerAction {
public:
    void Reset(const Ref<ConditionalDrawerContext>&) override {}
};

}  // namespace hollowmere
