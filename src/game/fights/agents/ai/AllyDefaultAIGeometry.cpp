/*
 * Answers where an ally, its enemy and a position lie relative to each other and to the circle of
 * the follow distance round the flag. Distances and directions are taken on the XZ plane, so
 * height does not count. The tests that take an agent read the flag from it and fail without one,
 * while those that take a decision context rely on its flag being valid or check that first.
 */
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/fights/agents/ai/AllyDefaultAI.h"
#include "game/fights/agents/attacks/PikeCombatGeometry.h"
#include "game/fights/flow/AgentsGroupFlagController.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

// Distances to the flag and the enemy, and the circle round the flag that the squad keeps to.

namespace hollowmere {
namespace {

constexpr float PIKE_LATERAL_TOLERANCE = 0.4f;
// Compared with squared lengths, so it stands for 0.01 units. A shorter vector gives no usable
// direction to normalize.
constexpr float MIN_SQR = 0.0001f;
// A cosine: directions up to about 75 degrees apart lie above it.
constexpr float RIM_DOT = 0.25f;
// A chase stops up to this far past its offset, the attack range, and the strike has to begin right there.
constexpr float CHASE_ARRIVAL_TOLERANCE = 0.0001f;

using AgentGeometry::AgentPosition;
using AgentGeometry::FlatDistance;

// Needs a valid flag, as nothing on the way to the position is checked.
Vector3 FlagPosition(const AllyDecisionContext& context) {
    return context.FlagController()->FlagWgo()->Data()->Position();
}

// The world's z becomes y here, which is why the results below add y back to z.
Vector2 Flat(Vector3 vector) { return {vector.x, vector.z}; }

}  // namespace

float AllyDefaultAI::DistToEnemy(const Ref<FightingAgent>& agent, const Ref<ICombatEntity>& enemy) {
    return FlatDistance(AgentPosition(agent), enemy->CombatEntityPosition());
}

float AllyDefaultAI::DistToPos(const Ref<FightingAgent>& agent, Vector3 position) {
    return FlatDistance(AgentPosition(agent), position);
}

// On false, dist is left as it was, so callers must test the result before reading it.
bool AllyDefaultAI::TryDistToFlag(const Ref<FightingAgent>& agent, float& dist) {
    const Ref<AgentsGroupFlagController> flagController = agent->FlagController;
    const Ref<Wgo> flag = flagController ? flagController->FlagWgo() : nullptr;
    if (!flag || !flag->Data()) return false;
    dist = DistToPos(agent, flag->Data()->Position());
    return true;
}

bool AllyDefaultAI::IsAgentInsideRangeFlag(const Ref<FightingAgent>& agent) const {
    float dist = 0;
    return TryDistToFlag(agent, dist) && dist < followDistance;
}

// With followDistance 2 and EPSILON 0.4 this is the ring between 1.6 and 2, both ends excluded.
bool AllyDefaultAI::IsAgentInsideEpsilonZoneFlag(const Ref<FightingAgent>& agent) const {
    float dist = 0;
    return TryDistToFlag(agent, dist) && followDistance - EPSILON < dist && dist < followDistance;
}

// Gives a point on the rim even for a position inside the circle: with radius 2 and the flag at
// the origin, (1, 0, 0) becomes (2, 0, 0), where ClampToFlagFollowRadius would leave it. The
// caller must make sure of a valid flag.
Vector3 AllyDefaultAI::GetFlagEdgePositionTowards(const AllyDecisionContext& context, Vector3 position) {
    const Vector3 flag = FlagPosition(context);
    const Vector2 toward = Flat(position - flag);
    if (toward.SqrMagnitude() <= MIN_SQR) return flag;
    const Vector2 edge = toward.Normalized() * context.FollowDistance();
    return {flag.x + edge.x, flag.y, flag.z + edge.y};
}

Vector3 AllyDefaultAI::ClampToFlagFollowRadius(const AllyDecisionContext& context, Vector3 position) {
    if (!context.HasValidFlag()) return position;
    const Vector3 flag = FlagPosition(context);
    const Vector2 offset = Flat(position - flag);
    if (offset.Magnitude() <= context.FollowDistance()) return position;
    const Vector2 onCircle = offset.Normalized() * context.FollowDistance();
    // A clamped position takes the flag's height. With radius 2 round the origin, (3, 0, 4) has
    // length 5 and becomes (1.2, 0, 1.6).
    return {flag.x + onCircle.x, flag.y, flag.z + onCircle.y};
}

// Keeps height and length; (1, 0, 0) turned by 90 degrees gives (0, 0, 1).
Vector3 AllyDefaultAI::RotateXZ(Vector3 vector, float degrees) {
    const float radians = degrees * Math::DEG_TO_RAD;
    const float cosine = Math::Cos(radians);
    const float sine = Math::Sin(radians);
    return {vector.x * cosine - vector.z * sine, vector.y, vector.x * sine + vector.z * cosine};
}

bool AllyDefaultAI::IsEnemyOutwardBeyondFlagRim(const AllyDecisionContext& context, const Ref<ICombatEntity>& enemy) {
    // Without a flag there is no rim to hold back at.
    if (!context.HasValidFlag()) return true;
    const Vector3 flag = FlagPosition(context);
    const Vector2 ownOffset = Flat(AgentPosition(context.Agent()) - flag);
    const Vector2 enemyOffset = Flat(enemy->CombatEntityPosition() - flag);
    if (enemyOffset.Magnitude() < context.FollowDistance() - EPSILON) return false;
    // An agent standing at the flag has no side of its own, so an enemy at the rim counts in
    // whichever direction it is.
    if (ownOffset.SqrMagnitude() <= MIN_SQR || enemyOffset.SqrMagnitude() <= MIN_SQR) return true;
    return Vector2::Dot(ownOffset.Normalized(), enemyOffset.Normalized()) > RIM_DOT;
}

bool AllyDefaultAI::IsEnemyWithinAttackRange(const AllyDecisionContext& context, const Ref<ICombatEntity>& enemy) {
    return DistToEnemy(context.Agent(), enemy) < context.AttackRange() + CHASE_ARRIVAL_TOLERANCE;
}

bool AllyDefaultAI::CanPikeStrike(const Ref<FightingAgent>& agent, const Ref<ICombatEntity>& enemy) {
    return enemy &&
           PikeCombatGeometry::IsAlignedForStrike(agent, enemy->CombatEntityPosition(), PIKE_LATERAL_TOLERANCE);
}

bool AllyDefaultAI::IsPikeman(const Ref<FightingAgent>& agent) {
    return agent->AttackCommandType() == MobCommand::CommandType::ZombiePikeAttack;
}

bool AllyDefaultAI::IsArcher(const Ref<FightingAgent>& agent) {
    return agent->AttackCommandType() == MobCommand::CommandType::ZombieBowAttack;
}

}  // namespace hollowmere
