/*
 * Declares a command that keeps a fighter capturing one point, with an optional extra condition
 * for ending early.
 */
#pragma once

#include "game/fights/agents/MobCommand.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class FightingCapturePoint;

// Stand on a capture point with the squad's flag raised until the point is taken.
class MobCommandFlagCapture : public MobCommand {
public:
    MobCommandFlagCapture() : MobCommand(CommandType::FlagCapture) {}
    explicit MobCommandFlagCapture(const Ref<FightingCapturePoint>& point)
        : MobCommand(CommandType::FlagCapture), capturePoint(point) {}

    Ref<FightingCapturePoint> CapturePoint() const { return capturePoint; }
    // Replaces a condition set earlier instead of joining it, and returns the command itself so
    // that calls can be chained.
    Ref<MobCommandFlagCapture> WithCustomStopCondition(Callback<bool()> condition) {
        customStopCondition = std::move(condition);
        return this;
    }

    bool IsTheSameCommand(const Ref<MobCommand>& other) const override;
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnFinish() override;

private:
    REFLECTED(MobCommandFlagCapture);

    Vector3 AgentPosition() const;
    SGuid AgentId() const;
    void FaceCapturePoint();

    // Weak, so the command does not keep the point alive; OnUpdate ends the capture once it is
    // gone.
    Weak<FightingCapturePoint> capturePoint;
    Callback<bool()> customStopCondition;
    bool hasReservedSlot = false;
};

}  // namespace hollowmere
