#pragma once

#include "game/definitions/MireConstsFighting.h"
#include "game/fights/agents/AgentAI.h"
#include "game/fights/agents/ai/EnemyDecisionContext.h"
#include "game/fights/agents/ai/IAgentDecisionStep.h"

namespace hollowmere {

class FightingCapturePoint;
class FightingLine;
class MobCommandGoTo;

// A step of an enemy's decision, as content can list it.
class IEnemyDecisionStep : public Object, public IAgentDecisionStep<EnemyDecisionContext> {
    REFLECTED(IEnemyDecisionStep);
};

// The enemies' decisions: engage the frontmost defender on the line, take the next capture point and fight whoever
// holds it, otherwise go for the nearest defender. Shared by every enemy that uses the asset; it keeps nothing per
// agent.
class EnemyDefaultAI : public AgentAI {
public:
    using EntityType = MireConsts::Fighting::EntityType;

    static constexpr float EPSILON = 0.4f;  // the rim band inside a capture point
    static constexpr float TINY_EPSILON = 0.0001f;

    float attackDistance = 1;     // the reach of an agent without a fighter definition
    float retargetDeltaTime = 1;  // seconds between two checks of a walk's stop condition
    int zombieMeleeDamage = 1;
    EntityType ignoreEntityTypes = EntityType::None;
    List<Ref<IEnemyDecisionStep>> customDecisionSteps;

    class LineEngagementDecisionStep : public IEnemyDecisionStep {
    public:
        Ref<MobCommand> TryCreateCommand(const EnemyDecisionContext& context) override;

    private:
        REFLECTED(LineEngagementDecisionStep);
    };

    class CapturePointDecisionStep : public IEnemyDecisionStep {
    public:
        Ref<MobCommand> TryCreateCommand(const EnemyDecisionContext& context) override;

    private:
        REFLECTED(CapturePointDecisionStep);
    };

    class PrimaryTargetDecisionStep : public IEnemyDecisionStep {
    public:
        Ref<MobCommand> TryCreateCommand(const EnemyDecisionContext& context) override;

    private:
        REFLECTED(PrimaryTargetDecisionStep);
    };

    Ref<MobCommand> GetCommand(const Ref<FightingAgent>& agent, const PotentialTargets& targets) override;
    bool IsTargetValid(const Ref<ICombatEntity>& target, const Ref<FightingAgent>& agent) const override;
    virtual List<Ref<IEnemyDecisionStep>> DefaultDecisionSteps() const;
    virtual EnemyDecisionContext BuildContext(const Ref<FightingAgent>& agent, const PotentialTargets& targets);
    virtual Ref<MobCommand> TryEngagePrimaryTarget(const EnemyDecisionContext& context);

    Ref<MobCommand> TryGetLineEngagementCommand(const EnemyDecisionContext& context);
    Ref<MobCommand> TryGetCapturePointCommand(const EnemyDecisionContext& context) {
        return DoCapturingPointLogic(context);
    }
    Ref<MobCommand> DoCapturingPointLogic(const EnemyDecisionContext& context);
    Ref<MobCommand> DoGoAndAttackLogic(const Ref<FightingAgent>& agent, const Ref<ICombatEntity>& entity,
                                       Callback<bool()> stopCondition);
    Ref<ICombatEntity> FindFrontmostTargetOnLine(
        const Ref<FightingAgent>& agent, const Ref<FightingLine>& line, bool requireDirectVisibility,
        const std::function<bool(const Ref<ICombatEntity>&)>& additionalFilter);
    Callback<bool()> CreateLineTargetStopCondition(const EnemyDecisionContext& context,
                                                   const Ref<ICombatEntity>& lineTarget,
                                                   const Ref<FightingCapturePoint>& capturePoint);
    Callback<bool()> CreatePrimaryTargetStopCondition(const EnemyDecisionContext& context,
                                                      const Ref<ICombatEntity>& target);
    bool ShouldRetargetDockAssignment(const Ref<FightingAgent>& agent, const Ref<ICombatEntity>& chosenEntity) const;
    // The walk onto a dock point: there the agent turns the dock point's way at once and is anchored.
    Ref<MobCommandGoTo> CreateDockGoTo(const Ref<FightingAgent>& agent, const Ref<DockPointData>& dock,
                                       Callback<bool()> stopCondition);
    // Anchors the agent when it holds a dock point on the object it walked to.
    static void TryAnchorAtTakenDockPoint(const Ref<FightingAgent>& agent);

    static bool IsOnCapturePoint(Vector3 position, const Ref<FightingCapturePoint>& point);
    static bool IsAgentInsideEpsilonCatchPoint(const Ref<FightingAgent>& agent, const Ref<FightingCapturePoint>& point);
    // A walk's stop condition starts at a random point of its interval, so that a group does not decide all at once.
    float RandomFirstCheckDelay() const;

protected:
    const List<Ref<IEnemyDecisionStep>>& ActiveDecisionSteps();
    Ref<MobCommand> RunDecisionSteps(const EnemyDecisionContext& context);
    float AttackRangeOf(const Ref<FightingAgent>& agent) const;
    int DamageOf(const Ref<FightingAgent>& agent) const;

private:
    REFLECTED(EnemyDefaultAI);

    std::optional<List<Ref<IEnemyDecisionStep>>> defaultDecisionSteps;  // built on first use
};

}  // namespace hollowmere
