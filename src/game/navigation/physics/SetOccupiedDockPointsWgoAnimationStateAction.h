#pragma once

#include "game/rendering/animation/AnimationState.h"
#include "game/world/objects/rules/ConditionalDrawerActionBase.h"

namespace hollowmere {

// Makes whoever stands at the object's dock points play a state while the rule holds, and idle otherwise.
class SetOccupiedDockPointsWgoAnimationStateAction : public ConditionalDrawerActionBase {
public:
    AnimationState animationState = AnimationState::Idle;

    void Execute(const Ref<ConditionalDrawerContext>& context, bool conditionMet) override;
};

}  // namespace hollowmere
