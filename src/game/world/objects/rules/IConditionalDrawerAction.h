#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class ConditionalDrawerContext;

// What a visual rule changes on its part. It runs on both outcomes of the condition.
class IConditionalDrawerAction {
public:
    virtual ~IConditionalDrawerAction() = default;

    virtual void Execute(const Ref<ConditionalDrawerContext>& context, bool conditionMet) = 0;
    // Back to the look that the part was authored with.
    virtual void Reset(const Ref<ConditionalDrawerContext>& context) = 0;
};

}  // namespace hollowmere
