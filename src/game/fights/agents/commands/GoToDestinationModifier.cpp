/*
 * Works out where an agent's walk ends, at a combat target or on a capture point, and what happens
 * on arrival and at the finish. The base class reaches the target through the agent's current
 * command, so Init has to store the agent before anything else is asked. The combat version
 * chooses its dock point once, in Init, and reads the world position afresh at each query. The
 * capture version puts its choice off until the first query, keeps it for the walk and gives the
 * slot back in OnFinish.
 */
#include "game/fights/agents/commands/GoToDestinationModifier.h"

#include "engine/navigation/NavMeshGraph.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/definitions/MireConstsNavigation.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/fights/agents/commands/CommandSupport.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/physics/DockPoint.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"

namespace hollowmere {

REFLECT(GoToDestinationModifier, Object) {}
REFLECT(CombatEntityDestinationModifier, GoToDestinationModifier) {}
REFLECT(ControlPointDestinationModifier, GoToDestinationModifier) {}
REFLECT(SpearDestinationModifier, GoToDestinationModifier) {}

namespace {

SGuid AgentId(const Ref<FightingAgent>& agent) {
    const Ref<Wgo> view = agent ? agent->GetWgo() : nullptr;
    return view && view->Data() ? view->Data()->UniqueId() : SGuid();
}

Vector3 AgentPosition(const Ref<FightingAgent>& agent) {
    const Ref<Wgo> view = agent ? agent->GetWgo() : nullptr;
    return view && view->Data() ? view->Data()->Position() : Vector3();
}

}  // namespace

// Common part

Ref<Wgo> GoToDestinationModifier::GetWgo() const {
    const Ref<FightingAgent> agent = Agent;
    return agent ? agent->GetWgo() : nullptr;
}

Ref<ICombatEntity> GoToDestinationModifier::CommandTarget() const {
    const Ref<FightingAgent> agent = Agent;
    // Looked up at each call and not stored, so the answer follows the agent when its command
    // changes.
    const Ref<MobCommand> command = agent ? agent->GetMobCommand() : nullptr;
    return command ? command->TargetEntity() : nullptr;
}

void GoToDestinationModifier::Init(const Ref<FightingAgent>& agent) { Agent = agent; }

GoToDestinationModifierDebugInfo GoToDestinationModifier::GetDebugInfo() {
    GoToDestinationModifierDebugInfo info;
    info.ModifierType = TypeOf(*this).Name();
    info.IsValid = IsValid();
    info.IsStucked = IsStucked();
    info.ShouldAnchorOnArrival = ShouldAnchorOnArrival();
    // For a capture point this call also settles the destination, so merely asking for debug info
    // can reserve a slot.
    if (Agent) info.CurrentTargetPosition = GetCurrentTargetPosition();
    info.TargetWgo = GoToDestinationModifierDebugInfo::ResolveTargetWgoView(CommandTarget(), nullptr);
    return info;
}

Ref<Wgo> GoToDestinationModifierDebugInfo::ResolveTargetWgoView(const Ref<ICombatEntity>& targetEntity,
                                                                const Ref<WgoData>& wgoData) {
    // The entity may itself be the view; failing that, the record's id is tried, then the entity's
    // own id.
    if (const Ref<Wgo> view = As<Wgo>(targetEntity)) return view;
    if (wgoData) {
        if (const Ref<Wgo> view = GameScene::GetWgoViewGlobal(wgoData->UniqueId())) return view;
    }
    return targetEntity ? GameScene::GetWgoViewGlobal(targetEntity->CombatEntityUID()) : nullptr;
}

// A part's dock point views stand in the same order as the dock points of its record.
Ref<DockPoint> GoToDestinationModifierDebugInfo::ResolveDockPointView(const Ref<Wgo>& targetWgo,
                                                                      const Ref<DockPointData>& data) {
    const Ref<WgoPart> mainPart = targetWgo ? targetWgo->MainWgoPart() : nullptr;
    const Ref<WgoData> record = targetWgo ? targetWgo->Data() : nullptr;
    const Ref<WgoPartData> partRecord = record ? record->MainWgoPartData() : nullptr;
    if (!mainPart || !partRecord || !data) return nullptr;
    const List<Ref<DockPointData>> records = partRecord->GetDockPoints();
    const int index = records.IndexOf(data);
    // The index comes from the record but is used on the views, so it is checked against their
    // count: index 3 with only three views gives null.
    if (index < 0 || index >= mainPart->DockPoints().Count()) return nullptr;
    return mainPart->DockPoints()[index];
}

// Combat entity

void CombatEntityDestinationModifier::Init(const Ref<FightingAgent>& agent) {
    // The base goes first, because CommandTarget reads the agent that it stores.
    GoToDestinationModifier::Init(agent);
    const Ref<ICombatEntity> target = CommandTarget();
    // Cleared before the early return, so a repeated Init without a target keeps nothing of the
    // former one.
    targetObj = nullptr;
    targetDockPoint = nullptr;
    if (!target) return;
    targetObj = MainGame::GetWorldData()->GetWgoData(target->CombatEntityUID());
    // A dock point given by the command is taken as it is, without the occupancy and walkability
    // conditions of the search below.
    if (customDockPoint) {
        targetDockPoint = customDockPoint;
        return;
    }
    const Ref<WgoData> record = targetObj;
    const Ref<WgoPartData> mainPart = record ? record->MainWgoPartData() : nullptr;
    if (!mainPart) return;
    const Ref<NavMeshGraph> recast = FightingGameController::Instance()->RecastGraph();
    // Stays empty when there is no graph, and the search then gets no walkability condition.
    WgoPartData::DockPointCheck onRecast;
    if (recast) {
        const Vector3 parentPosition = record->Position();
        // The target's position is captured by value, so each candidate is tested against the
        // position held when the search began.
        onRecast = [recast, parentPosition](const Ref<DockPointData>& point, Vector3) {
            return point->IsOnRecast(parentPosition, recast);
        };
    }
    // Nearest to the agent, not to the target's centre, and only among dock points that nobody
    // occupies.
    targetDockPoint = mainPart->GetNearestDockPoint(
        record, AgentPosition(agent), WgoPartData::Availability::OnlyNotOccupied, WgoPartData::Filter::All, onRecast);
}

// Without a custom dock point the modifier is valid even if the search found nothing, because the
// walk can then go to the entity itself.
bool CombatEntityDestinationModifier::IsValid() const { return !(customDockPoint && targetObj && !targetDockPoint); }

bool CombatEntityDestinationModifier::ShouldAnchorOnArrival() const { return static_cast<bool>(targetDockPoint); }

bool CombatEntityDestinationModifier::TryGetTargetPositionForPathfinding(Ref<ICombatEntity>& combatEntity,
                                                                         Vector3& position) {
    const Ref<ICombatEntity> target = CommandTarget();
    const Ref<WgoData> record = targetObj;
    // Filled only when the walk goes to the entity itself; with a dock point or a bare command
    // position the caller gets null and has just the position to go by.
    combatEntity = nullptr;
    if (targetDockPoint && record && target) {
        position = record->GetDockPointDataWorldPosition(targetDockPoint);
    } else if (target) {
        position = target->CombatEntityPosition();
        combatEntity = target;
    } else {
        const Ref<FightingAgent> agent = Agent;
        const Ref<MobCommand> command = agent ? agent->GetMobCommand() : nullptr;
        position = command ? command->Position() : Vector3();
    }
    // True on each path, even when neither target nor command exists and the position is zero.
    return true;
}

Vector3 CombatEntityDestinationModifier::GetCurrentTargetPosition() {
    const Ref<WgoData> record = targetObj;
    // Without a dock point this reports the command's position, whereas the pathfinding query
    // prefers the entity's own.
    if (targetDockPoint && record) return record->GetDockPointDataWorldPosition(targetDockPoint);
    const Ref<FightingAgent> agent = Agent;
    const Ref<MobCommand> command = agent ? agent->GetMobCommand() : nullptr;
    return command ? command->Position() : Vector3();
}

void CombatEntityDestinationModifier::OnReachedDestination() {
    const Ref<FightingAgent> agent = Agent;
    const Ref<Wgo> view = GetWgo();
    const Ref<ICombatEntity> target = CommandTarget();
    if (!agent || !view || !target) return;
    // Fighters of the player's team arrive without the target being told.
    if (view->GetTeamType() == MireConsts::Fighting::TeamType::Player) return;
    target->OnOtherCombatTargetReachedToMe(view);
}

GoToDestinationModifierDebugInfo CombatEntityDestinationModifier::GetDebugInfo() {
    GoToDestinationModifierDebugInfo info = GoToDestinationModifier::GetDebugInfo();
    const Ref<WgoData> record = targetObj;
    if (record) {
        info.TargetWgoId = record->id;
        info.TargetUniqueId = record->UniqueId().ToString();
    }
    // Resolved again with the record, which can find the view even when the command no longer has
    // a target. The dock point views below are looked up on this result, so it must come first.
    info.TargetWgo = GoToDestinationModifierDebugInfo::ResolveTargetWgoView(CommandTarget(), record);
    info.ActiveDockPoint = targetDockPoint;
    info.CustomDockPoint = customDockPoint;
    info.ActiveDockPointView = GoToDestinationModifierDebugInfo::ResolveDockPointView(info.TargetWgo, targetDockPoint);
    info.CustomDockPointView = GoToDestinationModifierDebugInfo::ResolveDockPointView(info.TargetWgo, customDockPoint);
    // Set at construction, so it still shows that a custom dock point was given after the weak
    // reference to it has emptied.
    info.WasDockPointValid = wasDockPointValid;
    return info;
}

// Capture point

void ControlPointDestinationModifier::ResolvePositionIfNeeded() {
    // Settled once per walk: the fallback is random, so choosing at each query would keep moving
    // the destination.
    if (hasResolvedPosition) return;
    const Ref<FightingCapturePoint> point = targetControlPoint;
    Vector3 slot;
    bool isWaiting = false;
    // A waiting place, where accepted, becomes the destination just like a proper slot; isWaiting
    // is not looked at afterwards.
    if (point && point->TryReserveSlot(AgentId(Agent), slot, isWaiting, AcceptWaitingSlot())) {
        targetPosition = slot;
    } else {
        targetPosition = FindFreeSpotOnNavmesh();
    }
    hasResolvedPosition = true;
}

// Without a slot the agent still goes onto the point, to a random walkable spot inside its radius.
Vector3 ControlPointDestinationModifier::FindFreeSpotOnNavmesh() const {
    const Ref<FightingCapturePoint> point = targetControlPoint;
    // With the point gone the agent's own position is the destination, so it stays where it is.
    if (!point) return AgentPosition(Agent);
    const Vector3 centre = point->GetTransform()->Position();
    const float radius = point->radius;
    const Ref<Pathfinder> pathfinder = Pathfinder::Active();
    const int slot = static_cast<int>(MireConsts::Navigation::Graph::Fighting_Recast);
    const Ref<NavMeshGraph> graph = pathfinder ? As<NavMeshGraph>(pathfinder->GraphAt(slot)) : nullptr;
    if (!graph) return centre;
    NodeConstraint walkable;
    walkable.walkableOnly = true;
    // The graph's number serves as an index above and as a bit here: number 2 would give the mask
    // 4.
    walkable.graphs = 1u << slot;
    for (int attempt = 0; attempt < FREE_SPOT_ATTEMPTS; attempt++) {
        // The sample is scaled to the point's radius: (0.5, 0) with radius 4 tries a spot 2 from
        // the centre.
        const Vector2 offset = Random::InsideUnitCircle() * radius;
        const NavNode node = graph->NodeUnder(centre + Vector3::FromXZ(offset), walkable);
        // The node's position is returned, not the sample's, so its distance is measured again to
        // keep the spot inside the radius.
        if (node && GroundDistance(centre, node.position) <= radius) return node.position;
    }
    // Once all 24 attempts have failed, the nearest walkable place to the centre will do. Its
    // distance is not checked, so it may lie outside the radius.
    const NearestNode nearest = graph->GetNearest(centre, walkable);
    return nearest ? nearest.node.position : centre;
}

bool ControlPointDestinationModifier::TryGetTargetPositionForPathfinding(Ref<ICombatEntity>& combatEntity,
                                                                         Vector3& position) {
    ResolvePositionIfNeeded();
    combatEntity = nullptr;
    position = targetPosition;
    return true;
}

Vector3 ControlPointDestinationModifier::GetCurrentTargetPosition() {
    ResolvePositionIfNeeded();
    return targetPosition;
}

bool ControlPointDestinationModifier::IsStucked() const {
    // Until a position is settled the answer is false, as targetPosition holds nothing to measure
    // from. Afterwards an agent within 0.05 of its spot on the ground counts as stuck, whatever
    // the height between them.
    return hasResolvedPosition && GroundDistance(AgentPosition(Agent), targetPosition) < DISTANCE_TO_STOP_AS_STUCKED;
}

void ControlPointDestinationModifier::OnFinish() {
    // Lowering the flag makes the next query choose a place again instead of reusing one that has
    // been given back.
    hasResolvedPosition = false;
    // Released under the same id that reserved it, and called whether the walk had a slot or only
    // a free spot.
    if (const Ref<FightingCapturePoint> point = targetControlPoint) point->ReleaseSlot(AgentId(Agent));
}

GoToDestinationModifierDebugInfo ControlPointDestinationModifier::GetDebugInfo() {
    GoToDestinationModifierDebugInfo info = GoToDestinationModifier::GetDebugInfo();
    if (const Ref<FightingCapturePoint> point = targetControlPoint) info.CapturePointName = point->Name();
    // Read after the base call, which may have settled the position just now. It holds the free
    // spot when no slot was granted.
    info.ReservedSlotPosition = targetPosition;
    return info;
}

}  // namespace hollowmere
