#pragma once

#include "game/rendering/animation/AnimationComponentBase.h"

namespace hollowmere {

// The animation of a character drawn from layered sprites: body, head, hair, tools.
class AnimationComponent : public AnimationComponentBase {
public:
    // Raised after the component's own work after each frame.
    Event<> OnLateUpdate;

    bool autoInitOnAwake = false;  // binds itself when it wakes, facing its own direction
    Direction direction = Direction::Down;
    std::string additionalStepSoundId;  // played with every step, such as the clank of armour
    bool useAdditionalStepSound = false;

    void ChangeSkinPreset(const Ref<SkinPresetHM2>& preset);
    // Advances the animator by this many seconds, so that a change shows at once.
    void UpdateAnimator(float seconds);
};

}  // namespace hollowmere
