#pragma once

#include <array>

#include "game/definitions/ItemType.h"
#include "game/fights/agents/AgentAI.h"
#include "game/fights/agents/ai/AllyDecisionContext.h"
#include "game/fights/agents/ai/IAgentDecisionStep.h"

namespace engine {
struct NavNode;
}

namespace hollowmere {

class FightingCapturePoint;

// A step of an ally's decision, as content can list it.
class IAllyDecisionStep : public Object, public IAgentDecisionStep<AllyDecisionContext> {
    REFLECTED(IAllyDecisionStep);
};

// The allies' decisions: fight what comes near, capture the squad's point, dock at the object the flag is set at, and
// otherwise keep within reach of the flag. Allies never leave their flag to chase; archers step back from the near.
class AllyDefaultAI : public AgentAI {
public:
    static constexpr float EPSILON = 0.4f;
    static constexpr float ARCHER_KITE_MIN_MOVE = 0.75f;
    static constexpr float ARCHER_KITE_MIN_GAIN = 0.35f;
    static constexpr float ARCHER_KITE_SLOT_RADIUS = 0.9f;
    static constexpr float ARCHER_KITE_MAX_SNAP = 0.5f;
    static constexpr std::array<float, 5> ArcherKiteYawOffsetsDeg{0, 45, -45, 90, -90};

    float attackDistance = 0.1f;  // the reach of an agent without a weapon object
    float followDistance = 2;     // the squad stays within this of the flag
    float retargetDeltaTime = 1;
    bool pikemenHoldFrontline = true;
    float archerKiteDistance = 3;  // 0 or less: archers never step back
    int archerMaxRepositions = 2;
    float archerRepositionCooldown = 4;  // seconds
    List<Ref<IAllyDecisionStep>> customDecisionSteps;

    class CombatDecisionStep : public IAllyDecisionStep {
    public:
        Ref<MobCommand> TryCreateCommand(const AllyDecisionContext& context) override;

    private:
        REFLECTED(CombatDecisionStep);
    };

    class CapturePointDecisionStep : public IAllyDecisionStep {
    public:
        Ref<MobCommand> TryCreateCommand(const AllyDecisionContext& context) override;

    private:
        REFLECTED(CapturePointDecisionStep);
    };

    class FlagDockingDecisionStep : public IAllyDecisionStep {
    public:
        Ref<MobCommand> TryCreateCommand(const AllyDecisionContext& context) override;

    private:
        REFLECTED(FlagDockingDecisionStep);
    };

    class FlagFollowDecisionStep : public IAllyDecisionStep {
    public:
        Ref<MobCommand> TryCreateCommand(const AllyDecisionContext& context) override;

    private:
        REFLECTED(FlagFollowDecisionStep);
    };

    // The decision loop and combat (AllyDefaultAI.cpp, AllyDefaultAICombat.cpp)
    Ref<MobCommand> GetCommand(const Ref<FightingAgent>& agent, const PotentialTargets& targets) override;
    // The valid candidates of another team than the agent's, in their order. Idle allies decide again every frame,
    // so the decisions of one frame that see the same candidates share one list instead of sorting them out each.
    Ref<AllyEnemyTargets> ShareEnemyTargets(const List<Ref<ICombatEntity>>& candidates,
                                            const Ref<FightingAgent>& agent);
    const List<Ref<IAllyDecisionStep>>& GetActiveDecisionSteps();
    Ref<MobCommand> TryGetCombatCommand(const AllyDecisionContext& context);
    Ref<MobCommand> TryKeepAgentCloseToFlag(const AllyDecisionContext& context, const Ref<ICombatEntity>& enemy);
    Ref<MobCommand> TryKiteAwayFromEnemy(const AllyDecisionContext& context, const Ref<ICombatEntity>& enemy,
                                         bool defendCapturePoint);
    Ref<MobCommand> TryChaseEnemy(const AllyDecisionContext& context, const Ref<ICombatEntity>& enemy,
                                  bool defendCapturePoint);
    Ref<MobCommand> TryAttackEnemy(const AllyDecisionContext& context, const Ref<ICombatEntity>& enemy,
                                   bool defendCapturePoint);
    bool ShouldStopFlagBoundCombat(const AllyDecisionContext& context, bool defendCapturePoint) const;
    static Ref<FightingCapturePoint> GetNearestAllyCapturePoint(const Ref<FightingAgent>& agent);
    static Ref<ICombatEntity> GetClosestEnemyOnCapturePoint(const Ref<FightingCapturePoint>& capturePoint,
                                                            const Ref<FightingAgent>& agent);

    // Geometry around the flag (AllyDefaultAIGeometry.cpp)
    static float DistToEnemy(const Ref<FightingAgent>& agent, const Ref<ICombatEntity>& enemy);
    static float DistToPos(const Ref<FightingAgent>& agent, Vector3 position);
    static bool TryDistToFlag(const Ref<FightingAgent>& agent, float& dist);
    bool IsAgentInsideRangeFlag(const Ref<FightingAgent>& agent) const;
    bool IsAgentInsideEpsilonZoneFlag(const Ref<FightingAgent>& agent) const;
    static Vector3 GetFlagEdgePositionTowards(const AllyDecisionContext& context, Vector3 position);
    static Vector3 ClampToFlagFollowRadius(const AllyDecisionContext& context, Vector3 position);
    // Counter-clockwise, seen from above.
    static Vector3 RotateXZ(Vector3 vector, float degrees);
    static bool IsEnemyOutwardBeyondFlagRim(const AllyDecisionContext& context, const Ref<ICombatEntity>& enemy);
    static bool IsEnemyWithinAttackRange(const AllyDecisionContext& context, const Ref<ICombatEntity>& enemy);
    static bool CanPikeStrike(const Ref<FightingAgent>& agent, const Ref<ICombatEntity>& enemy);
    static bool IsPikeman(const Ref<FightingAgent>& agent);
    static bool IsArcher(const Ref<FightingAgent>& agent);

    // The archers' step back (AllyDefaultAIKite.cpp)
    bool TryProjectKitePointOntoGraph(const Ref<FightingAgent>& agent, Vector3 candidate, Vector3& onGraph,
                                      engine::NavNode& node) const;
    static bool IsArcherKiteSlotOccupied(const AllyDecisionContext& context, Vector3 candidate);
    static bool IsKitePointReachable(const Ref<FightingAgent>& agent, const engine::NavNode& destNode);

    // Capture points, docking at the flag's object and following the flag (AllyDefaultAIFlag.cpp)
    Ref<MobCommand> TryGetCapturePointCommand(const AllyDecisionContext& context);
    Ref<MobCommand> TryGetFlagDockingCommand(const AllyDecisionContext& context);
    Ref<MobCommand> DoDockToFlagPlacedObjectLogic(const AllyDecisionContext& context);
    Ref<MobCommand> TryGetFlagFollowCommand(const AllyDecisionContext& context);
    static bool ShouldStopAllyCaptureGoTo(const AllyDecisionContext& context,
                                          const Ref<FightingCapturePoint>& capturePoint);
    static bool ShouldStopAllyFlagCapture(const AllyDecisionContext& context,
                                          const Ref<FightingCapturePoint>& capturePoint);
    static bool ShouldAllyContestCapturePoint(const Ref<FightingCapturePoint>& capturePoint);
    static bool IsAllyCaptureContestComplete(const Ref<FightingCapturePoint>& capturePoint);
    static bool HasEnemyOnCapturePoint(const Ref<FightingCapturePoint>& capturePoint);
    static bool IsOnCapturePoint(Vector3 position, const Ref<FightingCapturePoint>& point);
    static bool HasEnemyInAttackRange(const AllyDecisionContext& context);
    static bool AllyDockPointCheck(DockPointTag tag, const Ref<DockPointData>& data, Vector3 parentPos);
    static void OnAgentDocked(const Ref<FightingAgent>& agent, const Ref<DockPointData>& dockPoint);

private:
    REFLECTED(AllyDefaultAI);

    // The enemies last sorted out, and what they were sorted out of.
    struct SharedEnemyTargets {
        int frame = -1;
        TeamType team = TeamType::Player;
        std::vector<std::uint64_t> candidates;
        Ref<AllyEnemyTargets> enemies;

        bool Matches(const List<Ref<ICombatEntity>>& others, TeamType otherTeam) const;
    };

    std::optional<List<Ref<IAllyDecisionStep>>> defaultDecisionSteps;
    SharedEnemyTargets sharedEnemyTargets;
};

}  // namespace hollowmere
