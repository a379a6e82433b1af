/*
 * Gives an ally without a fight its next command. Each TryGet method tests its conditions and
 * returns null when it has nothing to ask for, otherwise a walk or a capture. The flag decides
 * between them: docking needs the flag set at a point, while capturing and following give up when
 * it is. The capture commands carry stop conditions built from the same point tests that allowed
 * them, so a command ends once its reason is gone. Docking keeps its state on the agent and its
 * data, through the reserved dock point and the anchored mark.
 */
#include "engine/reflect/Reflect.h"
#include "game/definitions/FighterDef.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/FightingAgentSettings.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/fights/agents/ai/AllyCapturePointDestinationModifier.h"
#include "game/fights/agents/ai/AllyDefaultAI.h"
#include "game/fights/agents/commands/GoToDestinationModifier.h"
#include "game/fights/agents/commands/MobCommandFlagCapture.h"
#include "game/fights/agents/commands/MobCommandGoTo.h"
#include "game/fights/flow/AgentsGroupFlagController.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/gameflow/GameScene.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/objects/Wgo.h"

// Allies without an enemy to fight: they take their point, dock at the object the flag is set at, or keep to the flag.

namespace hollowmere {

REFLECT(AllyCapturePointDestinationModifier, ControlPointDestinationModifier) {}

namespace {

// Progress above 0.99999 counts as a full hold, so rounding in the accumulated value cannot keep a
// finished point contested.
constexpr float FULL_HOLD_TOLERANCE = 0.00001f;
// Slack on top of DOCKING_DISTANCE, where the walk to a dock ends, so that an agent stopped right
// at that distance passes the strict comparison.
constexpr float DOCK_TOLERANCE = 0.0001f;

using AgentGeometry::AgentPosition;
using AgentGeometry::FlatDistance;

// The weapon's tag is a preference, not a demand. It is returned only when a free dock point of
// the object's main part carries it; in the other cases the result is None, which
// AllyDockPointCheck reads as no filter. If all points with the wanted tag are taken, the agent
// may therefore use a point with another tag.
DockPointTag WantedDockTag(const Ref<FightingAgent>& agent, const Ref<Wgo>& object) {
    const Ref<FightingAgentSettings> settings = agent->Settings();
    const Ref<FighterDef> definition = agent->GetFighterDef();
    if (!settings || !settings->useDockPointPrioritizationByWeapon || !agent->GetWeapon() || !definition)
        return DockPointTag::None;
    const DockPointTag tag = definition->TargetFilterDockPointTag(agent->GetWgo()->Data());
    if (tag == DockPointTag::None) return DockPointTag::None;
    const Ref<WgoPartData> mainPart = object->Data() ? object->Data()->MainWgoPartData() : nullptr;
    if (!mainPart) return DockPointTag::None;
    for (const Ref<DockPointData>& point :
         mainPart->GetDockPoints(DockPointData::Availability::OnlyNotOccupied, DockPointData::Filter::OnlyNotZombie)) {
        if (point->BakedData()->GetDockPointTag() == tag) return tag;
    }
    return DockPointTag::None;
}

}  // namespace

// Holds only while the walker is still off the point: the first step onto it makes the destination
// invalid. A missing point, view or view data makes it invalid too.
bool AllyCapturePointDestinationModifier::IsValid() const {
    const Ref<FightingCapturePoint> point = targetControlPoint;
    const Ref<Wgo> view = GetWgo();
    return point && view && view->Data() && !point->IsOnCapturePoint(view->Data()->Position());
}

// Capture-point tests

bool AllyDefaultAI::IsOnCapturePoint(Vector3 position, const Ref<FightingCapturePoint>& point) {
    return point && point->IsOnCapturePoint(position);
}

// The point holds its enemies weakly, so entries may have expired. Expired and inactive ones are
// skipped, and a list with nothing else in it counts as free of enemies.
bool AllyDefaultAI::HasEnemyOnCapturePoint(const Ref<FightingCapturePoint>& capturePoint) {
    if (!capturePoint) return false;
    for (const Weak<ICombatEntity>& standing : capturePoint->enemies) {
        const Ref<ICombatEntity> enemy = standing;
        if (enemy && enemy->IsActiveCombatant()) return true;
    }
    return false;
}

// Ownership alone is not enough: a point of the player's team at progress 0.5 is still contested,
// and at 1 it is not. For an existing point this is the exact opposite of
// IsAllyCaptureContestComplete, so both must keep the same threshold. For null both return false.
bool AllyDefaultAI::ShouldAllyContestCapturePoint(const Ref<FightingCapturePoint>& capturePoint) {
    if (!capturePoint) return false;
    return capturePoint->ownedByTeamInGame != MireConsts::Fighting::TeamType::Player ||
           capturePoint->currentProgress <= 1 - FULL_HOLD_TOLERANCE;
}

bool AllyDefaultAI::IsAllyCaptureContestComplete(const Ref<FightingCapturePoint>& capturePoint) {
    return capturePoint && capturePoint->ownedByTeamInGame == MireConsts::Fighting::TeamType::Player &&
           capturePoint->currentProgress > 1 - FULL_HOLD_TOLERANCE;
}

// Targets are held weakly and may be gone by now. The comparison is strict and has no arrival
// tolerance, unlike IsEnemyWithinAttackRange.
bool AllyDefaultAI::HasEnemyInAttackRange(const AllyDecisionContext& context) {
    const Vector3 position = AgentPosition(context.Agent());
    for (const Weak<ICombatEntity>& candidate : context.EnemyTargets()) {
        const Ref<ICombatEntity> enemy = candidate;
        if (enemy && FlatDistance(position, enemy->CombatEntityPosition()) < context.AttackRange()) return true;
    }
    return false;
}

// The capture point

Ref<MobCommand> AllyDefaultAI::TryGetCapturePointCommand(const AllyDecisionContext& context) {
    const Ref<FightingAgent> agent = context.Agent();
    const Ref<AgentsGroupFlagController> flag = context.FlagController();
    if (agent->IsUnderMainHeroPush() || (flag && flag->IsSetAtPoint())) return nullptr;
    const Ref<FightingCapturePoint> point = GetNearestAllyCapturePoint(agent);
    // An enemy on the point rules out both commands below, because their stop conditions would end
    // them at the first check.
    if (!point || point->lockedForCapture || HasEnemyOnCapturePoint(point) || !ShouldAllyContestCapturePoint(point))
        return nullptr;

    // The stop conditions outlive this call. They hold the point weakly so that a command does not
    // keep it alive, and an expired point reaches the tests as null, which stops the command.
    const Weak<FightingCapturePoint> held = point;
    if (IsOnCapturePoint(AgentPosition(agent), point)) {
        const Ref<MobCommandFlagCapture> capture = New<MobCommandFlagCapture>(point);
        capture->WithCustomStopCondition({this, [context, held] { return ShouldStopAllyFlagCapture(context, held); }});
        return capture;
    }
    // An ally already walking to a capture point gets no second walk, so deciding again does not
    // restart the one under way.
    if (const Ref<MobCommandGoTo> walk = As<MobCommandGoTo>(agent->CurrentCommand())) {
        if (As<AllyCapturePointDestinationModifier>(walk->DestinationModifier())) return nullptr;
    }
    const Ref<MobCommandGoTo> walk = New<MobCommandGoTo>(New<AllyCapturePointDestinationModifier>(point));
    // The random value between 0 and retargetDeltaTime differs from ally to ally, so a squad that
    // sets out together does not share the same timing.
    walk->WithCustomStopCondition({this, [context, held] { return ShouldStopAllyCaptureGoTo(context, held); }},
                                  retargetDeltaTime, Random::Range(0.0f, retargetDeltaTime));
    return MobCommand::ToPosition(walk, point->GetTransform()->Position());
}

// Arrival is not tested here, since the destination modifier turns invalid on the point. The walk
// stops when the point is gone, fully held or has an enemy on it.
bool AllyDefaultAI::ShouldStopAllyCaptureGoTo(const AllyDecisionContext&,
                                              const Ref<FightingCapturePoint>& capturePoint) {
    return !capturePoint || IsAllyCaptureContestComplete(capturePoint) || HasEnemyOnCapturePoint(capturePoint);
}

bool AllyDefaultAI::ShouldStopAllyFlagCapture(const AllyDecisionContext& context,
                                              const Ref<FightingCapturePoint>& capturePoint) {
    // Null is sorted out first because the tests below use the point. An agent that is gone or was
    // moved off the point ends the capture as well.
    if (!capturePoint || IsAllyCaptureContestComplete(capturePoint)) return true;
    const Ref<FightingAgent> agent = context.Agent();
    if (!agent || !IsOnCapturePoint(AgentPosition(agent), capturePoint)) return true;
    return HasEnemyOnCapturePoint(capturePoint);
}

// Docking at the flag's object

Ref<MobCommand> AllyDefaultAI::TryGetFlagDockingCommand(const AllyDecisionContext& context) {
    const Ref<AgentsGroupFlagController> flag = context.FlagController();
    const Ref<FightingAgent> agent = context.Agent();
    // An anchored agent has finished docking and needs no further command. The test for a flag
    // also protects DoDockToFlagPlacedObjectLogic, which uses the controller without checking it.
    if (!flag || !flag->IsSetAtPoint() || agent->IsUnderMainHeroPush() || agent->IsAnchoredAtDockPoint) return nullptr;
    return DoDockToFlagPlacedObjectLogic(context);
}

bool AllyDefaultAI::AllyDockPointCheck(DockPointTag tag, const Ref<DockPointData>& data, Vector3) {
    return tag == DockPointTag::None || data->BakedData()->GetDockPointTag() == tag;
}

Ref<MobCommand> AllyDefaultAI::DoDockToFlagPlacedObjectLogic(const AllyDecisionContext& context) {
    const Ref<FightingAgent> agent = context.Agent();
    const Ref<Wgo> object = GameScene::GetWgoViewGlobal(context.FlagController()->AttachedSGuid());
    if (!object) return nullptr;
    const DockPointTag tag = WantedDockTag(agent, object);
    Ref<DockPointData> dock;
    const DockPointCheck check = [tag](const Ref<DockPointData>& point, Vector3 parentPos) {
        return AllyDockPointCheck(tag, point, parentPos);
    };
    if (!TryGetDockPoint(agent, object, dock, Availability::OnlyNotOccupied, Filter::OnlyNotZombie, false, check))
        return nullptr;

    const Ref<WgoData> own = agent->GetWgo()->Data();
    // The first decision reserves the dock before the walk begins, so that others searching for
    // unoccupied points pick different ones. The stored id of the object marks the reservation,
    // and later decisions skip this branch.
    if (own->takenDockPointsParentSGuid.IsEmpty()) {
        dock->Occupy(own->UniqueId());
        own->takenDockPointsParentSGuid = object->Data()->UniqueId();
    } else {
        const float distance = FlatDistance(own->Position(), object->Data()->GetDockPointDataWorldPosition(dock));
        // The agent is already in place, so it docks at once and no walk is needed.
        if (distance < DOCKING_DISTANCE + DOCK_TOLERANCE) {
            OnAgentDocked(agent, dock);
            return nullptr;
        }
    }
    // Agent and dock may both disappear during the walk, so the arrival action holds them weakly
    // and leaves the null cases to OnAgentDocked.
    const Weak<FightingAgent> walker = agent;
    const Weak<DockPointData> dockPoint = dock;
    const Ref<MobCommandGoTo> walk = New<MobCommandGoTo>(New<CombatEntityDestinationModifier>(dock));
    walk->WithCustomTargetDestinationOffset(DOCKING_DISTANCE);
    walk->WithCustomActionOnDestReached({this, [walker, dockPoint] { OnAgentDocked(walker, dockPoint); }});
    return MobCommand::ToTarget(walk, object);
}

// Reached from the arrival action and directly from a decision. Without an agent nothing happens;
// without a dock point the agent is still anchored, but keeps its facing.
void AllyDefaultAI::OnAgentDocked(const Ref<FightingAgent>& agent, const Ref<DockPointData>& dockPoint) {
    if (!agent) return;
    if (dockPoint) agent->SetFacingDirection(DirectionExtensions::ConvertToVector2XZ(dockPoint->GetDirection()), true);
    agent->IsAnchoredAtDockPoint = true;
    agent->SetNavmeshCutActive(true);
}

// Following the flag

Ref<MobCommand> AllyDefaultAI::TryGetFlagFollowCommand(const AllyDecisionContext& context) {
    const Ref<FightingAgent> agent = context.Agent();
    // HasValidFlag has to come before the call on the controller.
    if (agent->IsUnderMainHeroPush() || !context.HasValidFlag() || context.FlagController()->IsSetAtPoint())
        return nullptr;
    float distance = 0;
    // The walk over the enemies comes last: most allies are within the flag's reach.
    if (!TryDistToFlag(agent, distance) || distance <= followDistance || HasEnemyInAttackRange(context)) return nullptr;
    const Ref<MobCommandGoTo> walk = New<MobCommandGoTo>(New<CombatEntityDestinationModifier>());
    // The walk ends at the same distance that starts it. With followDistance 2, an ally 5 away
    // walks about 3 and then stands on the rim, where the test above asks for nothing more.
    walk->WithCustomTargetDestinationOffset(followDistance);
    return MobCommand::ToTarget(walk, context.FlagController()->FlagWgo());
}

}  // namespace hollowmere
