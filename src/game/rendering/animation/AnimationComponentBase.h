#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/rendering/animation/AnimationState.h"

namespace hollowmere {

// What game code talks to in place of a character's animator.
class AnimationComponentBase : public Behaviour {
public:
    void SetState(AnimationState state);
};

}  // namespace hollowmere
