/*
 * Finds an archer a spot to retreat to and turns it into a walk. TryKiteAwayFromEnemy tries
 * several directions away from the enemy; each wanted spot is clamped to the flag's circle,
 * snapped to the fighting mesh, checked against the places of other archers and tested for a path.
 * The best-scored spot wins and uses up one of the archer's repositions. The walk's stop condition
 * then watches the enemy, the spot and the general rules of fighting near the flag.
 */
#include "engine/navigation/NavMeshGraph.h"
#include "engine/navigation/Pathfinder.h"
#include "game/definitions/MireConstsNavigation.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/fights/agents/ai/AllyDefaultAI.h"
#include "game/fights/agents/commands/GoToDestinationModifier.h"
#include "game/fights/agents/commands/MobCommandGoTo.h"
#include "game/fights/flow/AgentsGroupFlagController.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

// Archers stepping back from an enemy that came too near, within the flag's circle.

namespace hollowmere {
namespace {

// Another archer's standing place blocks a smaller radius than its destination: 0.9 * 0.75 =
// 0.675.
constexpr float OTHER_ARCHER_STANDING_SHARE = 0.75f;
// One unit more between archer and enemy outweighs up to ten units of extra walking.
constexpr float SCORE_PER_UNIT_FROM_ENEMY = 10;
constexpr float MIN_SQR = 0.0001f;

using AgentGeometry::AgentPosition;
using AgentGeometry::FlatDistance;
using AgentGeometry::FlatDistanceSqr;

// The nearest walkable node of the fighting mesh, seen from above, within the given reach.
bool NearestFightNode(Vector3 position, float maxDistance, NearestNode& nearest) {
    // The reach is measured without height, and the node must be walkable. The output may already
    // be overwritten when the result is false, so it counts only on true.
    const Ref<FightingGameController> controller = AgentAI::GetFightingGameController();
    const Ref<NavMeshGraph> graph = controller ? controller->RecastGraph() : nullptr;
    const Ref<Pathfinder> pathfinder = Pathfinder::Active();
    if (!graph || !pathfinder) return false;
    NodeConstraint constraint;
    constraint.graphs = GraphMaskOf(static_cast<int>(MireConsts::Navigation::Graph::Fighting_Recast));
    constraint.fromAbove = true;
    nearest = pathfinder->GetNearest(position, constraint);
    if (!nearest || !nearest.node.walkable) return false;
    return FlatDistanceSqr(nearest.position, position) <= maxDistance * maxDistance;
}

}  // namespace

Ref<MobCommand> AllyDefaultAI::TryKiteAwayFromEnemy(const AllyDecisionContext& context, const Ref<ICombatEntity>& enemy,
                                                    bool defendCapturePoint) {
    const Ref<FightingAgent> agent = context.Agent();
    if (agent->IsUnderMainHeroPush() || archerKiteDistance <= 0 || !IsArcher(agent) || !agent->CanReposition())
        return nullptr;
    const float distance = DistToEnemy(agent, enemy);
    if (distance >= archerKiteDistance) return nullptr;
    const Vector3 position = AgentPosition(agent);
    Vector3 away = position - enemy->CombatEntityPosition();
    away.y = 0;
    // With the enemy practically on the same spot there is no direction to step back in.
    if (away.SqrMagnitude() <= MIN_SQR) return nullptr;
    away = away.Normalized();

    std::optional<Vector3> best;
    float bestScore = -Math::INFINITE;
    for (const float yaw : ArcherKiteYawOffsetsDeg) {
        // The step is as long as the distance still lacking. With archerKiteDistance 3 and the
        // enemy 1 away it is 2 long: straight back that ends 3 from the enemy, at 90 degrees about
        // 2.24.
        const Vector3 wanted = position + RotateXZ(away, yaw) * (archerKiteDistance - distance);
        Vector3 spot;
        NavNode node;
        if (!TryProjectKitePointOntoGraph(agent, ClampToFlagFollowRadius(context, wanted), spot, node)) continue;
        const float fromEnemy = FlatDistance(spot, enemy->CombatEntityPosition());
        // Clamping and snapping can shorten or bend the step until it gains nothing. With the
        // enemy 1 away, a spot has to lie at least 0.75 from the archer and 1.35 from the enemy.
        if (FlatDistance(spot, position) < ARCHER_KITE_MIN_MOVE || fromEnemy < distance + ARCHER_KITE_MIN_GAIN)
            continue;
        if (IsArcherKiteSlotOccupied(context, spot) || !IsKitePointReachable(agent, node)) continue;
        const float score = SCORE_PER_UNIT_FROM_ENEMY * fromEnemy - FlatDistance(position, spot);
        // A spot 3 from the enemy after a walk of 2 scores 28, one at 2.24 after the same walk
        // 20.4. Equal scores keep the earlier direction, so straight back has the first claim.
        if (score > bestScore) {
            best = spot;
            bestScore = score;
        }
    }
    if (!best) return nullptr;

    // Charged only once a spot is found; a search without result costs the archer nothing.
    agent->ConsumeReposition(archerMaxRepositions, archerRepositionCooldown);
    const Vector3 spot = *best;
    // The walk's condition must not keep the enemy alive. If it is gone, the reason for stepping
    // back is gone too and the walk stops.
    const Weak<ICombatEntity> from = enemy;
    const Ref<MobCommandGoTo> walk = New<MobCommandGoTo>(New<CombatEntityDestinationModifier>());
    walk->WithCustomStopCondition({this,
                                   [this, context, from, spot, defendCapturePoint] {
                                       const Ref<ICombatEntity> chaser = from;
                                       const Ref<FightingAgent> archer = context.Agent();
                                       if (!chaser || !archer) return true;
                                       // Enough distance ends the walk even before the spot is
                                       // reached, for instance when the enemy turns away.
                                       if (DistToEnemy(archer, chaser) >= archerKiteDistance) return true;
                                       if (DistToPos(archer, spot) <= ARCHER_KITE_MIN_MOVE) return true;
                                       return ShouldStopFlagBoundCombat(context, defendCapturePoint);
                                   }},
                                  0, 0);
    return MobCommand::ToPosition(walk, spot);
}

// Snapping can carry a clamped candidate back out of the circle, so a node beyond followDistance
// is replaced by one searched for at the circle itself. The outputs are written only on success.
// Without a flag the first snap stands.
bool AllyDefaultAI::TryProjectKitePointOntoGraph(const Ref<FightingAgent>& agent, Vector3 candidate, Vector3& onGraph,
                                                 NavNode& node) const {
    NearestNode nearest;
    if (!NearestFightNode(candidate, ARCHER_KITE_MAX_SNAP, nearest)) return false;
    const Ref<AgentsGroupFlagController> flagController = agent->FlagController;
    const Ref<Wgo> flag = flagController ? flagController->FlagWgo() : nullptr;
    if (flag && flag->Data()) {
        const Vector3 centre = flag->Data()->Position();
        Vector3 offset = nearest.position - centre;
        // The circle is flat, so a difference in height must not count towards the radius.
        offset.y = 0;
        if (offset.Magnitude() > followDistance) {
            const Vector3 onCircle = centre + offset.Normalized() * followDistance;
            if (!NearestFightNode(onCircle, ARCHER_KITE_MAX_SNAP, nearest)) return false;
        }
    }
    onGraph = nearest.position;
    node = nearest.node;
    return true;
}

bool AllyDefaultAI::IsArcherKiteSlotOccupied(const AllyDecisionContext& context, Vector3 candidate) {
    const Ref<AgentsGroupFlagController> flag = context.FlagController();
    const Ref<AgentsGroupBehaviourController> group = flag ? flag->AgentsController() : nullptr;
    // Without a flag or its group there are no fellow archers to keep clear of.
    if (!group) return false;
    const Ref<FightingAgent> self = context.Agent();
    const float slot = ARCHER_KITE_SLOT_RADIUS * ARCHER_KITE_SLOT_RADIUS;
    const float standing = ARCHER_KITE_SLOT_RADIUS * OTHER_ARCHER_STANDING_SHARE;
    for (const Weak<FightingAgent>& member : group->Agents()) {
        const Ref<FightingAgent> other = member;
        if (!other || other == self || !IsArcher(other) || !other->GetWgo()) continue;
        // A walking archer claims the place it is heading for as well as the one it stands on,
        // which keeps two archers from choosing the same spot in turn. A candidate 0.8 from such a
        // destination is taken, while 0.8 from a standing archer is free.
        if (const Ref<MobCommandGoTo> walk = As<MobCommandGoTo>(other->CurrentCommand())) {
            const Ref<GoToDestinationModifier> modifier = walk->DestinationModifier();
            if (modifier && FlatDistanceSqr(modifier->GetCurrentTargetPosition(), candidate) <= slot) return true;
        }
        if (FlatDistanceSqr(AgentPosition(other), candidate) <= standing * standing) return true;
    }
    return false;
}

bool AllyDefaultAI::IsKitePointReachable(const Ref<FightingAgent>& agent, const NavNode& destNode) {
    const Ref<Pathfinder> pathfinder = Pathfinder::Active();
    if (!destNode || !pathfinder) return false;
    NearestNode own;
    // The archer's own position may be any distance off the mesh, since only the start node
    // matters here; the small snap limit applies to the destination alone.
    if (!NearestFightNode(AgentPosition(agent), Math::INFINITE, own)) return false;
    return pathfinder->IsPathPossible(own.node, destNode);
}

}  // namespace hollowmere
