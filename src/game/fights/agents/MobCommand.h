#pragma once

#include "game/Prelude.h"
#include "game/rendering/animation/AnimationState.h"

namespace hollowmere {

// An order that a fighting agent carries out.
class MobCommand : public Object {
    REFLECTED(MobCommand);
};

// Walk to a place.
class MobCommandGoTo : public MobCommand {
public:
    // Shown while walking instead of the walk.
    void SetCustomAnimationState(AnimationState state) { customAnimationState = state; }
    AnimationState CustomAnimationState() const { return customAnimationState; }

private:
    REFLECTED(MobCommandGoTo);
    AnimationState customAnimationState = AnimationState::Idle;
};

}  // namespace hollowmere
