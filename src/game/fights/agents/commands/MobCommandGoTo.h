#pragma once

#include "game/fights/agents/MobCommand.h"
#include "game/rendering/animation/AnimationState.h"

namespace hollowmere {

class GoToDestinationModifier;

// Walk to a place or a target, through the group's queue of path searches.
class MobCommandGoTo : public MobCommand {
public:
    static constexpr float DEST_ALMOST_PRECISE_OFFSET = 1.0f / 15;

    MobCommandGoTo() : MobCommand(CommandType::GoTo) {}
    explicit MobCommandGoTo(Ref<GoToDestinationModifier> modifier)
        : MobCommand(CommandType::GoTo), destinationModifier(std::move(modifier)) {}

    const Ref<GoToDestinationModifier>& DestinationModifier() const { return destinationModifier; }
    float DestinationCompletionOffset() const { return destinationCompletionOffset; }
    Vector3 PathfindingTargetPosition() const { return targetPos; }

    Ref<MobCommandGoTo> WithCustomTargetDestinationOffset(float offset);
    Ref<MobCommandGoTo> WithCustomActionOnDestReached(Callback<> arrivalAction);
    // A second condition joins the first: either one ends the walk. An update time of 0 or less checks every update.
    Ref<MobCommandGoTo> WithCustomStopCondition(Callback<bool()> condition, float customUpdateTime,
                                                float initialCounter);

    // Shown while walking instead of the walk.
    void SetCustomAnimationState(AnimationState state) { customAnimationState = state; }
    AnimationState CustomAnimationState() const { return customAnimationState; }

    void Init(const Ref<FightingAgent>& executingAgent) override;
    bool IsTheSameCommand(const Ref<MobCommand>& other) const override;
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnFinish() override;
    void CompensatePause(float pausedFor) override;

private:
    REFLECTED(MobCommandGoTo);

    Ref<GoToDestinationModifier> destinationModifier;
    Callback<> action;
    float destinationCompletionOffset = DEST_ALMOST_PRECISE_OFFSET;
    Callback<bool()> customStopCondition;
    float customConditionUpdateTime = -1;
    float customConditionUpdateAccumulatedTime = 0;
    Vector3 targetPos;
    AnimationState customAnimationState = AnimationState::Walk;
};

}  // namespace hollowmere
