#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/rendering/animation/AnimationState.h"

namespace hollowmere {

class SkinPresetHM2;

// What game code talks to in place of a character's animator.
class AnimationComponentBase : public Behaviour {
public:
    void SetState(AnimationState state);

    // The look that the character wears now; none before one is given.
    Ref<SkinPresetHM2> SkinPreset() const { return skinPreset; }

protected:
    Ref<SkinPresetHM2> skinPreset;
};

}  // namespace hollowmere
