#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class AnimationComponentBase;
class AttackComponent;

// Plays sword swings on a character for a scripted scene. It only animates: a swing reaches whatever the sword's hit
// box touches, with the context that box last received.
class SwordAttackEmulationComponent : public Behaviour {
public:
    static constexpr const char* ATTACK_TRIGGER = "attack";

    float testLoopDelay = 0.5f;  // seconds between the swings of a loop

    void Init(const Ref<AttackComponent>& attack, const Ref<AnimationComponentBase>& animation);
    void PerformAttack();
    // Ignored while a swing is under way; the callback comes when the swing is over.
    void PerformAttack(Callback<> onFinished);
    void StartLoop();
    void StartLoop(float delay);
    void StopLoop();
    bool IsAttacking() const { return isAttacking; }

protected:
    void OnDisable() override { StopLoop(); }

private:
    REFLECTED(SwordAttackEmulationComponent);

    static constexpr float WAIT_FOR_TRANSITION = 0.5f;  // seconds, at most, for each step of the wait
    static constexpr float WAIT_IN_TRANSITION = 1;
    static constexpr float WAIT_FOR_SWING = 5;
    static constexpr float SWING_OVER = 0.95f;  // of the swing's clip

    Routine WaitForSwing(Callback<> onFinished);
    Routine AttackLoop(float delay);
    void OnLoopSwingDone() { loopSwingDone = true; }

    Weak<AttackComponent> attackComponent;
    Weak<AnimationComponentBase> animationComponent;
    bool isAttacking = false;
    bool loopSwingDone = false;
    RoutineHandle loopRoutine;
};

}  // namespace hollowmere
