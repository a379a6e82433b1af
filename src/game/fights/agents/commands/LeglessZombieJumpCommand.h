#pragma once

#include "game/fights/agents/MobCommand.h"

namespace hollowmere {

// A leap of a legless zombie over its target, landing behind it.
class LeglessZombieJumpCommand : public MobCommand {
public:
    enum class JumpPhase { Prepare = 0, Jump = 1, Land = 2 };

    LeglessZombieJumpCommand() : MobCommand(CommandType::ZombieJump) {}
    LeglessZombieJumpCommand(Vector3 landing, float duration, float arcHeight, std::optional<Curve> heightCurve)
        : MobCommand(CommandType::ZombieJump),
          landingPosition(landing),
          jumpDuration(std::max(duration, 0.01f)),
          jumpArcHeight(std::max(arcHeight, 0.0f)),
          jumpHeightCurve(std::move(heightCurve)) {}

    Vector3 LandingPosition() const { return landingPosition; }
    float JumpDuration() const { return jumpDuration; }
    float JumpArcHeight() const { return jumpArcHeight; }
    const std::optional<Curve>& JumpHeightCurve() const { return jumpHeightCurve; }
    JumpPhase Phase() const { return phase; }

    Vector2 DirectionToTarget() const override;
    void Init(const Ref<FightingAgent>& executingAgent) override;
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnFinish() override;

private:
    REFLECTED(LeglessZombieJumpCommand);

    Vector3 landingPosition;
    float jumpDuration = 0.35f;
    float jumpArcHeight = 0.8f;
    std::optional<Curve> jumpHeightCurve;
    JumpPhase phase = JumpPhase::Prepare;
};

}  // namespace hollowmere
