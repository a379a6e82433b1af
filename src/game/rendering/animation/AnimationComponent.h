#pragma once

#include "game/rendering/animation/AnimationComponentBase.h"

namespace hollowmere {

// The animation of a character drawn from layered sprites: body, head, hair, tools.
class AnimationComponent : public AnimationComponentBase {
public:
    // Raised after the component's own work after each frame.
    Event<> OnLateUpdate;

    void ChangeSkinPreset(const Ref<SkinPresetHM2>& preset);
};

}  // namespace hollowmere
