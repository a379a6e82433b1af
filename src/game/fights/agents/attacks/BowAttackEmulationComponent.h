#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class AnimationComponentBase;
class AnimationEventReceiver;
class AttackComponent;
class WgoData;

// Lets a scripted scene make a character shoot its bow at chosen world objects with the whole bow animation: it turns
// to the target, and the arrow leaves at the shot frame of the clip.
class BowAttackEmulationComponent : public Behaviour {
public:
    float testLoopDelay = 1;          // seconds between the shots of a loop
    float turnToTargetDelay = 0.12f;  // seconds from turning to the target to drawing

    void Init(const Ref<AttackComponent>& attack, const Ref<AnimationComponentBase>& animation);
    // A null list stands for none.
    void SetTargets(const List<Ref<WgoData>>* targets);
    const List<Ref<WgoData>>& PossibleTargets() const { return possibleTargets; }
    bool IsAttacking() const { return isAttacking; }

    void PerformAttack();
    // Ignored while a shot is under way; the callback comes when the shot is over.
    void PerformAttack(Callback<> onFinished);
    // The callback comes that many seconds after the shot, or at once for none.
    void PerformAttack(float delay, Callback<> onFinished);
    void StartLoop();
    void StartLoop(float delay);
    void StopLoop();

protected:
    void OnDisable() override { StopLoop(); }

private:
    REFLECTED(BowAttackEmulationComponent);

    static constexpr float AIM_HEIGHT = 1.666667f / 2;
    static constexpr float MIN_DIRECTION_SQR = 1e-4f;
    static constexpr float LOOP_SHOT_LIMIT = 5;  // seconds a loop waits for one shot at most

    Ref<WgoData> DrawTarget() const;
    Vector3 AimDirection(const Ref<WgoData>& target) const;
    bool HoldsBow() const;
    void EmitArrow(Vector3 direction);
    void OnShotFrame();
    void StopListening();
    void EndShot(Callback<> onFinished);
    Routine TurnAndShoot(Vector3 direction, Callback<> onFinished);
    Routine CallLater(float delay, Callback<> onFinished);
    Routine AttackLoop(float delay);
    void OnLoopShotDone() { loopShotDone = true; }

    Weak<AttackComponent> attackComponent;
    Weak<AnimationComponentBase> animationComponent;
    List<Ref<WgoData>> possibleTargets;
    bool isAttacking = false;
    bool loopShotDone = false;
    RoutineHandle loopRoutine;
    RoutineHandle attackRoutine;
    Weak<AnimationEventReceiver> listenedReceiver;  // whose shot frame lets the arrow go
    Vector3 shotDirection;
};

}  // namespace hollowmere
