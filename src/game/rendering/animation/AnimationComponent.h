#pragma once

#include "game/rendering/animation/AnimationComponentBase.h"

namespace hollowmere {

// The animation of a character drawn from layered sprites: body, head, hair, tools.
class AnimationComponent : public AnimationComponentBase {
public:
    void ChangeSkinPreset(const Ref<SkinPresetHM2>& preset);
};

}  // namespace hollowmere
