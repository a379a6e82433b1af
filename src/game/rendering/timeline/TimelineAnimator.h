#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/foundation/Direction.h"
#include "game/rendering/animation/AnimationState.h"

namespace engine {
class Animator;
}

namespace hollowmere {

class AnimationComponentBase;

// What a cinematic's animation track drives on a character: its state, facing and animator floats.
class TimelineAnimator : public Behaviour {
public:
    Ref<Animator> GetAnimator() const;
    // Takes the animation component on this object, or else the first below it.
    void FindComponents();

    void SetAnimationState(AnimationState state);
    AnimationState GetState();
    void SetDirection(Direction direction);
    // The animator's "Direction" in degrees; 0 without an animator.
    float GetDirectionAngle() const;
    void SetDirectionAngle(float angle);
    void SetAnimatorFloat(std::string_view name, float value);
    float GetAnimatorFloat(std::string_view name) const;
    // The animator runs by itself during the game; only a preview steps it.
    void UpdateAnimator(float deltaTime);

protected:
    void OnEnable() override { FindComponents(); }

private:
    REFLECTED(TimelineAnimator);

    Ref<AnimationComponentBase> Component();

    Weak<AnimationComponentBase> animationComponent;
};

}  // namespace hollowmere
