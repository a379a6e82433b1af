/*
 * Holds the settings and the running state of a leap: where it lands, how long and how high it
 * flies, and which phase it is in. The settings are given at construction, while the overridden
 * command methods drive the state.
 */
#pragma once

#include "game/fights/agents/MobCommand.h"

namespace engine {
class Collider;
}

namespace hollowmere {

class HPComponent;
class PathFollower_Custom;
enum class AnimationState;

// A leap of a legless zombie over its target, landing behind it.
class LeglessZombieJumpCommand : public MobCommand {
public:
    enum class JumpPhase { Prepare = 0, Jump = 1, Land = 2 };

    LeglessZombieJumpCommand() : MobCommand(CommandType::ZombieJump) {}
    // A duration of at least 0.01 keeps the division in StepFlight valid; a negative arc height
    // becomes 0, which gives a flat flight.
    LeglessZombieJumpCommand(Vector3 landing, float duration, float arcHeight, std::optional<Curve> heightCurve)
        : MobCommand(CommandType::ZombieJump),
          landingPosition(landing),
          jumpDuration(std::max(duration, 0.01f)),
          jumpArcHeight(std::max(arcHeight, 0.0f)),
          jumpHeightCurve(std::move(heightCurve)) {}

    Vector3 LandingPosition() const { return landingPosition; }
    float JumpDuration() const { return jumpDuration; }
    JumpPhase Phase() const { return phase; }

    Vector2 DirectionToTarget() const override;
    void Init(const Ref<FightingAgent>& executingAgent) override;
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnFinish() override;

private:
    REFLECTED(LeglessZombieJumpCommand);

    Ref<HPComponent> FighterHp() const;
    void OnHpChanged(Ref<HPComponent> hp);
    bool IsCurrentAnimationFinished() const;
    void BeginFlight();
    void StepFlight(float deltaTime);
    void Land();
    void DisableSolidColliders();
    void RestoreColliders();
    void FaceLanding();
    void SetAnimationState(AnimationState state) const;

    Vector3 landingPosition;
    float jumpDuration = 0.35f;
    float jumpArcHeight = 0.8f;
    // Maps flight progress from 0 to 1 to a share of jumpArcHeight; when empty, StepFlight uses
    // its parabola.
    std::optional<Curve> jumpHeightCurve;
    JumpPhase phase = JumpPhase::Prepare;
    Vector3 jumpStartPosition;
    float jumpTime = 0;  // seconds in the air
    bool jumpInterruptedByDamage = false;
    // Holds the HP after the latest change seen while crouching, not only the value at the start.
    int hpOnPrepareStart = 0;
    bool isSubscribedToHpChanged = false;
    List<Weak<Collider>> disabledNonTriggerColliders;  // off for the flight
    // Weak, so each use has to check that the mover still exists.
    Weak<PathFollower_Custom> richAICustom;
};

}  // namespace hollowmere
